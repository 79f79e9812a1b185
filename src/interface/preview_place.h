#pragma once
// Where the attack preview stands on a wide screen: beside the counter it would strike, on the
// side with room, inside the screen, over neither that counter nor the panels it must leave clear.

#include <optional>
#include <string>
#include <vector>

#include "platform/projection.h"
#include "platform/scene.h"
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

// On an upright screen a panel of w x h spans the strip of map between the panels above it and
// those below (of `clear`, those under half the screen's height): at the strip's foot, or at its
// head where the foot would cover any of `keep`; where both would, over the top of `fallback` (a
// panel it may hide for a while), cut to its height, else the one covering fewer.
Rect PlaceInStrip(float w, float h, const std::vector<Rect>& clear, const std::vector<Rect>& keep, float W, float H,
                  float gap, const std::optional<Rect>& fallback = std::nullopt);

// How many lines a text takes wrapped to `width` in type of `fontSize`, at a generous width a
// letter, so a panel sized by it never runs short.
int WrappedLines(const std::string& text, float width, float fontSize);

// Where on the screen the objects stand that a panel over the map must leave in view, each as a
// counter of its own scale would (flat marks count as their footprint); those off the view are left out.
std::vector<Rect> OnScreen(const CameraView& view, const std::vector<const SceneObject*>& objects, float W, float H);

}  // namespace tf::ui
