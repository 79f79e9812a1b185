/*
 * Decides when a tooltip is due and where its panel stands. Tooltip::Update times how long the
 * pointer rests: a new element starts the wait afresh, enough rest shows the tip and fixes its
 * anchor, and a press spends it until the hovered element changes. A pin overrides all that until
 * the next press. The placement functions keep no state: PlaceTooltipBeside tries the owner's four
 * sides, then steps each outwards, and falls back on the least covered of those sides and
 * PlaceTooltip's spot.
 */
#include "platform/ui/tooltip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/ui/widgets.h"

namespace tf::ui {

namespace {

// TooltipOf returns a reference, so its empty answer must outlive the call.
const std::string kNone;

// Reference pixels (1920 x 1080 canvas) of the panel's surroundings.
constexpr float kCursorClearX = 16, kCursorClearY = 26;  // a pointer arrow's size
constexpr float kEdgeMargin = 6;
constexpr float kTextRef = 21, kTextMinPixels = 15;
constexpr float kMaxWidthRef = 560;

// The overlap's area; both extents are tested, since two negative ones would multiply to a
// positive area. Rectangles that only share an edge give 0.
float Covered(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The hundredth of a pixel forgives rounding when a panel placed flush with the margin is added up
// again.
bool OnScreen(const Rect& r, float screenW, float screenH, float margin) {
    return r.x >= margin - 0.01f && r.y >= margin - 0.01f && r.x + r.w <= screenW - margin + 0.01f &&
           r.y + r.h <= screenH - margin + 0.01f;
}

const Rect* FirstHit(const Rect& r, const std::vector<Rect>& controls) {
    for (const Rect& k : controls)
        if (Covered(r, k) > 0) return &k;
    return nullptr;
}

float Cover(const Rect& r, const std::vector<Rect>& controls) {
    float c = 0;
    for (const Rect& k : controls) c += Covered(r, k);
    return c;
}

// The rectangle moved on away from the control (0 above, 1 below, 2 left, 3 right) past each
// control in its way, until clear; none once it would leave the screen.
std::optional<Rect> SteppedClear(Rect r, int side, const std::vector<Rect>& controls, float screenW, float screenH,
                                 float gap) {
    // Each step moves clear of one control and never back, so n controls need at most n moves; the
    // extra pass checks the last move.
    for (size_t step = 0; step <= controls.size() && OnScreen(r, screenW, screenH, gap); ++step) {
        const Rect* k = FirstHit(r, controls);
        if (!k) return r;
        if (side == 0) r.y = k->y - gap - r.h;
        if (side == 1) r.y = k->y + k->h + gap;
        if (side == 2) r.x = k->x - gap - r.w;
        if (side == 3) r.x = k->x + k->w + gap;
    }
    return std::nullopt;
}

bool Within(const SceneObject& o, const SceneObject& ancestor) {
    for (const SceneObject* a = o.Parent(); a; a = a->Parent())
        if (a == &ancestor) return true;
    return false;
}

}  // namespace

const std::string& TooltipOf(const SceneObject& obj) {
    return obj.button ? obj.button->tooltip : obj.slider ? obj.slider->tooltip : kNone;
}

// Leaves spent_ and over_ alone: unless a press spent it, the tip returns after another full rest.
void Tooltip::Hide() {
    shown_ = false;
    rested_ = 0;
}

// WidgetLayer pins after the same frame's Update, whose press test would otherwise drop the new
// pin at once.
void Tooltip::Pin(SceneObject& obj, float px, float py) {
    pinned_ = obj.Ref();
    anchorX_ = px;
    anchorY_ = py;
}

void Tooltip::Update(SceneObject* hovered, float px, float py, bool pressed, float dt) {
    if (pinned_ && !pressed) return;
    pinned_ = nullptr;
    if (hovered != over_.get()) {
        over_ = hovered ? hovered->Ref() : SceneRef();
        spent_ = false;
        Hide();
        restX_ = px;
        restY_ = py;
    }
    if (!hovered || spent_) return;
    if (pressed) {
        spent_ = true;
        Hide();
        return;
    }
    if (shown_) return;
    // Travel is measured from the resting spot, not from the last frame, so slow drift adds up: at
    // 4 pixels a frame the second frame makes 8, over the 6 allowed, and the wait restarts there.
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

std::string WithoutKeys(const std::string& tip) {
    constexpr size_t kLongestKeys = 12;  // "[N or Tab]"; a longer bracket is the text's own
    std::string out;
    for (size_t i = 0; i < tip.size();) {
        const size_t close = tip[i] == '[' ? tip.find(']', i) : std::string::npos;
        // In "Attack [A] - 1 pt" the brackets stand 2 apart, so they go, with the space before
        // them, leaving "Attack - 1 pt". An unclosed bracket, or one with a line break inside, is
        // copied as text.
        if (close == std::string::npos || close - i > kLongestKeys || tip.find('\n', i) < close) {
            out += tip[i++];
            continue;
        }
        if (!out.empty() && out.back() == ' ') out.pop_back();
        i = close + 1;
    }
    return out;
}

float Tooltip::DueIn() const {
    if (pinned_ || shown_ || spent_ || !over_ || TooltipOf(*over_).empty()) return std::numeric_limits<float>::infinity();
    return std::max(0.0f, kRestSeconds - rested_);
}

const std::string* Tooltip::Text() const {
    // A pin is answered first, and a pinned element that is inactive or has no text yields null
    // rather than the hovered tip.
    if (const SceneObject* p = pinned_.get()) {
        const std::string& t = TooltipOf(*p);
        if (!p->ActiveInHierarchy() || t.empty()) return nullptr;
        // Only a finger pins a tooltip.
        if (t != touchSource_) {
            touchSource_ = t;
            touchText_ = WithoutKeys(t);
        }
        return &touchText_;
    }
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

// At scale 1 on a 1920 wide screen, a panel 300 wide for a pointer at x 1700 would end at 2016,
// past 1914, so it flips to x 1394.
Rect PlaceTooltip(float px, float py, float w, float h, float screenW, float screenH, float scale) {
    const float margin = kEdgeMargin * scale;
    Rect r{px + kCursorClearX * scale, py + kCursorClearY * scale, w, h};
    if (r.x + w > screenW - margin) r.x = px - w - margin;
    if (r.y + h > screenH - margin) r.y = py - h - margin;
    r.x = std::max(margin, std::min(r.x, screenW - margin - w));
    r.y = std::max(margin, std::min(r.y, screenH - margin - h));
    return r;
}

Rect PlaceTooltipBeside(const Rect& owner, float px, float py, float w, float h, const std::vector<Rect>& controls,
                        float screenW, float screenH, float scale) {
    const float gap = kEdgeMargin * scale;
    // Lined up with the pointer along the side, but kept inside the screen that way.
    const float alongX = std::max(gap, std::min(px - w / 2, screenW - gap - w));
    const float alongY = std::max(gap, std::min(py - h / 2, screenH - gap - h));
    // The order must match SteppedClear's side numbers, as the index is passed on as the side.
    // Only the position along a side was clamped; the other may be off the screen, which OnScreen
    // rules out.
    const Rect sides[] = {{alongX, owner.y - gap - h, w, h},
                          {alongX, owner.y + owner.h + gap, w, h},
                          {owner.x - gap - w, alongY, w, h},
                          {owner.x + owner.w + gap, alongY, w, h}};
    for (const Rect& r : sides)
        if (OnScreen(r, screenW, screenH, gap) && !FirstHit(r, controls)) return r;
    // Else the side that needs the shortest step past the controls in the way: beside a column
    // of buttons rather than over it.
    std::optional<Rect> nearest;
    float shortest = 0;
    for (int side = 0; side < 4; ++side)
        if (const std::optional<Rect> r = SteppedClear(sides[side], side, controls, screenW, screenH, gap)) {
            const float moved = std::fabs(r->x - sides[side].x) + std::fabs(r->y - sides[side].y);
            // Strictly shorter, so on a tie the earlier side stays.
            if (!nearest || moved < shortest) {
                nearest = r;
                shortest = moved;
            }
        }
    if (nearest) return *nearest;
    Rect best = PlaceTooltip(px, py, w, h, screenW, screenH, scale);
    float least = Cover(best, controls);
    for (const Rect& r : sides)
        if (OnScreen(r, screenW, screenH, gap) && Cover(r, controls) < least) {
            least = Cover(r, controls);
            best = r;
        }
    return best;
}

std::vector<Rect> NeighbourControls(const std::vector<Widget>& shown, const SceneObject* owner) {
    std::vector<Rect> out;
    for (size_t i = 0; i < shown.size(); ++i) {
        const SceneObject& o = *shown[i].obj;
        if (&o == owner || !IsControl(o)) continue;
        const Rect& r = shown[i].rect;
        bool under = false;
        // Widgets are listed in drawing order, so only later ones can lie over this one.
        for (size_t j = i + 1; j < shown.size() && !under; ++j) {
            const SceneObject& p = *shown[j].obj;
            under = p.image && p.image->shown && !Within(o, p) && shown[j].rect.Contains(r.x + r.w / 2, r.y + r.h / 2);
        }
        if (!under) out.push_back(shown[i].rect);
    }
    return out;
}

}  // namespace tf::ui
