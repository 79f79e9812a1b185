#pragma once
// How often a windowed game draws: at the display's rate, by its vsync where it has one and by
// waiting where it has not (a virtual display), and at half that rate while the battery saver is
// on and nothing but ambience moves (rain, the tiger). Only the drawing slows: each frame still
// hands the game the real time since the last one, so the rules' clock keeps time.

namespace tf {

class FramePacer {
public:
    // `displayHz` of 0 or less, or past any display, reads as 60.
    explicit FramePacer(double displayHz = 60);

    double PeriodMs(bool halfRate) const { return halfRate ? 2 * periodMs_ : periodMs_; }
    // After a frame that began at `startMs`, at `nowMs`: how long to wait before the next one
    // begins (0 once it is due, as after a vsync that waited already).
    double WaitMs(double startMs, double nowMs, bool halfRate) const;
    // For a loop the display drives (a browser's animation frames): whether this one is to be
    // drawn. At full rate every one is; at half rate every other one.
    bool DrawThisTick(bool halfRate);

private:
    double periodMs_;
    bool skipNext_ = false;
};

// Whether a frame's input shows the player doing anything: a press, a key, the wheel, a touch,
// or the pointer moving from `lastX`, `lastY` (updated here).
struct Input;
bool PlayerActive(const Input& in, float& lastX, float& lastY);

}  // namespace tf
