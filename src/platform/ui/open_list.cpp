/*
 * Runs an open drop-down list. Open settles the side, the number of rows shown and the first
 * scroll position; Update then turns a frame's input into an Outcome. Keys come first and end the
 * frame if they close the list, then the wheel scrolls, and the pointer lights, drags or picks
 * last. They share first_, the top of the shown window, from which Row and RowAt place the rows.
 */
#include "platform/ui/open_list.h"

#include <algorithm>
#include <cmath>

#include "platform/key_codes.h"

namespace tf::ui {

namespace {

// How far, in CSS pixels, a press on the list may travel and still choose its row.
constexpr float kDragSlop = 8;

bool FingerOn(const Input& in) {
    for (const Touch& t : in.touches)
        if (t.phase != Touch::Ended && t.phase != Touch::Cancelled) return true;
    return false;
}

bool FingerBegan(const Input& in) {
    return in.touches.size() == 1 && in.touches[0].phase == Touch::Began;
}

}  // namespace

void OpenList::Open(const Rect& box, int count, int value, float screenH) {
    box_ = box;
    count_ = std::max(0, count);
    const float rowH = std::max(1.0f, box.h);
    const float below = screenH - (box.y + box.h), above = box.y;
    const float all = rowH * count_;
    // Ten rows of 40 need 400; with 300 below and 350 above neither side fits them, so the list
    // opens above and shows 8. Equal room goes below.
    below_ = all <= below || (all > above && below >= above);
    const int fit = int(std::floor((below_ ? below : above) / rowH));
    // One row shows even where none fits; an empty list shows none.
    shown_ = std::clamp(fit, std::min(1, count_), count_);
    held_ = dragged_ = false;
    pressed_ = -1;
    lastX_ = lastY_ = -1;
    first_ = 0;
    lit_ = -1;
    // A value out of range leaves no row lit, and the scroll then settles at the top.
    if (value >= 0 && value < count_) Light(value);
    // The current value in the middle of a shortened list, so the player sees its neighbours.
    ScrollTo(lit_ - shown_ / 2);
}

Rect OpenList::Row(int i) const {
    const float step = box_.h;
    // Above the box, rows count back from its top edge, so the last shown row touches the box.
    const float y = below_ ? box_.y + box_.h + (i - first_) * step : box_.y - (shown_ - (i - first_)) * step;
    return Rect{box_.x, y, box_.w, step};
}

Rect OpenList::Frame() const {
    const Rect top = Row(first_);
    return Rect{top.x, top.y, top.w, shown_ * box_.h};
}

int OpenList::RowAt(float x, float y) const {
    for (int i = first_; i < first_ + shown_; ++i)
        if (Row(i).Contains(x, y)) return i;
    return -1;
}

void OpenList::ScrollTo(int first) { first_ = std::clamp(first, 0, std::max(0, count_ - shown_)); }

void OpenList::Light(int row) {
    if (count_ <= 0) return;
    lit_ = std::clamp(row, 0, count_ - 1);
    if (lit_ < first_) ScrollTo(lit_);
    if (lit_ >= first_ + shown_) ScrollTo(lit_ - shown_ + 1);
}

OpenList::Outcome OpenList::Keys(const Input& in) {
    // A page is one row short of the window, so a row of the old view stays in sight.
    const int page = std::max(1, shown_ - 1);
    for (int key : in.keysPressed) {
        switch (key) {
            case keys::Escape: return {true, -1};
            case keys::Enter:
            // With no row lit this closes the list and picks nothing.
            case keys::KeypadEnter: return {true, lit_};
            case keys::Up: Light(lit_ < 0 ? first_ : lit_ - 1); break;
            case keys::Down: Light(lit_ < 0 ? first_ : lit_ + 1); break;
            case keys::PageUp: Light(lit_ - page); break;
            case keys::PageDown: Light(lit_ + page); break;
            case keys::Home: Light(0); break;
            case keys::End: Light(count_ - 1); break;
            default: break;
        }
    }
    return {};
}

OpenList::Outcome OpenList::Pointer(const Input& in) {
    const float x = in.pointerX, y = in.pointerY;
    // The pointer lights the row it moves onto; keys light rows while it stays still.
    if (x != lastX_ || y != lastY_ || in.mousePressed[0]) {
        if (const int over = RowAt(x, y); over >= 0 && !held_) lit_ = over;
        lastX_ = x;
        lastY_ = y;
    }
    const bool press = in.mousePressed[0] || FingerBegan(in);
    if (press && !held_) {
        pressed_ = RowAt(x, y);
        // A press off the list closes it; a finger that lands off it closes it when it taps.
        if (pressed_ < 0 && in.mousePressed[0]) return {true, -1};
        held_ = pressed_ >= 0;
        dragged_ = false;
        y0_ = y;
        first0_ = first_;
    }
    if (held_ && std::fabs(y - y0_) > kDragSlop * std::max(1.0f, in.pixelRatio)) dragged_ = true;
    // Reckoned from where the press began, so rounding does not add up from frame to frame: with
    // rows of 40, a drag 90 up moves the list 2 rows on from first0_.
    if (held_ && dragged_ && box_.h > 0) ScrollTo(first0_ + int(std::lround((y0_ - y) / box_.h)));
    if (in.mouseReleased[0]) {
        // A pick needs the release on the row that was pressed; a drag stays a drag even if the
        // pointer comes back.
        const int pick = held_ && !dragged_ && pressed_ == RowAt(x, y) ? pressed_ : -1;
        held_ = dragged_ = false;
        pressed_ = -1;
        return pick >= 0 ? Outcome{true, pick} : Outcome{};
    }
    // A hold whose button or finger is gone without a release ends here, picking nothing.
    if (held_ && !press && !in.mouseDown[0] && !FingerOn(in)) held_ = dragged_ = false;
    return {};
}

OpenList::Outcome OpenList::Update(const Input& in) {
    if (const Outcome k = Keys(in); k.close) return k;
    if (in.wheel != 0 && std::isfinite(in.wheel)) {
        // A slight turn still moves one row: 0.3 gives 1, 2.6 gives 3.
        const int rows = std::max(1, int(std::lround(std::fabs(in.wheel))));
        ScrollTo(first_ + (in.wheel > 0 ? -rows : rows));
    }
    return Pointer(in);
}

}  // namespace tf::ui
