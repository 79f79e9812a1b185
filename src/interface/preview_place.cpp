/*
 * Turns map counters into screen rectangles and finds room for a preview panel among them.
 * CounterOnScreen and OnScreen supply the rectangles, in pixels with y growing downwards.
 * PlaceBeside walks the sides of a target, lets Stops list offsets along each, and takes the first
 * that passes both Beside and Fits, so it may come back empty, while PlaceInStrip always answers
 * with a rectangle. No state is kept between calls, so the same inputs give the same place.
 */
#include "interface/preview_place.h"

#include <algorithm>
#include <cmath>

#include "interface/map_picking.h"

namespace tf::ui {

namespace {

// Strict comparisons: rectangles that only share an edge do not overlap, so a panel may stand
// flush against another.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// One side of the target: the panel's edge across it is fixed, `along` runs the other way.
struct Side {
    bool vertical;  // above or below: the panel slides across
    float fixed;    // its left edge (beside) or its top edge (above or below)
};

Rect At(const Side& s, float along, float w, float h) {
    return s.vertical ? Rect{along, s.fixed, w, h} : Rect{s.fixed, along, w, h};
}

// The places along the side to try, nearest the centred one first: centred, then just past each
// panel in the way, kept inside the screen.
std::vector<float> Stops(const Side& s, float centred, float len, const std::vector<Rect>& clear, float limit,
                         float gap) {
    std::vector<float> at = {centred};
    for (const Rect& r : clear) {
        const float lo = s.vertical ? r.x : r.y, hi = lo + (s.vertical ? r.w : r.h);
        // With a gap of 8, a panel 100 long and an obstacle from 200 to 300, the two stops are 92
        // (ending at 192) and 308.
        at.push_back(lo - gap - len);
        at.push_back(hi + gap);
    }
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. A panel too long for the screen gets every stop at `gap`, and Fits then judges it.
    for (float& a : at) a = std::clamp(a, gap, std::max(gap, limit - gap - len));
    // Sorted after clamping, since clamping changes the distances. Equal distances keep the order
    // in which they were added.
    std::stable_sort(at.begin(), at.end(), [centred](float a, float b) {
        return std::fabs(a - centred) < std::fabs(b - centred);
    });
    return at;
}

bool Fits(const Rect& r, const Rect& target, const std::vector<Rect>& clear, float W, float H, float gap) {
    // Half a pixel of slack, because stops clamped exactly to the margin can miss it by float
    // rounding. The side's fixed edge was never clamped, so a side without room is refused here.
    if (r.x < gap - 0.5f || r.y < gap - 0.5f || r.x + r.w > W - gap + 0.5f || r.y + r.h > H - gap + 0.5f) return false;
    if (Overlap(r, target)) return false;
    return std::none_of(clear.begin(), clear.end(), [&r](const Rect& c) { return Overlap(r, c); });
}

// Still beside the target: the panel's span along the side shares some of the target's.
bool Beside(const Side& s, const Rect& r, const Rect& t) {
    // Clearing an obstacle can slide the panel past the target altogether: for a target spanning
    // 100 to 140, a panel starting at 150 is refused.
    return s.vertical ? r.x < t.x + t.w && t.x < r.x + r.w : r.y < t.y + t.h && t.y < r.y + r.h;
}

}  // namespace

std::optional<Rect> CounterOnScreen(const CameraView& view, Vec3 origin, Vec3 scale, float W, float H) {
    const Box b = CounterBox(origin, scale);
    const Vec3 mid = WorldToViewport(view, origin);
    // Written as a negated "all in range", so a NaN from the projection is refused too.
    if (!(mid.z > 0 && mid.x >= 0 && mid.x <= 1 && mid.y >= 0 && mid.y <= 1)) return std::nullopt;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick low or high on x, y and z: corner 5 is high x, low y,
        // high z.
        const Vec3 p{corner & 1 ? b.hi.x : b.lo.x, corner & 2 ? b.hi.y : b.lo.y, corner & 4 ? b.hi.z : b.lo.z};
        const Vec3 v = WorldToViewport(view, p);
        // A point behind the camera has no usable projection, so one such corner gives up the
        // whole box rather than stretching it wrongly.
        if (!(v.z > 0)) return std::nullopt;
        x0 = std::min(x0, v.x * W);
        x1 = std::max(x1, v.x * W);
        // Viewport y runs upwards and screen y downwards: 0.75 on a view 800 high becomes 200. The
        // box is not cut to the screen and may reach past its edges.
        y0 = std::min(y0, (1 - v.y) * H);
        y1 = std::max(y1, (1 - v.y) * H);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> PlaceBeside(const Rect& t, float w, float h, const std::vector<Rect>& clear, float W, float H,
                                float gap) {
    const Side right{false, t.x + t.w + gap}, left{false, t.x - gap - w};
    const Side below{true, t.y + t.h + gap}, above{true, t.y - gap - h};
    // Compares the free space on either side; ties go right and below. On a screen 1000 wide, a
    // target from 300 to 340 leaves 660 on the right against 300, so right is tried first.
    const bool rightRoomier = W - (t.x + t.w) >= t.x, belowRoomier = H - (t.y + t.h) >= t.y;
    const Side sides[] = {rightRoomier ? right : left, rightRoomier ? left : right, belowRoomier ? below : above,
                          belowRoomier ? above : below};
    for (const Side& s : sides) {
        const float len = s.vertical ? w : h;
        const float centred = s.vertical ? t.x + t.w / 2 - w / 2 : t.y + t.h / 2 - h / 2;
        for (float along : Stops(s, centred, len, clear, s.vertical ? W : H, gap)) {
            const Rect r = At(s, along, w, h);
            if (Beside(s, r, t) && Fits(r, t, clear, W, H, gap)) return r;
        }
    }
    return std::nullopt;
}

Rect PlaceInStrip(float w, float h, const std::vector<Rect>& clear, const std::vector<Rect>& keep, float W, float H,
                  float gap, const std::optional<Rect>& fallback) {
    float top = 0, foot = H;
    for (const Rect& r : clear) {
        // A panel at least half the screen high bounds neither end of the strip; counting it could
        // leave almost no strip.
        if (r.h >= H / 2) continue;
        if (r.y + r.h / 2 < H / 2)
            top = std::max(top, r.y + r.h);
        else
            foot = std::min(foot, r.y);
    }
    const float x = (W - w) / 2;
    // On a screen 1000 high with panels ending at 100 and starting at 800, a height of 200 and a
    // gap of 10 give 590 at the foot and 110 at the head. In a strip too short for the panel, the
    // max holds the foot place at the head, and the panel runs on downwards.
    const Rect atFoot{x, std::max(top + gap, foot - gap - h), w, h}, atHead{x, top + gap, w, h};
    auto covered = [&keep](const Rect& r) {
        return std::count_if(keep.begin(), keep.end(), [&r](const Rect& k) { return Overlap(r, k); });
    };
    const auto head = covered(atHead), atFootCovers = covered(atFoot);
    if (atFootCovers == 0) return atFoot;
    if (head == 0) return atHead;
    if (fallback) return Rect{x, fallback->y, w, std::min(h, fallback->h)};
    // A tie stays at the foot.
    return head < atFootCovers ? atHead : atFoot;
}

int WrappedLines(const std::string& text, float width, float fontSize) {
    // Width 300 at size 20 gives 25 letters a line, so 60 letters take 3 lines. The outer max
    // keeps the count at one or more, so the division below cannot be by zero.
    const size_t perLine = size_t(std::max(1.0f, std::floor(width / (0.6f * std::max(1.0f, fontSize)))));
    int lines = 0;
    for (size_t from = 0;;) {
        const size_t end = std::min(text.find('\n', from), text.size());
        // An empty line still takes one line, so empty text counts 1 and a trailing line break
        // adds one.
        lines += int(std::max<size_t>(1, (end - from + perLine - 1) / perLine));
        if (end >= text.size()) return lines;
        from = end + 1;
    }
}

std::vector<Rect> OnScreen(const CameraView& view, const std::vector<const SceneObject*>& objects, float W, float H) {
    std::vector<Rect> out;
    // Null and inactive objects are skipped, so the results do not line up by index with
    // `objects`.
    for (const SceneObject* o : objects)
        if (o && o->ActiveInHierarchy())
            if (const std::optional<Rect> r = CounterOnScreen(view, o->WorldPosition(), o->scale, W, H)) out.push_back(*r);
    return out;
}

}  // namespace tf::ui
