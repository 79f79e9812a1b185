#pragma once
// Where an interface element sits on the screen: its Layout resolved against the nearest ancestor
// with a Layout (the screen for a top-level element), in framebuffer pixels, origin top-left.

#include "platform/scene.h"

namespace tf::ui {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

constexpr float kRefWidth = 1920, kRefHeight = 1080;
// Below this the smallest texts stop being readable; a tiny window then shows less of the panels
// rather than unreadable ones.
constexpr float kMinScale = 0.5f;

// A narrow screen lays out on a canvas of its own, so that its panels span a phone's width and
// its text stays large enough to read there; taller screens leave room below.
constexpr float kNarrowRefWidth = 720, kNarrowRefHeight = 1280;

// Reference pixels to framebuffer pixels: the whole 1920 x 1080 canvas fits the framebuffer, or
// on a portrait screen the same canvas stood on end; on a narrow screen the narrow canvas fits.
float Scale(int fbW, int fbH);

// The screen measured in reference pixels.
struct Canvas {
    float w = 0, h = 0;
};
Canvas CanvasOf(int fbW, int fbH);

// How much room the interface has across, measured on the 1920 x 1080 canvas: the full reference
// width, a landscape screen whose scale has reached its floor, and a portrait screen (or anything
// narrower still).
enum class ScreenClass { Wide, Medium, Narrow };
ScreenClass ClassOf(int fbW, int fbH);
inline constexpr float kMediumBelow = 1900, kNarrowBelow = 1280;

// The element's rectangle inside `parent`, where x and y are measured inwards from the anchor's
// edges (from the parent's centre for the centre anchor, y growing downwards).
Rect Resolve(const Layout& l, const Rect& parent, float scale);

// The on-screen rectangle of an object with a Layout; an object without one gets the rectangle it
// would get inside its ancestors with an empty Layout.
Rect ScreenRect(const SceneObject& obj, int fbW, int fbH);

}  // namespace tf::ui
