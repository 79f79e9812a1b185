/*
 * Searches the shared unit list for the unit nearest to another unit or to a hex, and picks the
 * target for an attack. Results are indices into GameManagerCS::Units, or -1 when nothing
 * qualifies. The searches over a whole side skip units whose Status is 0 or less, while
 * GetClosestUnit takes its candidates from the caller's list. Some ties are settled by the shared
 * random generator, so calling these in a different order can change later draws.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

constexpr int kNoUnitNear = 999;
// The hex searches leave 1000 when they find nothing and the unit searches leave 999, so a caller
// testing for "none" needs the value that goes with its search.
constexpr int kNoUnitNearHex = 1000;

// The active unit of a side nearest to a hex; the first one found keeps a tie.
int ClosestActiveToHex(int hex, int sde, int& dst) {
    dst = kNoUnitNearHex;
    if (!HexAt(hex)) return -1;
    const auto& units = GameManagerCS::Units;
    int best = -1;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (units[i].Side != sde || units[i].Status <= 0) continue;
        const int d = MapFunctions::HexDist(hex, units[i].Cell);
        if (d < dst) {
            dst = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

int AIManagerCS::GetBestUnitForAction(int udx, const std::string& action) {
    if (action != "ATK" || !UnitAt(udx)) return -1;
    const std::vector<int>& canAtk = GameManagerCS::Units[udx].canAtk;
    const int actHex = GameManagerCS::GameStats.ActHex;
    // A unit on the active hex wins over a nearer one, but only if it is in canAtk; otherwise the
    // nearest unit in that list is chosen.
    if (HexAt(actHex)) {
        const int onHex = GameManagerCS::Map[actHex].Unit;
        if (onHex >= 0 && std::find(canAtk.begin(), canAtk.end(), onHex) != canAtk.end()) return onHex;
    }
    return GetClosestUnit(udx, canAtk);
}

int AIManagerCS::GetClosestEnemy(int udx, int& eDst) {
    eDst = kNoUnitNear;
    if (!UnitAt(udx)) return -1;
    const int enemySide = GetEnemySide(udx);
    const auto& units = GameManagerCS::Units;
    int best = -1;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (units[i].Side != enemySide || units[i].Status <= 0) continue;
        const int d = MapFunctions::UnitDist(udx, i);
        // The draw happens only on an exact tie. With three enemies at distance 4, the first is
        // taken without a draw and each later one replaces the holder on a 6 or more.
        const bool nearer = d < eDst || (d == eDst && Pf().Rng().Range(0, 10) >= 6);
        if (nearer) {
            eDst = d;
            best = i;
        }
    }
    return best;
}

int AIManagerCS::GetClosestVisibleEnemy(int udx, int& eDst) {
    eDst = kNoUnitNear;
    if (!UnitAt(udx)) return -1;
    const int enemySide = GetEnemySide(udx);
    const auto& units = GameManagerCS::Units;
    int best = -1;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (units[i].Side != enemySide || units[i].Status <= 0) continue;
        int blkPts = 0, dist = 0;
        // CheckLOS also fills dist, so distance is compared only for units in sight. A tie keeps
        // the earlier unit, without a draw.
        if (MapFunctions::CheckLOS(udx, i, blkPts, dist) <= 0) continue;
        if (dist < eDst) {
            eDst = dist;
            best = i;
        }
    }
    return best;
}

int AIManagerCS::GetClosestEnemyToHex(int uhx, int sde, int& eDst) {
    return ClosestActiveToHex(uhx, sde == 1 ? 2 : 1, eDst);
}

int AIManagerCS::GetClosestFriendlyToHex(int thx, int sde, int& fDst) {
    return ClosestActiveToHex(thx, sde, fDst);
}

int AIManagerCS::GetClosestUnitToHex(int thx, int sde, int& clsDst) {
    return ClosestActiveToHex(thx, sde, clsDst);
}

int AIManagerCS::GetClosestUnit(int udx, const std::vector<int>& untLst) {
    if (!UnitAt(udx)) return -1;
    int best = -1, bestDst = 0;
    for (int c : untLst) {
        if (!UnitAt(c)) continue;
        const int d = MapFunctions::UnitDist(udx, c);
        // The first valid candidate is taken outright, so the starting bestDst of 0 is never
        // compared.
        if (best < 0) {
            best = c;
            bestDst = d;
            continue;
        }
        if (d < bestDst || (d == bestDst && Pf().Rng().Range(0, 100) >= 51)) {
            best = c;
            bestDst = d;
        }
    }
    return best;
}

}  // namespace tf
