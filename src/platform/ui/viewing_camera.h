#pragma once
// Which camera the map is seen through, for drawing and for picking alike.

#include "platform/scene.h"

namespace tf::ui {

// "Main Camera" while it is on, else another camera that is on (the recon view); null when none is.
SceneObject* ViewingCamera(Scene& scene);

}  // namespace tf::ui
