#include "platform/ui/touch_pointer.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

TouchPointer::Finger* TouchPointer::Find(int id) {
    for (Finger& f : fingers_)
        if (f.id == id && f.phase != Touch::Ended && f.phase != Touch::Cancelled) return &f;
    return nullptr;
}

bool TouchPointer::AnyDown() const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [](const Finger& f) { return f.phase != Touch::Ended && f.phase != Touch::Cancelled; });
}

void TouchPointer::Begin(int finger, float x, float y) {
    // The first finger of a gesture may tap; any finger joining it makes the gesture a pinch.
    tapAlive_ = !AnyDown();
    tapFinger_ = finger;
    tapX0_ = x;
    tapY0_ = y;
    held_ = 0;
    fingers_.push_back({finger, x, y, Touch::Began});
}

void TouchPointer::Move(Finger& f, float x, float y) {
    if (x == f.x && y == f.y) return;
    f.x = x;
    f.y = y;
    if (f.phase != Touch::Began) f.phase = Touch::Moved;
    if (f.id == tapFinger_ && std::hypot(x - tapX0_, y - tapY0_) > slop_) tapAlive_ = false;
}

void TouchPointer::Lift(Finger& f, Kind kind, float x, float y) {
    Move(f, x, y);
    f.phase = kind == Kind::End ? Touch::Ended : Touch::Cancelled;
    if (tapAlive_ && f.id == tapFinger_ && kind == Kind::End) {
        tapNow_ = true;
        tapX_ = f.x;
        tapY_ = f.y;
    }
    tapAlive_ = false;
}

void TouchPointer::Add(Kind kind, int finger, float x, float y) {
    Finger* f = Find(finger);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        // A lift must still count, or the finger would stay down for good: it ends where it was.
        if (!f || kind == Kind::Start || kind == Kind::Move) return;
        x = f->x;
        y = f->y;
    }
    if (kind == Kind::Start) {
        // A start for a finger we think is down means its end was lost: let it go first.
        if (f) f->phase = Touch::Cancelled;
        Begin(finger, x, y);
    } else if (f && kind == Kind::Move) {
        Move(*f, x, y);
    } else if (f) {
        Lift(*f, kind, x, y);
    }
}

bool TouchPointer::Fill(Input& in, float realSeconds) {
    in.touches.clear();
    in.longPress = false;
    if (fingers_.empty()) return false;
    for (const Finger& f : fingers_) in.touches.push_back({f.id, f.x, f.y, f.phase});
    in.pointerX = tapNow_ ? tapX_ : fingers_.front().x;
    in.pointerY = tapNow_ ? tapY_ : fingers_.front().y;
    const Finger* held = tapAlive_ ? Find(tapFinger_) : nullptr;
    // The poll that first sees a finger covers time from before it touched: count from there on,
    // or on a slow frame a quick tap becomes a long press.
    if (held && held->phase != Touch::Began) held_ += std::max(0.0f, realSeconds);
    if (held && held_ >= kLongPressSeconds) {
        in.longPress = true;
        in.pointerX = held->x;
        in.pointerY = held->y;
        tapAlive_ = false;
    }
    for (int b = 0; b < 3; ++b) in.mouseDown[b] = in.mousePressed[b] = in.mouseReleased[b] = false;
    // Down and up in one frame: the interface's buttons and the hexes both take that as a click.
    in.mousePressed[0] = in.mouseReleased[0] = tapNow_;
    tapNow_ = false;
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return f.phase == Touch::Ended || f.phase == Touch::Cancelled; }),
                   fingers_.end());
    for (Finger& f : fingers_) f.phase = Touch::Stationary;
    return true;
}

}  // namespace tf::ui
