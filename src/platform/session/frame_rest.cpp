/*
 * Tracks how long the picture has held and turns that into sleep lengths and bounded frame times.
 */
#include "platform/session/frame_rest.h"

#include <algorithm>
#include <cmath>

namespace tf::desktop {

// Dividing by the speed gives real seconds: 1 game second at speed 2 is due in 0.5.
double DueIn(const Clock& clock, const ui::Tooltip& tip) {
    return std::min(clock.NextDueIn() / clock.Speed(), double(tip.DueIn()));
}

bool FrameRest::Draw(uint64_t picture, bool playerActive) {
    const bool same = drawn_ && picture == last_;
    held_ = same && !playerActive ? held_ + 1 : 0;
    if (same) {
        ++skipped_;
        return false;
    }
    last_ = picture;
    drawn_ = true;
    ++drawnFrames_;
    return true;
}

double FrameRest::RestSeconds(double dueIn) const {
    // The negated test also turns a NaN into no rest.
    if (held_ < kHeldFrames || !(dueIn > 0)) return 0;
    return std::min(dueIn, kLongestRest);
}

double FrameRest::FrameSeconds(double elapsed, double rested) {
    if (!(elapsed > 0)) return 0;
    const double rest = std::isfinite(rested) && rested > 0 ? rested : 0;
    return std::min(elapsed, rest + kMaxStall);
}

}  // namespace tf::desktop
