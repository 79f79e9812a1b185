#include "platform/ui/screen_layout.h"

#include <algorithm>

namespace tf::ui {

namespace {

float ReferenceFit(int fbW, int fbH) {
    if (fbW <= 0 || fbH <= 0) return 0;
    return fbH > fbW ? std::min(fbW / kRefHeight, fbH / kRefWidth) : std::min(fbW / kRefWidth, fbH / kRefHeight);
}

}  // namespace

float Scale(int fbW, int fbH) {
    if (fbW <= 0 || fbH <= 0) return kMinScale;
    const float fit = ClassOf(fbW, fbH) == ScreenClass::Narrow ? std::min(fbW / kNarrowRefWidth, fbH / kNarrowRefHeight)
                                                               : ReferenceFit(fbW, fbH);
    return std::max(kMinScale, fit);
}

Canvas CanvasOf(int fbW, int fbH) {
    const float s = Scale(fbW, fbH);
    return {std::max(0, fbW) / s, std::max(0, fbH) / s};
}

ScreenClass ClassOf(int fbW, int fbH) {
    const float w = std::max(0, fbW) / std::max(kMinScale, ReferenceFit(fbW, fbH));
    return w >= kMediumBelow ? ScreenClass::Wide : w >= kNarrowBelow ? ScreenClass::Medium : ScreenClass::Narrow;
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

Rect ScreenRect(const SceneObject& obj, int fbW, int fbH) {
    const Rect screen{0, 0, float(fbW), float(fbH)};
    const SceneObject* parent = obj.Parent();
    while (parent && !parent->layout) parent = parent->Parent();
    const Rect outer = parent ? ScreenRect(*parent, fbW, fbH) : screen;
    return obj.layout ? Resolve(*obj.layout, outer, Scale(fbW, fbH)) : outer;
}

}  // namespace tf::ui
