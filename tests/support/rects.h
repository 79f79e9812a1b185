#pragma once
// Rectangles of a laid-out screen compared with a little slack, so that edges that meet stay apart
// within the rounding of a scale that is no power of two.

#include "platform/ui/screen_layout.h"

namespace tf::test {

inline bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    const float e = 0.01f;
    return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
}

inline bool Inside(const ui::Rect& in, const ui::Rect& out) {
    const float e = 0.01f;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e && in.y + in.h <= out.y + out.h + e;
}

}  // namespace tf::test
