#include "interface/map_picking.h"

#include <cmath>

#include "core/game_manager.h"
#include "map/map_functions.h"

namespace tf::ui {

namespace {
constexpr float kHalfHeight = 0.8660254f;  // apothem of a hex of radius 1
constexpr float kColumnStep = 1.5f, kRowStep = 1.7f, kOddShift = 0.85f;

bool InsideTile(float dx, float dz) {
    dx = std::fabs(dx);
    dz = std::fabs(dz);
    return dz <= kHalfHeight && dx * kHalfHeight * 2 + dz <= kHalfHeight * 2;
}
}  // namespace

int CellAtGround(float x, float z) {
    // Far off the map, and before the rounding below can overflow.
    if (!(std::fabs(x) < 1e6f) || !(std::fabs(z) < 1e6f)) return -1;
    const int rows = GameManagerCS::maxRw, cols = GameManagerCS::maxCl;
    const int col0 = int(std::lround(x / kColumnStep));
    int best = -1;
    float bestD = 1e30f;
    for (int c = col0 - 1; c <= col0 + 1; ++c) {
        if (c < 0 || c >= cols) continue;
        const int row0 = int(std::lround((-z - (c % 2 ? kOddShift : 0)) / kRowStep));
        for (int r = row0 - 1; r <= row0 + 1; ++r) {
            if (r < 0 || r >= rows) continue;
            const Vec3 p = MapFunctions::GetHexPosVec(r * cols + c);
            const float d = (x - p.x) * (x - p.x) + (z - p.z) * (z - p.z);
            if (d < bestD) {
                bestD = d;
                best = r * cols + c;
            }
        }
    }
    if (best < 0) return -1;
    const Vec3 p = MapFunctions::GetHexPosVec(best);
    return InsideTile(x - p.x, z - p.z) ? best : -1;
}

}  // namespace tf::ui
