/*
 * Turns a posture code into a goal hex and sends the unit towards it. AI_Move picks the goal from
 * the nearest enemy, an exit, a trench or the objective, then hands it to AI_MveToGoal, which
 * chooses the hex actually reached. It needs canMove, which CanMove sets beforehand. The goal
 * finders return -1 when they have nothing to offer, and that ends the move.
 */
#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kNoDistance = 999;
constexpr int kMapCentre = 303;

int CellOf(int udx) {
    const UnitType* u = UnitAt(udx);
    return u ? u->Cell : -1;
}

bool IsSide(int sde) { return sde == 1 || sde == 2; }

// The nearest of one edge's three trail exits; a tie is settled by a draw.
int NearestExit(Random& rng, int cell, int edge, int& dst) {
    dst = kNoDistance;
    if (!IsSide(edge)) return -1;
    int best = -1;
    for (int exit : GameManagerCS::MapExitPoints[edge]) {
        const int d = MapFunctions::HexDist(cell, exit);
        // The draw is made only on an exact tie, so other cases take nothing from the random
        // sequence. A draw of 6 or more switches to the later exit.
        const bool take = best < 0 || d < dst || (d == dst && rng.Range(0, 10) >= 6);
        if (take) {
            dst = d;
            best = exit;
        }
    }
    return best;
}

}  // namespace

int AIManagerCS::GetClosestEscHex(int udx, int& escDst) {
    const UnitType* u = UnitAt(udx);
    escDst = kNoDistance;
    if (!u) return -1;
    // The side number doubles as the edge, so side 1 looks at exit row 1 and side 2 at row 2.
    return NearestExit(Pf().Rng(), u->Cell, u->Side, escDst);
}

// The advance always makes for the platoon's own way out, the southern edge.
int AIManagerCS::GetAdvGoalHex(int udx, int& advDst) {
    const UnitType* u = UnitAt(udx);
    advDst = kNoDistance;
    if (!u) return -1;
    const int dx = GameManagerCS::GameStats.VicObj.AdvHexDx;
    // An index from 0 to 2 fixes the exit, however far off it is; any other value falls back to
    // the nearest one.
    if (dx >= 0 && dx <= 2) {
        const int goal = GameManagerCS::MapExitPoints[1][dx];
        advDst = MapFunctions::HexDist(u->Cell, goal);
        return goal;
    }
    return NearestExit(Pf().Rng(), u->Cell, 1, advDst);
}

int AIManagerCS::GetClosestTrenchIP(int udx, bool opn, int& /*eDst*/) {
    const UnitType* u = UnitAt(udx);
    if (!u) return -1;
    const auto& map = GameManagerCS::Map;
    int best = -1, bestDst = kNoDistance;
    for (int c = 0; c < static_cast<int>(map.size()); ++c) {
        // IP is compared with the side number, so only the unit's own side's positions count; opn
        // also passes over occupied ones.
        if (map[c].IP != u->Side || (opn && map[c].Unit >= 0)) continue;
        const int d = MapFunctions::HexDist(u->Cell, c);
        if (d < bestDst) {
            bestDst = d;
            best = c;
        }
    }
    return best;
}

int AIManagerCS::AI_Move(int udx, const std::string& mde) {
    const UnitType* u = UnitAt(udx);
    if (!u || !u->canMove) return 0;
    const auto& gs = GameManagerCS::GameStats;
    int goal = -1;
    int dst = 0;
    // A unit in command stays where it is, and one out of command heads for its headquarters. This
    // comes before the decoy rule, so a decoy in command stays put too.
    if (mde == "HLD") {
        if (u->InCmnd) return 0;
        goal = CellOf(Actions().GetFactionHQ(u->Side));
        if (goal < 0) return 0;
    }
    if (mde == "DEF") {
        const int cell = u->Cell;
        if (cell >= 0 && cell < static_cast<int>(GameManagerCS::Map.size()) && GameManagerCS::Map[cell].IP > 0)
            return 0;
        goal = GetClosestTrenchIP(udx, true, dst);
        if (goal < 0) return 0;
    }
    // A decoy exists to draw fire: it always goes looking for the enemy.
    const std::string posture = IsDecoy(udx) ? "ATK" : mde;
    const int obj = gs.VicObj.Hex;
    if (posture == "ATK") {
        const int e = GetClosestEnemy(udx, dst);
        // If no enemy is found, a decoy keeps the goal set by HLD or DEF above; otherwise goal is
        // still -1 and the move is refused.
        if (e >= 0) goal = CellOf(e);
    } else if (posture == "ESC") {
        goal = GetClosestEscHex(udx, dst);
    } else if (posture == "ADV") {
        goal = GetAdvGoalHex(udx, dst);
    } else if (posture == "AVO") {
        goal = obj;
        GetClosestEnemyToHex(obj, 2, dst);
        // With a CapDist of 3, an enemy 2 hexes from the objective makes the unit go for a target,
        // while one at 3 leaves it heading for the objective.
        if (dst < gs.CapDist) {
            const int trg = FindTarget(udx, true);
            if (trg >= 0) goal = CellOf(trg);
        }
    } else if (posture == "AVM") {
        GetClosestEnemyToHex(obj, 2, dst);
        // The margin is two hexes wider here: with a CapDist of 3, an enemy within 4 of the
        // objective is chased. Otherwise a unit already within 2 of it stays, and one farther out
        // closes in.
        if (dst < gs.CapDist + 2) {
            const int e = GetClosestEnemy(udx, dst);
            goal = e >= 0 ? CellOf(e) : obj;
        } else if (MapFunctions::HexDist(u->Cell, obj) < gs.CapDist) {
            return 0;
        } else {
            goal = obj;
        }
    } else if (posture == "RCN") {
        const int e = GetClosestVisibleEnemy(udx, dst);
        goal = e >= 0 ? CellOf(e) : kMapCentre;
    }
    if (goal < 0) return 0;
    // Cell 0 is a valid destination, hence the test against zero rather than for a nonzero result.
    // Passing posture instead of mde holds a decoy to the attacker's trail rule.
    return AI_MveToGoal(udx, goal, posture) >= 0 ? 1 : 0;
}

}  // namespace tf
