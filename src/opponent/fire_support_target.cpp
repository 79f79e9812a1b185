#include "core/game_manager.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Closer than this and the rounds would land on the caller.
constexpr int kDangerClose = 2;

}  // namespace

// The nearest enemy in sight that is not adjacent; the lowest index wins among equals.
int AIManagerCS::GetFireSupportTarget(int udx) {
    const auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return -1;
    const int side = units[udx].Side;
    int best = -1, bestDst = 999;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (units[i].Side == side || units[i].Status <= 0) continue;
        int blkPts = 0, dist = 0;
        if (MapFunctions::CheckLOS(udx, i, blkPts, dist) <= 0) continue;
        if (dist >= kDangerClose && dist < bestDst) {
            best = i;
            bestDst = dist;
        }
    }
    return best;
}

int AIManagerCS::AI_FireSupport(int udx) {
    const auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size()) || !units[udx].canCallFS) return 0;
    const int target = GetFireSupportTarget(udx);
    if (target < 0) return 0;
    GameManagerCS::GameStats.ActHex = units[target].Cell;
    Pf().Time().Start(Actions().FireSupport(udx));
    return 1;
}

}  // namespace tf
