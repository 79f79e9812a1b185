#pragma once
// Where an interface element sits on the screen: its Layout resolved against the nearest ancestor
// with a Layout (the screen for a top-level element), in framebuffer pixels, origin top-left.

#include "platform/scene.h"

namespace tf::ui {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Every size below is measured in CSS pixels (points): the framebuffer divided by its pixel
// ratio, so a phone's three pixels to the point lay out as its one.
constexpr float kRefWidth = 1920, kRefHeight = 1080;
// Reference pixels per CSS pixel never fall below this, so the layouts' texts of 24 and more stay
// at 12 CSS pixels and their controls of 80 at 40; a tiny window shows less rather than smaller.
constexpr float kMinScale = 0.5f;

// A portrait screen lays out on a canvas of its own, so that its panels span a phone's width;
// taller screens leave room below.
constexpr float kNarrowRefWidth = 720, kNarrowRefHeight = 1280;
// A landscape screen with less room than 1280 x 720 points (a phone on its side, a small window)
// lays out on a short canvas: the panels along the edges, the commands in a column at the side.
constexpr float kShortRefWidth = 1280, kShortRefHeight = 720;

// The player's Interface size, a factor on every panel, button and text. It grows the interface
// only as far as the smallest layout of the screen's shape still fits, and shrinks it only to the
// reference floor below, so on a small phone its lower end changes nothing.
constexpr float kMinInterfaceSize = 0.85f, kMaxInterfaceSize = 1.5f;
// A size outside the range is taken at its nearer end; one that is no number, as 1.
float InterfaceSizeIn(float uiSize);

// Reference pixels to framebuffer pixels: the class's canvas fitted to the screen.
float Scale(int fbW, int fbH, float pixelRatio = 1, float uiSize = 1);

// The screen measured in reference pixels.
struct Canvas {
    float w = 0, h = 0;
};
Canvas CanvasOf(int fbW, int fbH, float pixelRatio = 1, float uiSize = 1);

// The shape of the screen: landscape with room for the whole 1920 x 1080 canvas at the scale in
// use (two-thirds or more at the interface's own size), a shorter landscape screen or a larger
// interface, and a portrait one.
enum class ScreenClass { Wide, Short, Narrow };
ScreenClass ClassOf(int fbW, int fbH, float pixelRatio = 1, float uiSize = 1);

// The element's rectangle inside `parent`, where x and y are measured inwards from the anchor's
// edges (from the parent's centre for the centre anchor, y growing downwards).
Rect Resolve(const Layout& l, const Rect& parent, float scale);

// The on-screen rectangle of an object with a Layout; an object without one gets the rectangle it
// would get inside its ancestors with an empty Layout.
Rect ScreenRect(const SceneObject& obj, int fbW, int fbH, float pixelRatio = 1, float uiSize = 1);

}  // namespace tf::ui
