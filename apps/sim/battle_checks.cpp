#include "sim/battle_checks.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "map/map_functions.h"

namespace tf::sim {

namespace {

using Faults = std::vector<std::string>;

constexpr int kKillPts = 10;
constexpr int kExitPts = 10;

const char* const kStatusTexts[] = {"OPTIONS", "ACTIVE", "AI", "PAUSED", "OVER"};

std::string Num(int v) { return std::to_string(v); }

int UnitCount() { return static_cast<int>(GameManagerCS::Units.size()); }
int HexCount() { return static_cast<int>(GameManagerCS::Map.size()); }

int InPlay(int side) {
    int n = 0;
    for (const UnitType& u : GameManagerCS::Units) n += u.Side == side && u.Status > 0;
    return n;
}

int WithStatus(int side, int status) {
    int n = 0;
    for (const UnitType& u : GameManagerCS::Units) n += u.Side == side && u.Status == status;
    return n;
}

void CheckSlotZero(Faults& f) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    const std::pair<const char*, const SideArray*> arrays[] = {
        {"TroopLev", &g.TroopLev},     {"FireSupport", &g.FireSupport}, {"Morale", &g.Morale},
        {"CmndDist", &g.CmndDist},     {"VictoryPts", &g.VictoryPts},   {"MaxCmndPts", &g.MaxCmndPts},
        {"CurCmndPts", &g.CurCmndPts}, {"CurFirePts", &g.CurFirePts},   {"MrlBrkPt", &g.MrlBrkPt},
    };
    for (const auto& [name, a] : arrays)
        if ((*a)[0] != 0) f.push_back(std::string(name) + "[0] is " + Num((*a)[0]));
    for (int k = 0; k < 3; ++k)
        if (GameManagerCS::MapExitPoints[0][k] != 0) f.push_back("MapExitPoints[0][" + Num(k) + "] is set");
    for (int h = 0; h < HexCount(); ++h)
        if (GameManagerCS::Map[h].ZOC[0] != 0) f.push_back("ZOC[0] of hex " + Num(h) + " is set");
}

void CheckPools(Faults& f) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    if (std::find(std::begin(kStatusTexts), std::end(kStatusTexts), g.Status) == std::end(kStatusTexts))
        f.push_back("battle status '" + g.Status + "'");
    for (int s = 1; s <= 2; ++s) {
        if (g.CurCmndPts[s] < 0 || g.CurCmndPts[s] > g.MaxCmndPts[s])
            f.push_back("side " + Num(s) + " has " + Num(g.CurCmndPts[s]) + " of " + Num(g.MaxCmndPts[s]) +
                        " command points");
        if (g.CurFirePts[s] < 0) f.push_back("side " + Num(s) + " has " + Num(g.CurFirePts[s]) + " fire points");
    }
}

// Leaving for points is open to one side in one mission each.
bool ScoringExitAllowed(int side) {
    const int m = GameManagerCS::GameStats.MissionType;
    return (side == 1 && m == 2) || (side == 2 && m == 1);
}

void CheckWeapon(Faults& f, int i, const UnitType& u) {
    const int rows = static_cast<int>(GameManagerCS::Weapons.size());
    const bool inTable = u.Wpn >= 0 && u.Wpn < rows && u.Wpn == GeneralFunctions::GetTextureForWpn(u.WpnName);
    // Unknown codes also map to row 0, which is only the side-1 decoy's.
    if (!inTable || (u.Wpn == 0 && u.WpnName != "US"))
        f.push_back("unit " + Num(i) + " carries '" + u.WpnName + "' as weapon " + Num(u.Wpn));
}

void CheckUnits(Faults& f) {
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < UnitCount(); ++i) {
        const UnitType& u = units[i];
        // Named only when something is wrong: the checks run after every pulse.
        const auto who = [i] { return "unit " + Num(i); };
        if (u.Side != 1 && u.Side != 2) f.push_back(who() + " is of side " + Num(u.Side));
        if (u.Status < -2 || u.Status > 3) f.push_back(who() + " has status " + Num(u.Status));
        if (u.Class < 0 || u.Class > 2) f.push_back(who() + " has class " + Num(u.Class));
        if (u.Status == -1 && !ScoringExitAllowed(u.Side)) f.push_back(who() + " left for points in this mission");
        CheckWeapon(f, i, u);
        if (u.Status <= 0) {
            if (u.Cell != -1) f.push_back(who() + " is out of play on hex " + Num(u.Cell));
        } else if (u.Cell < 0 || u.Cell >= HexCount()) {
            f.push_back(who() + " is in play off the map at " + Num(u.Cell));
        } else if (GameManagerCS::Map[u.Cell].Unit != i) {
            f.push_back(who() + " stands on hex " + Num(u.Cell) + ", which holds " + Num(GameManagerCS::Map[u.Cell].Unit));
        }
    }
}

// Together with CheckUnits this means one unit per hex: each hex names at most one unit.
void CheckHexes(Faults& f) {
    const auto& map = GameManagerCS::Map;
    for (int h = 0; h < HexCount(); ++h) {
        const int i = map[h].Unit;
        if (i == -1) continue;
        const bool agrees = i >= 0 && i < UnitCount() && GameManagerCS::Units[i].Status > 0 &&
                            GameManagerCS::Units[i].Cell == h;
        if (!agrees) f.push_back("hex " + Num(h) + " holds unit " + Num(i) + ", which is not there");
    }
}

void CheckVictoryPts(Faults& f, SideArray& last, bool looked) {
    const SideArray& vp = GameManagerCS::GameStats.VictoryPts;
    for (int s = 1; s <= 2; ++s) {
        if (looked && vp[s] < last[s])
            f.push_back("side " + Num(s) + " victory points fell from " + Num(last[s]) + " to " + Num(vp[s]));
        const int expected = BattleChecks::ExpectedVictoryPts(s);
        if (vp[s] != expected)
            f.push_back("side " + Num(s) + " has " + Num(vp[s]) + " victory points, the rules account for " +
                        Num(expected));
    }
    last = vp;
}

// The nearest pair of opposing units in play; 999 when a side has none.
int ForcesApart() {
    int best = 999;
    const auto& units = GameManagerCS::Units;
    for (const UnitType& a : units)
        for (const UnitType& b : units)
            if (a.Side == 1 && b.Side == 2 && a.Status > 0 && b.Status > 0)
                best = std::min(best, MapFunctions::HexDist(a.Cell, b.Cell));
    return best;
}

// The mission's own wipe-out ending: which side's loss ends it (0 either), and its code.
struct WipeOut {
    int side, code;
};

WipeOut MissionWipeOut(int mission) {
    static const WipeOut kByMission[] = {{0, 4}, {2, 4}, {1, 5}, {2, 6}, {1, 7}, {1, 8}, {1, 9}};
    return mission >= 0 && mission <= 6 ? kByMission[mission] : WipeOut{-1, 0};
}

}  // namespace

int BattleChecks::ExpectedVictoryPts(int side) {
    const ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    int pts = kKillPts * WithStatus(3 - side, 0) + kExitPts * WithStatus(side, -1);
    if (obj.Hex >= 0 && obj.Cap == side) pts += obj.Val;
    const bool campHeld = (obj.Typ == 2 && side == 1) || (obj.Typ == 1 && side == 2);
    if (obj.Hex >= 0 && campHeld) pts += obj.Val;
    return pts;
}

std::vector<std::string> BattleChecks::Look() {
    Faults f;
    CheckSlotZero(f);
    CheckPools(f);
    CheckUnits(f);
    CheckHexes(f);
    CheckVictoryPts(f, lastVP_, looked_);
    looked_ = true;
    return f;
}

std::string BattleChecks::EndCodeFault(int code) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    const bool turnLimit = g.MaxTurn > 0 && g.CurTurn >= g.MaxTurn;
    const bool captured = g.VicObj.Hex >= 0 && g.VicObj.Cap > 0;
    const int a1 = InPlay(1), a2 = InPlay(2);
    const WipeOut w = MissionWipeOut(g.MissionType);
    const bool wiped = w.side == 0 ? (a1 == 0 || a2 == 0) : (w.side == 1 ? a1 == 0 : a2 == 0);
    const std::string at = "end code " + Num(code) + " in mission " + Num(g.MissionType) + ": ";
    if (code == 1) return turnLimit ? "" : at + "turn " + Num(g.CurTurn) + " of " + Num(g.MaxTurn);
    if (turnLimit) return at + "the turn limit was reached first";
    if (code == 2) return captured ? "" : at + "the objective is not taken";
    if (captured) return at + "the objective was taken first";
    if (code == 10) {
        const bool mayRetreat = g.MissionType != 1 && g.MissionType != 4;
        return mayRetreat && ForcesApart() >= 10 ? "" : at + "no retreat out of reach";
    }
    if (code == 3) return a1 == 0 && a2 == 0 ? "" : at + "units are still in play";
    if (code >= 4 && code <= 9) {
        if (code != w.code) return at + "not this mission's ending";
        if (a1 == 0 && a2 == 0) return at + "both sides are gone";
        return wiped ? "" : at + "the force is still in play";
    }
    return at + "not an end code";
}

}  // namespace tf::sim
