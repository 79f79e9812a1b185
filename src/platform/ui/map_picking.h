#pragma once
// From a point on the screen to the hex under it: the pointer's ray meets the ground plane, and
// the ground point falls in the flat-topped hex tile (radius 1) around the nearest hex centre.

#include "platform/vec.h"

namespace tf::ui {

// Where a ray from `origin` along `dir` meets the ground plane y = 0; false when it runs parallel
// to the ground or away from it.
bool RayToGround(Vec3 origin, Vec3 dir, float& x, float& z);

// The cell whose hex tile covers the ground point (x, z), or -1 off the map.
int CellAtGround(float x, float z);

}  // namespace tf::ui
