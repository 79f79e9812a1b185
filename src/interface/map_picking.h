#pragma once
// From a ground point to the hex under it: the point falls in the flat-topped hex tile (radius 1)
// around the nearest hex centre.

namespace tf::ui {

// The cell whose hex tile covers the ground point (x, z), or -1 off the map.
int CellAtGround(float x, float z);

}  // namespace tf::ui

#include <vector>

#include "platform/vec.h"

namespace tf {
struct Ray;
}

namespace tf::ui {

// The room a shown counter takes about its figure's origin and scale, corner to corner.
struct Box {
    Vec3 lo, hi;
};
Box CounterBox(Vec3 origin, Vec3 scale);

// The cell of the shown unit counter that the ray meets first, or -1: a counter stands up off its
// hex, so a press on its upper half falls on the ground of the hex behind it.
int CounterCellOnRay(const Ray& ray);
// The cells of every shown counter the ray meets, nearest first.
std::vector<int> CounterCellsOnRay(const Ray& ray);

}  // namespace tf::ui
