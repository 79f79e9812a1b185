#pragma once
// A fingerprint of everything a frame's picture is made from: each shown object of the scene with
// its parts, where the interface's elements stand, and the pointer's hold on them. Two frames with
// the same fingerprint look the same, so the second need not be drawn. GL-free, so tests drive it.

#include <cstdint>

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace tf::desktop {

// `extra` folds in what the renderer is told beside the scene (size, quality, scale).
uint64_t PictureDigest(Scene& scene, const ui::WidgetLayer& layer, uint64_t extra);

}  // namespace tf::desktop
