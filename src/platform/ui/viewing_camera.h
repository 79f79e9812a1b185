#pragma once
// Which camera the map is seen through, for drawing and for picking alike.

#include "platform/scene.h"

namespace tf::ui {

// "Main Camera" while it is on, else another camera that is on (the recon view); null when none is.
SceneObject* ViewingCamera(Scene& scene);
// "Main Camera", on or off; null when the scene has none.
SceneObject* MainCamera(Scene& scene);

}  // namespace tf::ui
