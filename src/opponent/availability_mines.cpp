/*
 * Tells whether a unit can lay a mine in the hex next to it, and which laid mine a unit could set
 * off. Laying needs a mine in hand, while blowing needs none left.
 */
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kNoMineNear = 999;
constexpr int kBlowReach = 3;

}  // namespace

bool AIManagerCS::CanPlaceMine(int udx) {
    UnitType* u = UnitAt(udx);
    if (!u || u->Status != 1 || u->Mine <= 0) return false;
    // The charge always goes out to the north of the unit.
    const int hex = MapFunctions::GetStep(0, u->Cell);
    const MapType* m = HexAt(hex);
    if (!m || m->Unit >= 0 || m->BoobyTrap >= 1 || m->IP > 0) return false;
    if (MapFunctions::GetBaseMveCost(hex, -1, true) > 3) return false;
    // The action cost is checked last, once the hex is known to be empty, unmined, not dug in and
    // cheap enough to enter.
    if (!Actions().CheckActionCost(udx, "MIN", false)) return false;
    u->canMine = true;
    return true;
}

int AIManagerCS::CanBlowMine(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || u->Mine > 0) return -1;
    const auto& map = GameManagerCS::Map;
    int best = -1, bestDst = kNoMineNear;
    for (int c = 0; c < static_cast<int>(map.size()); ++c) {
        if (map[c].BoobyTrap != 1) continue;
        const int d = MapFunctions::HexDist(u->Cell, c);
        if (d < bestDst) {
            bestDst = d;
            best = c;
        }
    }
    // A nearest mine at distance 3 is returned, one at 4 gives -1; among equals the lowest cell
    // index wins.
    return bestDst <= kBlowReach ? best : -1;
}

}  // namespace tf
