/*
 * Tests a running or finished battle against the rules it must keep and words each breach as a
 * line of text. Look gathers the faults found in the battle's state, then adds the checks on
 * exits, status and falling scores; EndCodeFault judges an ending by the state it left behind. The
 * object remembers the last scores seen, so each battle needs its own: a new battle's lower scores
 * would read as a fall.
 */
#include "sim/battle_checks.h"

#include <algorithm>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "storage/battle_invariants.h"

namespace tf::sim {

namespace {

using Faults = std::vector<std::string>;

const char* const kStatusTexts[] = {kStatusOptions, kStatusActive, kStatusAI, kStatusPaused, kStatusOver};

std::string Num(int v) { return std::to_string(v); }

int InPlay(int side) {
    int n = 0;
    for (const UnitType& u : GameManagerCS::Units) n += u.Side == side && u.Status > 0;
    return n;
}

// What a checkpoint does not hold: the mission's exits and the battle's status.
void CheckRunning(Faults& f) {
    // Exits are read by edge 1 or 2 elsewhere, so row 0 must stay zero.
    for (int k = 0; k < 3; ++k)
        if (GameManagerCS::MapExitPoints[0][k] != 0) f.push_back("MapExitPoints[0][" + Num(k) + "] is set");
    const std::string& status = GameManagerCS::GameStats.Status;
    // The value sought is a std::string, so the comparison is of text and not of pointers.
    if (std::find(std::begin(kStatusTexts), std::end(kStatusTexts), status) == std::end(kStatusTexts))
        f.push_back("battle status '" + status + "'");
}

// No rule ever takes points away.
void CheckPointsKept(Faults& f, SideArray& last, bool looked) {
    const SideArray& vp = GameManagerCS::GameStats.VictoryPts;
    for (int s = 1; s <= 2; ++s)
        if (looked && vp[s] < last[s])
            f.push_back("side " + Num(s) + " victory points fell from " + Num(last[s]) + " to " + Num(vp[s]));
    // Updated after a fall too, so one drop is reported once: 8 to 5 gives a fault, and a next
    // look at 5 gives none.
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
    // Indexed by mission: in mission 3 the loss of side 2 ends the battle with code 6. A mission
    // outside 0 to 6 gets code 0, which matches none of the codes 4 to 9.
    static const WipeOut kByMission[] = {{0, 4}, {2, 4}, {1, 5}, {2, 6}, {1, 7}, {1, 8}, {1, 9}};
    return mission >= 0 && mission <= 6 ? kByMission[mission] : WipeOut{-1, 0};
}

}  // namespace

int BattleChecks::ExpectedVictoryPts(int side) { return tf::ExpectedVictoryPts(RunningBattle(), side); }

std::vector<std::string> BattleChecks::Look() {
    Faults f = BattleFaults(RunningBattle());
    CheckRunning(f);
    CheckPointsKept(f, lastVP_, looked_);
    looked_ = true;
    return f;
}

std::string BattleChecks::EndCodeFault(int code) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    // A MaxTurn of 0 or less means no limit is set.
    const bool turnLimit = g.MaxTurn > 0 && g.CurTurn >= g.MaxTurn;
    const bool captured = g.VicObj.Hex >= 0 && g.VicObj.Cap > 0;
    const int a1 = InPlay(1), a2 = InPlay(2);
    const WipeOut w = MissionWipeOut(g.MissionType);
    const bool wiped = w.side == 0 ? (a1 == 0 || a2 == 0) : (w.side == 1 ? a1 == 0 : a2 == 0);
    const std::string at = "end code " + Num(code) + " in mission " + Num(g.MissionType) + ": ";
    if (code == 1) return turnLimit ? "" : at + "turn " + Num(g.CurTurn) + " of " + Num(g.MaxTurn);
    // From here on a reached limit is itself the fault, because code 1 comes before the rest; the
    // objective is treated likewise after code 2.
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
        // Losing both sides belongs to code 3. Mission 0 needs this test, since its wiped is also
        // true when both are gone.
        if (a1 == 0 && a2 == 0) return at + "both sides are gone";
        return wiped ? "" : at + "the force is still in play";
    }
    return at + "not an end code";
}

}  // namespace tf::sim
