#pragma once
// When the frame loop may stop drawing and sleep. A frame whose picture is the one on the screen
// already is not drawn again; once the picture has held for a couple of frames with the player
// still, the loop waits for an event, or for the next thing the game has timed (a routine's wait,
// a tooltip coming up), whichever comes first. GL-free, so tests drive it.

#include <cstdint>

#include "platform/clock.h"
#include "platform/ui/tooltip.h"

namespace tf::desktop {

// Real seconds until the game's next timed step: a routine's wait or delayed call on `clock` (at
// its speed), or `tip` coming up; infinity when nothing is timed.
double DueIn(const Clock& clock, const ui::Tooltip& tip);

class FrameRest {
public:
    // Frames the picture must hold before the loop sleeps: something that changes every other
    // frame keeps its own rate.
    static constexpr int kHeldFrames = 2;
    // The longest sleep without an event: a step nobody announced shows this late at worst.
    static constexpr double kLongestRest = 0.25;
    // A long stall (a dragged window, a debugger, a tab in the background) must not fast-forward
    // the battle: beyond the rest the loop chose, a frame counts this long at most.
    static constexpr double kMaxStall = 0.1;

    // After a frame's game work, with its picture's fingerprint and whether the player did
    // anything: whether this frame is to be drawn.
    bool Draw(uint64_t picture, bool playerActive);
    // The picture on the screen was lost (a window uncovered, a context restored): the next
    // frame is drawn whatever its fingerprint.
    void Invalidate() { drawn_ = false; }
    // After Draw: how long the loop may wait for an event before the next frame, given the real
    // seconds until the game's next timed step (0: go on at the display's rate).
    double RestSeconds(double dueIn) const;
    // The game seconds a frame `elapsed` real seconds after the last one counts for, given the
    // rest the loop chose after that one: a rest counts in full, a stall only so far.
    static double FrameSeconds(double elapsed, double rested);
    // Frames drawn so far, and frames left undrawn.
    int Drawn() const { return drawnFrames_; }
    int Skipped() const { return skipped_; }

private:
    uint64_t last_ = 0;
    bool drawn_ = false;
    int held_ = 0;
    int drawnFrames_ = 0, skipped_ = 0;
};

}  // namespace tf::desktop
