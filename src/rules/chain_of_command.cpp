/*
 * Decides which units are in command and who leads when a leader falls. SetCmndStatus looks up
 * each unit's leader through GetUnitHQ and sets InCmnd, which ActionPrice later reads to charge
 * one point more out of command. Leaders are found by scanning Units for a live IsHQ unit, so the
 * lowest index wins.
 */
#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

bool IsSide(int sde) { return sde == 1 || sde == 2; }

// Barricades and the enemy's trenches give no cover to command.
bool InOwnTrench(const UnitType& u) {
    const auto& map = GameManagerCS::Map;
    if (u.Cell < 0 || u.Cell >= static_cast<int>(map.size())) return false;
    // Entrenchments are numbered 1 and 2 like the sides, so equality picks the unit's own.
    return map[u.Cell].IP == u.Side;
}

// A clear line of sight is enough at any distance. Otherwise the distance, handed to HexLOS above
// the test, must be strictly below the side's limit: with a limit of 5, 4 is in command and 5 is
// not.
bool InCommandOf(const UnitType& u, const UnitType& hq) {
    int blkPts = 0, dist = 0;
    if (MapFunctions::HexLOS(u.Cell, hq.Cell, blkPts, dist) > 0) return true;
    if (IsSide(u.Side) && dist < GameManagerCS::GameStats.CmndDist[u.Side]) return true;
    return InOwnTrench(u);
}

// Green troops never take over; a panicked man counts for less.
int LeaderScore(const UnitType& u) {
    if (u.Status < 1 || u.Class < 1) return -1;
    return 2 * u.Class - (u.Status == 2 ? 2 : 0);
}

}  // namespace

int ActionManagerCS::GetUnitHQ(int udx) {
    if (!UnitAt(udx)) return -1;
    const auto& units = GameManagerCS::Units;
    const UnitType& u = units[udx];
    if (u.Status <= 0) return -1;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        const UnitType& c = units[i];
        if (c.Status > 0 && c.IsHQ && c.Side == u.Side && c.ID == u.ID) return i;
    }
    return -1;
}

void ActionManagerCS::SetCmndStatus() {
    auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        UnitType& u = units[i];
        // Cleared first, so a unit that is down or has no live leader ends out of command.
        u.InCmnd = false;
        if (u.IsHQ && u.Status > 0) {
            u.InCmnd = true;
            continue;
        }
        const int hq = GetUnitHQ(i);
        if (hq >= 0) u.InCmnd = InCommandOf(u, units[hq]);
    }
}

// The fallen leader is passed over only through his Status, so he must be zapped before this call,
// as AttackResults does.
int ActionManagerCS::ReplaceLeader(int udx) {
    if (!UnitAt(udx)) return -1;
    auto& units = GameManagerCS::Units;
    const int side = units[udx].Side;
    int best = -1, bestScore = -1;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (units[i].Side != side) continue;
        const int score = LeaderScore(units[i]);
        // A tie keeps the earlier unit: a panicked Class 3 scores 4, the same as a steady Class 2.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0) {
        if (side == 1) UI().AddToReport("Squad is no longer in command...", true);
        return -1;
    }
    UnitType& ldr = units[best];
    ldr.IsHQ = true;
    ldr.Status = 1;
    if (side == 1) UI().AddToReport(ldr.Name + " has assumed Command...", true);
    // A roll of 0 to 2 out of 0 to 9 loses the radio, and with it the side's remaining fire
    // support.
    const bool lost = Pf().Rng().Range(0, 10) <= 2;
    ldr.HasRadio = !lost;
    if (lost && IsSide(side)) GameManagerCS::GameStats.CurFirePts[side] = 0;
    if (side == 1) UI().AddToReport(lost ? "Comm Radio was not recovered." : "Comm Radio recovered.", true);
    return best;
}

int ActionManagerCS::GetFactionHQ(int sde) {
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        const UnitType& u = units[i];
        if (u.Status > 0 && u.Side == sde && u.IsHQ) return i;
    }
    return -1;
}

}  // namespace tf
