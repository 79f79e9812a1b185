#pragma once
// A steady sweep of the view across the map, a fixed step each frame: east until the bounds hold
// the camera, then west to the other side, and so on. Only the camera moves.

#include "camera/zcam.h"

namespace tf {

class CameraSweep {
public:
    // As far as a held arrow key pans in a frame at 60 frames a second.
    static constexpr float kStep = ZCam::KeyPanSpeed / 60;

    void Step(ZCam& cam);
    // +1 while the sweep goes east, -1 while it goes west.
    int Heading() const { return heading_; }

private:
    int heading_ = 1;
};

}  // namespace tf
