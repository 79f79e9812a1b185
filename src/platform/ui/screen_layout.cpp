#include "platform/ui/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

namespace {

constexpr float kWideFrom = 2.0f / 3.0f - 1e-4f;
// The layouts' smallest labels, of 18, stay at 12 CSS pixels, and their finger-sized controls of 74
// at 49: the least a smaller interface is given. A screen already under it keeps its own.
constexpr float kShrinkFloor = 2.0f / 3.0f;

// A zero, negative or huge ratio counts as 1, and so does NaN, which fails both comparisons.
float Ratio(float r) { return r > 0 && r < 100 ? r : 1; }

float Fit(float w, float h, float refW, float refH) { return std::min(w / refW, h / refH); }


// Reference pixels per CSS pixel: the shape's canvas fitted to the screen, times the interface
// size. Never so large that the smallest canvas of the screen's shape no longer fits (the short
// canvas for a landscape screen, the narrow one upright), and a smaller interface never below the
// floor at which the layouts' smallest texts and controls stay readable and a fingertip tall.
float PointScale(float w, float h, float uiSize) {
    const bool upright = h > w;
    const float roomiest = upright ? Fit(w, h, kNarrowRefWidth, kNarrowRefHeight) : Fit(w, h, kShortRefWidth, kShortRefHeight);
    const float wide = upright ? 0 : Fit(w, h, kRefWidth, kRefHeight);
    const float fit = wide >= kWideFrom ? wide : roomiest;
    const float floor = std::max(kMinScale, std::min(fit, kShrinkFloor));
    return std::max(floor, std::min(fit * InterfaceSizeIn(uiSize), roomiest));
}

}  // namespace

float InterfaceSizeIn(float uiSize) {
    return std::isnan(uiSize) ? 1 : std::clamp(uiSize, kMinInterfaceSize, kMaxInterfaceSize);
}

ScreenClass ClassOf(int fbW, int fbH, float pixelRatio, float uiSize) {
    const float r = Ratio(pixelRatio), w = std::max(0, fbW) / r, h = std::max(0, fbH) / r;
    if (h > w) return ScreenClass::Narrow;
    if (w <= 0 || h <= 0) return ScreenClass::Short;
    // The full layout wherever its whole canvas fits at this scale.
    const float s = PointScale(w, h, uiSize);
    return Fit(w / s, h / s, kRefWidth, kRefHeight) >= 1 - 1e-4f ? ScreenClass::Wide : ScreenClass::Short;
}

float Scale(int fbW, int fbH, float pixelRatio, float uiSize) {
    const float r = Ratio(pixelRatio);
    if (fbW <= 0 || fbH <= 0) return kMinScale * r;
    return PointScale(fbW / r, fbH / r, uiSize) * r;
}

Canvas CanvasOf(int fbW, int fbH, float pixelRatio, float uiSize) {
    const float s = Scale(fbW, fbH, pixelRatio, uiSize);
    return {std::max(0, fbW) / s, std::max(0, fbH) / s};
}

Rect Resolve(const Layout& l, const Rect& parent, float scale) {
    const float w = l.w * scale, h = l.h * scale, dx = l.x * scale, dy = l.y * scale;
    Rect r{0, 0, w, h};
    switch (l.anchor) {
        case 1:  // top-right
            r.x = parent.x + parent.w - dx - w;
            r.y = parent.y + dy;
            break;
        case 2:  // bottom-left
            r.x = parent.x + dx;
            r.y = parent.y + parent.h - dy - h;
            break;
        case 3:  // bottom-right
            r.x = parent.x + parent.w - dx - w;
            r.y = parent.y + parent.h - dy - h;
            break;
        case 4:  // centre
            r.x = parent.x + parent.w / 2 + dx - w / 2;
            r.y = parent.y + parent.h / 2 + dy - h / 2;
            break;
        default:  // top-left, and anything unknown
            r.x = parent.x + dx;
            r.y = parent.y + dy;
            break;
    }
    return r;
}

Rect ScreenRect(const SceneObject& obj, int fbW, int fbH, float pixelRatio, float uiSize) {
    const Rect screen{0, 0, float(fbW), float(fbH)};
    const SceneObject* parent = obj.Parent();
    while (parent && !parent->layout) parent = parent->Parent();
    const Rect outer = parent ? ScreenRect(*parent, fbW, fbH, pixelRatio, uiSize) : screen;
    return obj.layout ? Resolve(*obj.layout, outer, Scale(fbW, fbH, pixelRatio, uiSize)) : outer;
}

}  // namespace tf::ui
