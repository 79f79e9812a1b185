#pragma once
// The first mouse button over a point, as one frame's input holds it.

#include "platform/services.h"

namespace tf::test {

// pressed: went down this frame; down: is held; released: came up this frame.
inline void PutMouse(Input& in, float x, float y, bool pressed, bool down, bool released) {
    in.pointerX = x;
    in.pointerY = y;
    in.mousePressed[0] = pressed;
    in.mouseDown[0] = down;
    in.mouseReleased[0] = released;
}

}  // namespace tf::test
