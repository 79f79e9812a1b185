#pragma once
// Whether a place on the map is in the player's view, and bringing it there.

#include "platform/platform.h"

namespace tf {

// In the main camera's view and not under a panel; true when there is no camera to ask.
bool IsPlaceOnScreen(Platform& pf, Vec3 place);
// The main camera looks at the place as it does at a unit it steps to.
void MoveCameraToPlace(Platform& pf, Vec3 place);

}  // namespace tf
