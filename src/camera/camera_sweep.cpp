#include "camera/camera_sweep.h"

namespace tf {

// A step cut short by the edge turns the sweep; the next frame starts back.
void CameraSweep::Step(ZCam& cam) {
    if (!cam.PanBy(float(heading_) * kStep, 0)) heading_ = -heading_;
}

}  // namespace tf
