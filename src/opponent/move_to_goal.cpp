#include <string>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// An attacker does not walk down an open trail this close to the enemy.
constexpr int kTrailAmbushDst = 5;

// How close an ordinary unit dares to come to the enemy; leaders keep their full range.
int StandOff(const UnitType& u, int range) {
    if (u.IsHQ) return range;
    switch (GameManagerCS::GameStats.Aggression) {
        case 1: return range / 2;
        case 2: return 0;
        default: return range;
    }
}

bool IsTrail(int hex) {
    int mvc = 0;
    std::string txt;
    return MapFunctions::GetTerType(hex, mvc, txt) == Path;
}

}  // namespace

int AIManagerCS::AI_MveToGoal(int udx, int ghx, const std::string& mde) {
    // Without a goal on the map every hex would tie and the unit would wander.
    if (ghx < 0 || ghx >= static_cast<int>(GameManagerCS::Map.size())) return -1;
    if (GetAllMoves(udx, 0, 0) < 1) return -1;
    const UnitType& u = GameManagerCS::Units[udx];
    const int standOff = StandOff(u, GeneralFunctions::GetWpnRng(udx));

    int bestDst = MapFunctions::HexDist(u.Cell, ghx);
    int bestCover = 0;
    int best = -1;
    const auto& map = GameManagerCS::Map;
    for (int h = 0; h < static_cast<int>(map.size()); ++h) {
        if (!map[h].canMoveTo) continue;
        const int d = MapFunctions::HexDist(h, ghx);
        const int cover = MapFunctions::GetBlkPtsForHex(h);
        bool takes = false;
        if (d < bestDst) {
            int eDst = 0;
            const bool anyEnemy = GetClosestEnemyToHex(h, u.Side, eDst) >= 0;
            const bool ambush = mde == "ATK" && IsTrail(h) && eDst < kTrailAmbushDst;
            takes = !anyEnemy || (eDst >= standOff && !ambush);
        } else if (d == bestDst) {
            // Nothing closer yet: a sidestep is worth it only for better cover.
            takes = cover > bestCover;
        }
        if (takes) {
            best = h;
            bestDst = d;
            bestCover = cover;
        }
    }
    if (best < 0) return -1;
    Actions().MoveUnitToHex(udx, best);
    return best;
}

}  // namespace tf
