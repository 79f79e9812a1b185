/*
 * Turns framebuffer sizes and pixel ratios into an interface scale, and Layouts into pixel
 * rectangles. ClassOf picks the reference canvas, Scale fits that canvas to the screen, and
 * CanvasOf and ScreenRect both build on Scale. No state is kept between calls, so the order of
 * calls does not matter.
 */
#include "platform/ui/screen_layout.h"

#include <algorithm>

namespace tf::ui {

namespace {

// The small slack keeps a window of exactly 1280 x 720 points Wide despite float rounding.
constexpr float kWideFrom = 2.0f / 3.0f - 1e-4f;

// A zero, negative or huge ratio counts as 1, and so does NaN, which fails both comparisons.
float Ratio(float r) { return r > 0 && r < 100 ? r : 1; }

float Fit(float w, float h, float refW, float refH) { return std::min(w / refW, h / refH); }

}  // namespace

ScreenClass ClassOf(int fbW, int fbH, float pixelRatio) {
    const float r = Ratio(pixelRatio), w = std::max(0, fbW) / r, h = std::max(0, fbH) / r;
    if (h > w) return ScreenClass::Narrow;
    return Fit(w, h, kRefWidth, kRefHeight) >= kWideFrom ? ScreenClass::Wide : ScreenClass::Short;
}

// A 1170 x 2532 screen at ratio 3 is 390 x 844 points, so Narrow: min(390 / 720, 844 / 1280) is
// about 0.542, and times 3 gives 1.625.
float Scale(int fbW, int fbH, float pixelRatio) {
    const float r = Ratio(pixelRatio);
    if (fbW <= 0 || fbH <= 0) return kMinScale * r;
    const float w = fbW / r, h = fbH / r;
    float fit = 0;
    switch (ClassOf(fbW, fbH, r)) {
        case ScreenClass::Narrow: fit = Fit(w, h, kNarrowRefWidth, kNarrowRefHeight); break;
        case ScreenClass::Short: fit = Fit(w, h, kShortRefWidth, kShortRefHeight); break;
        default: fit = Fit(w, h, kRefWidth, kRefHeight); break;
    }
    return std::max(kMinScale, fit) * r;
}

Canvas CanvasOf(int fbW, int fbH, float pixelRatio) {
    const float s = Scale(fbW, fbH, pixelRatio);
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

Rect ScreenRect(const SceneObject& obj, int fbW, int fbH, float pixelRatio) {
    const Rect screen{0, 0, float(fbW), float(fbH)};
    const SceneObject* parent = obj.Parent();
    while (parent && !parent->layout) parent = parent->Parent();
    // The recursion resolves the outermost Layout first. The scale multiplies a Layout's own
    // numbers, not the parent's rectangle, so nesting does not compound it.
    const Rect outer = parent ? ScreenRect(*parent, fbW, fbH, pixelRatio) : screen;
    return obj.layout ? Resolve(*obj.layout, outer, Scale(fbW, fbH, pixelRatio)) : outer;
}

}  // namespace tf::ui
