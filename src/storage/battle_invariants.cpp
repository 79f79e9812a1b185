/*
 * Audits a battle state against the rules it must keep and returns each breach as a line of text;
 * an empty list means that none was found. BattleFaults passes one list through the checks in
 * turn, and each appends to it while leaving the state untouched. Units and hexes are checked from
 * both directions, and victory points are recounted from the units and the objective instead of
 * being taken on trust. RunningBattle supplies the state of the game in progress.
 */
#include "storage/battle_invariants.h"

#include "core/game_manager.h"
#include "core/general_functions.h"

namespace tf {

namespace {

using Faults = std::vector<std::string>;

// Must equal kKillPoints in the code of ZapUnit, or kills would show up here as wrong totals.
constexpr int kKillPts = 10;
constexpr int kExitPts = 10;

std::string Num(int v) { return std::to_string(v); }

int Count(const BattleState& b, int side, int status) {
    int n = 0;
    for (const UnitType& u : b.units) n += u.Side == side && u.Status == status;
    return n;
}

// The arrays are indexed by side number, 1 or 2, so slot 0 belongs to nobody and a value there
// means something was written under side 0.
void CheckSlotZero(const BattleState& b, Faults& f) {
    const GameStatsClass& g = b.stats;
    const std::pair<const char*, const SideArray*> arrays[] = {
        {"TroopLev", &g.TroopLev},     {"FireSupport", &g.FireSupport}, {"Morale", &g.Morale},
        {"CmndDist", &g.CmndDist},     {"VictoryPts", &g.VictoryPts},   {"MaxCmndPts", &g.MaxCmndPts},
        {"CurCmndPts", &g.CurCmndPts}, {"CurFirePts", &g.CurFirePts},   {"MrlBrkPt", &g.MrlBrkPt},
    };
    for (const auto& [name, a] : arrays)
        if ((*a)[0] != 0) f.push_back(std::string(name) + "[0] is " + Num((*a)[0]));
    for (size_t h = 0; h < b.map.size(); ++h)
        if (b.map[h].ZOC[0] != 0) f.push_back("ZOC[0] of hex " + Num(int(h)) + " is set");
}

// Command points must lie between 0 and the side's maximum, both included; fire points have only a
// floor of 0.
void CheckPools(const BattleState& b, Faults& f) {
    const GameStatsClass& g = b.stats;
    for (int s = 1; s <= 2; ++s) {
        if (g.MaxCmndPts[s] < 0 || g.CurCmndPts[s] < 0 || g.CurCmndPts[s] > g.MaxCmndPts[s])
            f.push_back("side " + Num(s) + " has " + Num(g.CurCmndPts[s]) + " of " + Num(g.MaxCmndPts[s]) +
                        " command points");
        if (g.CurFirePts[s] < 0) f.push_back("side " + Num(s) + " has " + Num(g.CurFirePts[s]) + " fire points");
    }
}

// Leaving for points is open to one side in one mission each.
bool ScoringExitAllowed(const BattleState& b, int side) {
    const int m = b.stats.MissionType;
    return (side == 1 && m == 2) || (side == 2 && m == 1);
}

void CheckWeapon(Faults& f, int i, const UnitType& u) {
    // Unknown codes also map to row 0, which is only the side-1 decoy's.
    if (u.Wpn != GeneralFunctions::GetTextureForWpn(u.WpnName) || (u.Wpn == 0 && u.WpnName != "US"))
        f.push_back("unit " + Num(i) + " carries '" + u.WpnName + "' as weapon " + Num(u.Wpn));
}

void CheckUnits(const BattleState& b, Faults& f) {
    const int hexes = int(b.map.size());
    for (int i = 0; i < int(b.units.size()); ++i) {
        const UnitType& u = b.units[i];
        // Named only when something is wrong: the checks run after every pulse.
        const auto who = [i] { return "unit " + Num(i); };
        if (u.Side != 1 && u.Side != 2) f.push_back(who() + " is of side " + Num(u.Side));
        if (u.Status < -2 || u.Status > 3) f.push_back(who() + " has status " + Num(u.Status));
        if (u.Class < 0 || u.Class > 2) f.push_back(who() + " has class " + Num(u.Class));
        if (u.Status == -1 && !ScoringExitAllowed(b, u.Side)) f.push_back(who() + " left for points in this mission");
        CheckWeapon(f, i, u);
        // Status 0 and below means out of play, and the unit must have given up its hex with Cell
        // at -1. Status 1 to 3 needs a hex on the map that names the unit in return; the bounds
        // are tested before the map is indexed.
        if (u.Status <= 0) {
            if (u.Cell != -1) f.push_back(who() + " is out of play on hex " + Num(u.Cell));
        } else if (u.Cell < 0 || u.Cell >= hexes) {
            f.push_back(who() + " is in play off the map at " + Num(u.Cell));
        } else if (b.map[u.Cell].Unit != i) {
            f.push_back(who() + " stands on hex " + Num(u.Cell) + ", which holds " + Num(b.map[u.Cell].Unit));
        }
    }
}

// Together with CheckUnits this means one unit per hex: each hex names at most one unit.
void CheckHexes(const BattleState& b, Faults& f) {
    const int units = int(b.units.size());
    for (int h = 0; h < int(b.map.size()); ++h) {
        const int i = b.map[h].Unit;
        if (i == -1) continue;
        // Only -1 marks an empty hex. The bounds come first, so a wild index such as -5 is
        // reported and not followed into the unit list.
        const bool agrees = i >= 0 && i < units && b.units[i].Status > 0 && b.units[i].Cell == h;
        if (!agrees) f.push_back("hex " + Num(h) + " holds unit " + Num(i) + ", which is not there");
    }
}

// A placed objective has a kind and a capture state; without one there is nothing to capture.
void CheckObjective(const BattleState& b, Faults& f) {
    const ObjectiveType& obj = b.stats.VicObj;
    // Without an objective Cap must be exactly -1, and Typ is not looked at. A placed one may have
    // Cap 0, which IsMsnOver does not count as captured.
    const bool consistent = obj.Hex < 0 ? obj.Cap == -1 : obj.Typ >= 1 && obj.Cap >= 0;
    if (!consistent)
        f.push_back("the objective at hex " + Num(obj.Hex) + " is of kind " + Num(obj.Typ) + ", taken by " +
                    Num(obj.Cap));
}

void CheckVictoryPts(const BattleState& b, Faults& f) {
    for (int s = 1; s <= 2; ++s) {
        const int vp = b.stats.VictoryPts[s], expected = ExpectedVictoryPts(b, s);
        if (vp != expected)
            f.push_back("side " + Num(s) + " has " + Num(vp) + " victory points, the rules account for " +
                        Num(expected));
    }
}

}  // namespace

BattleState RunningBattle() { return {GameManagerCS::GameStats, GameManagerCS::Map, GameManagerCS::Units}; }

// Recounts a side's points from the state alone, where 3 - side is the opponent. Three enemy units
// at Status 0 and one of its own at Status -1 give 30 + 10 = 40 before the objective.
int ExpectedVictoryPts(const BattleState& b, int side) {
    const ObjectiveType& obj = b.stats.VicObj;
    int pts = kKillPts * Count(b, 3 - side, 0) + kExitPts * Count(b, side, -1);
    if (obj.Hex >= 0 && obj.Cap == side) pts += obj.Val;
    const bool campHeld = (obj.Typ == 2 && side == 1) || (obj.Typ == 1 && side == 2);
    // This bonus is separate from the capture above, so one side can earn Val twice: with Cap 1,
    // Typ 2 and Val 20, side 1 gains 40.
    if (obj.Hex >= 0 && campHeld) pts += obj.Val;
    return pts;
}

std::vector<std::string> BattleFaults(const BattleState& b) {
    Faults f;
    CheckSlotZero(b, f);
    CheckPools(b, f);
    CheckUnits(b, f);
    CheckHexes(b, f);
    CheckObjective(b, f);
    CheckVictoryPts(b, f);
    return f;
}

}  // namespace tf
