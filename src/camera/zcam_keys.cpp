#include <algorithm>
#include <cmath>

#include "camera/zcam.h"
#include "platform/key_codes.h"

namespace tf {

namespace {

// What holding a key does: east/north in views of drag per second, zoom in wheel steps per second
// (positive narrows the view, as the wheel turned forward does).
struct KeyMotion {
    int key;
    float east, north, zoomIn;
};

const KeyMotion kKeyMotions[] = {
    {keys::Left, -1, 0, 0},    {keys::Right, 1, 0, 0},    {keys::Up, 0, 1, 0},       {keys::Down, 0, -1, 0},
    {keys::Keypad4, -1, 0, 0}, {keys::Keypad6, 1, 0, 0},  {keys::Keypad8, 0, 1, 0},  {keys::Keypad2, 0, -1, 0},
    {keys::Equal, 0, 0, 1},    {keys::KeypadAdd, 0, 0, 1}, {keys::PageUp, 0, 0, 1},
    {keys::Minus, 0, 0, -1},   {keys::KeypadSubtract, 0, 0, -1}, {keys::PageDown, 0, 0, -1},
};

// A key tapped once moves the view as far as this long a hold would, so a single press shows.
constexpr float kTapSeconds = 0.2f;

// Two keys for the same way go no faster than one; opposite keys cancel.
float Unit(float v) { return std::clamp(v, -1.0f, 1.0f); }

}  // namespace

void ZCam::HandleKeys(const Input& in, float dt) {
    if (in.keysTaken || in.keysDown.empty() || !(dt > 0) || !std::isfinite(dt)) return;
    float east = 0, north = 0, zoomIn = 0;
    bool tapped = false;
    for (const KeyMotion& m : kKeyMotions) {
        if (!in.KeyDown(m.key)) continue;
        tapped = tapped || in.KeyPressed(m.key);
        east += m.east;
        north += m.north;
        zoomIn += m.zoomIn;
    }
    const float t = tapped ? std::max(dt, kTapSeconds) : dt;
    if (east != 0 || north != 0) MoveWithinBounds({Unit(east) * KeyPanSpeed * t, 0, Unit(north) * KeyPanSpeed * t});
    ZoomCamera(Unit(zoomIn) * t, KeyZoomSpeed);
}

}  // namespace tf
