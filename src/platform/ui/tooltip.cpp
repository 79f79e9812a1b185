/*
 * Times how long the pointer rests on one element and works out the tooltip's size and place.
 * Update goes from waiting to shown, or to spent after a press, and a change of element starts the
 * wait again; Text reads the outcome. The placing functions keep no state and answer in
 * framebuffer pixels.
 */
#include "platform/ui/tooltip.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

namespace {

const std::string kNone;

// Reference pixels (1920 x 1080 canvas) of the panel's surroundings.
constexpr float kCursorClearX = 16, kCursorClearY = 26;  // a pointer arrow's size
constexpr float kEdgeMargin = 6;
constexpr float kTextRef = 21, kTextMinPixels = 15;
constexpr float kMaxWidthRef = 560;

}  // namespace

const std::string& TooltipOf(const SceneObject& obj) { return obj.button ? obj.button->tooltip : kNone; }

void Tooltip::Hide() {
    shown_ = false;
    rested_ = 0;
}

void Tooltip::Update(SceneObject* hovered, float px, float py, bool pressed, float dt) {
    if (hovered != over_.get()) {
        over_ = hovered ? hovered->Ref() : SceneRef();
        spent_ = false;
        Hide();
        restX_ = px;
        restY_ = py;
    }
    if (!hovered || spent_) return;
    // Tested before shown_, so a press also takes down a tooltip that is already up.
    if (pressed) {
        spent_ = true;
        Hide();
        return;
    }
    if (shown_) return;
    // Travel is measured from where the rest began, not from the last frame, so a slow drift past
    // the limit restarts the wait too.
    if (std::hypot(px - restX_, py - restY_) > kStillPixels) {
        restX_ = px;
        restY_ = py;
        rested_ = 0;
        return;
    }
    rested_ += std::max(0.0f, dt);
    if (rested_ >= kRestSeconds) {
        shown_ = true;
        anchorX_ = px;
        anchorY_ = py;
    }
}

const std::string* Tooltip::Text() const {
    const SceneObject* o = over_.get();
    if (!shown_ || !o || !o->ActiveInHierarchy()) return nullptr;
    const std::string& t = TooltipOf(*o);
    return t.empty() ? nullptr : &t;
}

float TooltipTextPixels(float scale) { return std::max(kTextMinPixels, std::round(kTextRef * scale)); }

float TooltipMaxWidth(float scale, float screenW) {
    const float margin = kEdgeMargin * scale;
    return std::max(1.0f, std::min(kMaxWidthRef * std::max(scale, kMinScale), screenW - 2 * margin));
}

Rect PlaceTooltip(float px, float py, float w, float h, float screenW, float screenH, float scale) {
    const float margin = kEdgeMargin * scale;
    Rect r{px + kCursorClearX * scale, py + kCursorClearY * scale, w, h};
    // At scale 1 on a 1920-wide screen, a 200-wide panel for a pointer at x = 1900 would start at
    // 1916 and pass 1914, so it flips to 1900 - 200 - 6 = 1694.
    if (r.x + w > screenW - margin) r.x = px - w - margin;
    if (r.y + h > screenH - margin) r.y = py - h - margin;
    r.x = std::max(margin, std::min(r.x, screenW - margin - w));
    r.y = std::max(margin, std::min(r.y, screenH - margin - h));
    return r;
}

}  // namespace tf::ui
