#pragma once
// Where the attack preview stands on a wide screen: beside the counter it would strike, on the
// side with room, inside the screen, over neither that counter nor the panels it must leave clear.

#include <optional>
#include <vector>

#include "platform/projection.h"
#include "platform/ui/screen_layout.h"

namespace tf::ui {

// The counter at `origin` (scale `scale`) as a W x H view draws it, in framebuffer pixels; none
// when any of it lies behind the camera or its middle is off the view.
std::optional<Rect> CounterOnScreen(const CameraView& view, Vec3 origin, Vec3 scale, float W, float H);

// A panel of w x h beside `target` on a W x H screen, `gap` from the target and the screen's
// edges: left or right of it, the roomier side first, then above or below; along that side
// centred on the target, or slid as little as clears `clear` while still beside it. None where
// no side has room.
std::optional<Rect> PlaceBeside(const Rect& target, float w, float h, const std::vector<Rect>& clear, float W,
                                float H, float gap);

}  // namespace tf::ui
