#include "interface/map_picking.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "platform/projection.h"

namespace tf::ui {

namespace {
constexpr float kHalfHeight = 0.8660254f;  // apothem of a hex of radius 1
constexpr float kColumnStep = 1.5f, kRowStep = 1.7f, kOddShift = 0.85f;

// A counter's room about its figure's origin, which stands 0.7 above the ground: the face leans
// back within 0.65 of the hex centre and its top edge stays under 0.5 above the origin.
constexpr float kCounterHalfW = 0.65f, kCounterBelow = 0.7f, kCounterAbove = 0.5f;

// Where the ray enters the box [lo, hi], as a distance along it; negative for a miss.
float BoxEntry(const Ray& ray, Vec3 lo, Vec3 hi) {
    float tMin = 0, tMax = 1e30f;
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < l[i] || o[i] > h[i]) return -1;
            continue;
        }
        float t0 = (l[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return -1;
    }
    return tMin;
}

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

Box CounterBox(Vec3 p, Vec3 k) {
    const float w = kCounterHalfW * std::max(k.x, k.z);
    return {{p.x - w, p.y - kCounterBelow * k.y, p.z - w}, {p.x + w, p.y + kCounterAbove * k.y, p.z + w}};
}

std::vector<int> CounterCellsOnRay(const Ray& ray) {
    std::vector<std::pair<float, int>> hits;
    for (const UnitType& u : GameManagerCS::Units) {
        const SceneObject* fig = u.UntObj.get();
        if (u.Status <= 0 || u.Cell < 0 || !fig || !fig->ActiveInHierarchy() || !fig->visual || !fig->visual->enabled)
            continue;
        const Box b = CounterBox(fig->WorldPosition(), fig->scale);
        const float t = BoxEntry(ray, b.lo, b.hi);
        if (t >= 0) hits.push_back({t, u.Cell});
    }
    std::sort(hits.begin(), hits.end());
    std::vector<int> cells;
    for (const auto& h : hits) cells.push_back(h.second);
    return cells;
}

int CounterCellOnRay(const Ray& ray) {
    const std::vector<int> cells = CounterCellsOnRay(ray);
    return cells.empty() ? -1 : cells.front();
}

}  // namespace tf::ui
