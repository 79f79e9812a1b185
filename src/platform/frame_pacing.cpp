/*
 * Works out the wait between frames, which display ticks to draw, and whether the player did
 * anything.
 */
#include "platform/frame_pacing.h"

#include <algorithm>

#include "platform/services.h"

namespace tf {

FramePacer::FramePacer(double displayHz)
    : periodMs_(1000.0 / (displayHz > 0 && displayHz <= 1000 ? displayHz : 60)) {}

double FramePacer::WaitMs(double startMs, double nowMs, bool halfRate) const {
    // At 60 Hz, a frame begun at 100 ms and done at 105 waits about 11.7 ms; one done at 120 waits
    // 0.
    return std::clamp(startMs + PeriodMs(halfRate) - nowMs, 0.0, PeriodMs(halfRate));
}

bool FramePacer::DrawThisTick(bool halfRate) {
    if (!halfRate) {
        // Makes the first tick after a return to half rate a drawn one.
        skipNext_ = false;
        return true;
    }
    const bool draw = !skipNext_;
    skipNext_ = !skipNext_;
    return draw;
}

bool PlayerActive(const Input& in, float& lastX, float& lastY) {
    bool active = in.wheel != 0 || !in.touches.empty() || !in.keysPressed.empty() || !in.keysDown.empty() ||
                  in.pointerX != lastX || in.pointerY != lastY;
    for (int b = 0; b < 3; ++b) active = active || in.mouseDown[b] || in.mousePressed[b] || in.mouseReleased[b];
    lastX = in.pointerX;
    lastY = in.pointerY;
    return active;
}

}  // namespace tf
