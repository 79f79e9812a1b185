#include <algorithm>
#include <cmath>

#include "camera/zcam.h"

// The start view's field of view: 50 degrees at most, and no wider than lets the
// smallest lettering on the counters farthest in view (at the top edge of the screen) stand
// kLegiblePoints CSS pixels tall.

namespace tf {

namespace {

constexpr float kDegToRad = 3.14159265f / 180;
constexpr float kWidestFov = 50;
// The lettering's height above the ground, about where a counter's face stands.
constexpr float kLetteringAbove = 0.8f;

// CSS pixels of lettering `height` tall where the top edge of a view `fov` wide meets the map,
// for a camera `above` the lettering tipped down `pitch` degrees.
float TopEdgeLettering(float height, float cssHigh, float above, float pitch, float fov) {
    const float down = (pitch - fov / 2) * kDegToRad, half = fov / 2 * kDegToRad;
    if (down <= 0) return 0;  // the top edge looks over the horizon
    return height * cssHigh * std::sin(down) / (2 * above * std::sin(half));
}

}  // namespace

float ZCam::DefaultFov() const {
    const Input* in = pf_.input;
    if (labelHeight <= 0 || !owner || !in || in->screenH <= 0) return kWidestFov;
    const float cssHigh = in->screenH / std::max(in->pixelRatio, 0.01f);
    const float above = owner->WorldPosition().y - kLetteringAbove, pitch = owner->rotation.x;
    if (above <= 0) return kWidestFov;
    float fov = kWidestFov;
    while (fov > ZoomBounds[0] && TopEdgeLettering(labelHeight, cssHigh, above, pitch, fov) < kLegiblePoints)
        fov -= 0.25f;
    return std::max(fov, ZoomBounds[0]);
}

}  // namespace tf
