/*
 * Tests the battle-state checks by setting up real battles, altering the shared GameManagerCS
 * state directly and reading back the faults. BattleRunner fills that state in SetUp, a
 * BattleChecks object inspects it through Look, and an empty fault list means the rules hold.
 * Because units, map and scores are static, a test must finish SetUp before it looks up a unit or
 * breaks a rule. The later tests compare the checks with the save gate, recompute victory points
 * from the state, and match battle end codes against mission and position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/battle_checks.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf::sim {

namespace {

// Both troop settings stay at 1, so the cases differ just in mission and in the number handed to
// the runner.
SimArgs Mission(int m) {
    SimArgs a;
    a.mission = m;
    a.usTroops = 1;
    a.vcTroops = 1;
    return a;
}

// Status is ignored, so the same index comes back after that unit has been eliminated. Callers
// index with the result unchecked, which means the side must have at least one unit; -1 is
// returned otherwise.
int FirstOfSide(int side) {
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i)
        if (units[i].Side == side) return i;
    return -1;
}

// Puts a newline after each fault, so an empty list gives an empty string. That lets a test demand
// no faults with one comparison and print them all when it fails.
std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

// As the rules leave a unit they eliminate.
void Eliminate(int udx) {
    UnitType& u = GameManagerCS::Units[udx];
    // The hex has to be freed while u.Cell still names it; after the next line the index would be
    // -1.
    GameManagerCS::Map[u.Cell].Unit = -1;
    u.Cell = -1;
    u.Status = 0;
    // 3 - Side is the opposing side, so a side-1 loss pays ten points to side 2 and the reverse.
    GameManagerCS::GameStats.VictoryPts[3 - u.Side] += 10;
}

// The first side-1 unit moved next to the first side-2 unit.
void Adjoin() {
    auto& units = GameManagerCS::Units;
    auto& map = GameManagerCS::Map;
    std::vector<int> adj;
    // The list can hold negative entries for neighbours off the map, hence the h >= 0 test below.
    // If no neighbour is free, nobody moves.
    MapFunctions::GetAdjHexes(units[FirstOfSide(2)].Cell, adj);
    for (int h : adj)
        if (h >= 0 && map[h].Unit == -1) {
            UnitType& u = units[FirstOfSide(1)];
            // The old hex is released before Cell is overwritten, so map and unit keep naming each
            // other and the move itself breaks no rule.
            map[u.Cell].Unit = -1;
            u.Cell = h;
            map[h].Unit = FirstOfSide(1);
            return;
        }
}

// Units already out are skipped by the Status test. Eliminating them again would score them twice
// and index the map with -1.
void ClearSide(int side) {
    for (int i = 0; i < static_cast<int>(GameManagerCS::Units.size()); ++i)
        if (GameManagerCS::Units[i].Side == side && GameManagerCS::Units[i].Status > 0) Eliminate(i);
}

}  // namespace

TEST(BattleChecks, EveryMissionsSetUpKeepsTheRulesWithTheCampHoldersPoints) {
    for (int m = 0; m <= 6; ++m) {
        BattleRunner runner(Mission(m), 300 + m);
        runner.SetUp();
        BattleChecks checks;
        EXPECT_EQ(Joined(checks.Look()), "") << "mission " << m;
        const SideArray& vp = GameManagerCS::GameStats.VictoryPts;
        // Slot 0 belongs to no side and stays 0. Mission 3 starts side 1 on 100 points, mission 4
        // starts side 2 on 100, and the other missions start level at zero.
        EXPECT_EQ(vp, (SideArray{0, m == 3 ? 100 : 0, m == 4 ? 100 : 0})) << "mission " << m;
    }
}

TEST(BattleChecks, EachBrokenRuleIsNamed) {
    using Break = std::function<void()>;
    // One row per rule: what is broken, how, and a fragment that the fault text must contain.
    struct Case {
        const char* what;
        Break apply;
        const char* fault;
    };
    // These references outlive each set-up because the containers are static. The lambdas look up
    // their unit when they run, so they act on the battle just raised.
    auto& units = GameManagerCS::Units;
    auto& map = GameManagerCS::Map;
    auto& gs = GameManagerCS::GameStats;
    const Case cases[] = {
        {"two units on one hex", [&] { units[FirstOfSide(2)].Cell = units[FirstOfSide(1)].Cell; }, "stands on hex"},
        {"a hex names a unit standing elsewhere",
         [&] {
             for (MapType& h : map)
                 if (h.Unit == -1) {
                     // The empty hex now names a unit whose own Cell is elsewhere. One such hex is
                     // enough, so the loop stops there.
                     h.Unit = FirstOfSide(1);
                     break;
                 }
         },
         "which is not there"},
        {"an eliminated unit keeps its hex",
         [&] {
             // Cell is deliberately left alone. The ten points for the kill are credited as usual,
             // so the score still balances and the leftover hex is what is wrong.
             units[FirstOfSide(2)].Status = 0;
             gs.VictoryPts[1] += 10;
         },
         "out of play on hex"},
        {"a unit in play off the map",
         [&] {
             map[units[FirstOfSide(1)].Cell].Unit = -1;
             units[FirstOfSide(1)].Cell = -1;
         },
         "in play off the map"},
        {"slot 0 of victory points", [&] { gs.VictoryPts[0] = 5; }, "VictoryPts[0]"},
        {"slot 0 of command points", [&] { gs.CurCmndPts[0] = 1; }, "CurCmndPts[0]"},
        {"slot 0 of a hex's zone marks", [&] { map[100].ZOC[0] = 1; }, "ZOC[0] of hex 100"},
        {"a status past pinned", [&] { units[0].Status = 4; }, "has status 4"},
        {"a status below leaving", [&] { units[0].Status = -3; }, "has status -3"},
        {"a class past elite", [&] { units[0].Class = 3; }, "has class 3"},
        {"a weapon code not in the table", [&] { units[0].WpnName = "M-17"; }, "carries 'M-17'"},
        {"a weapon index out of the table", [&] { units[0].Wpn = 11; }, "as weapon 11"},
        {"more command points than the turn grants",
         [&] { gs.CurCmndPts[2] = gs.MaxCmndPts[2] + 1; }, "side 2 has"},
        {"command points below nothing", [&] { gs.CurCmndPts[1] = -1; }, "side 1 has -1 of"},
        {"points nobody earned", [&] { gs.VictoryPts[1] += 10; }, "the rules account for"},
        {"leaving for points where the mission gives none",
         [&] {
             const int u = FirstOfSide(2);
             // Unit and hex are separated properly, so the one thing out of order is Status -1,
             // leaving for points, in a mission that offers no such exit.
             map[units[u].Cell].Unit = -1;
             units[u].Cell = -1;
             units[u].Status = -1;
         },
         "left for points in this mission"},
        {"a battle status of no kind", [&] { gs.Status = "WAITING"; }, "battle status 'WAITING'"},
    };
    for (const Case& c : cases) {
        // Each case gets its own battle, since the previous one left the shared state broken.
        BattleRunner runner(Mission(0), 41);
        runner.SetUp();
        BattleChecks checks;
        // The untouched battle must pass first; otherwise a fault found afterwards might not come
        // from the break.
        ASSERT_EQ(Joined(checks.Look()), "") << c.what;
        c.apply();
        // A substring is searched for because one break may raise several faults at once.
        EXPECT_NE(Joined(checks.Look()).find(c.fault), std::string::npos) << c.what << ":\n" << Joined(checks.Look());
    }
}

// The loader and the checks after every pulse keep one list: a battle the checks call broken
// cannot be saved (a save is refused when it would not load) and one they pass can.
TEST(BattleChecks, WhatTheChecksCallBrokenTheCheckpointRefuses) {
    auto& units = GameManagerCS::Units;
    auto& map = GameManagerCS::Map;
    auto& gs = GameManagerCS::GameStats;
    const std::pair<const char*, std::function<void()>> breaks[] = {
        {"nothing", [] {}},
        {"a unit in play at hex -1",
         [&] {
             map[units[FirstOfSide(1)].Cell].Unit = -1;
             units[FirstOfSide(1)].Cell = -1;
         }},
        {"more command points than the turn gave", [&] { gs.CurCmndPts[1] = gs.MaxCmndPts[1] + 1; }},
        {"a negative command point maximum",
         [&] {
             // Both values go to -2 so that current does not exceed maximum; the row then tests
             // the negative maximum and not the rule on overspending.
             gs.MaxCmndPts[2] = -2;
             gs.CurCmndPts[2] = -2;
         }},
        {"negative fire points", [&] { gs.CurFirePts[2] = -1; }},
        {"leaving for points where the mission gives none",
         [&] {
             const int u = FirstOfSide(2);
             map[units[u].Cell].Unit = -1;
             units[u].Cell = -1;
             units[u].Status = -1;
         }},
        {"points nobody earned", [&] { gs.VictoryPts[2] += 10; }},
        {"an eliminated unit keeps its hex",
         [&] {
             units[FirstOfSide(2)].Status = 0;
             gs.VictoryPts[1] += 10;
         }},
        {"two units on one hex", [&] { units[FirstOfSide(2)].Cell = units[FirstOfSide(1)].Cell; }},
    };
    for (const auto& [what, apply] : breaks) {
        BattleRunner runner(Mission(0), 52);
        runner.SetUp();
        // The break comes before the checks object exists, so the single Look judges the state as
        // it stands, with no earlier look to compare against.
        apply();
        BattleChecks checks;
        const bool broken = !checks.Look().empty();
        // The "nothing" row is the control: it must raise no fault and must save, which shows that
        // the other refusals come from their breaks.
        EXPECT_EQ(broken, std::string(what) != "nothing") << what;
        EXPECT_EQ(runner.GetHost().IO().SaveGame(), !broken) << what;
    }
}

TEST(BattleChecks, PointsFromKillsExitsAndTheObjectiveAreAccountedFor) {
    BattleRunner runner(Mission(2), 8);
    runner.SetUp();
    BattleChecks checks;
    auto& units = GameManagerCS::Units;
    auto& gs = GameManagerCS::GameStats;
    // Side 1's loss gives side 2 ten points, and the next line gives side 1 ten.
    Eliminate(FirstOfSide(1));
    Eliminate(FirstOfSide(2));
    // A side-1 unit off the northern trail: the one scoring exit of this mission.
    const int leaver = FirstOfSide(1) + 1;
    // FirstOfSide still returns the unit eliminated above, so the leaver is the index after it.
    // This relies on side 1's units being stored next to each other.
    GameManagerCS::Map[units[leaver].Cell].Unit = -1;
    units[leaver].Cell = -1;
    units[leaver].Status = -1;
    // An exit pays the leaver's own side, unlike a kill. Side 1 ends on 10 + 10 = 20 and side 2 on
    // 10.
    gs.VictoryPts[1] += 10;
    EXPECT_EQ(Joined(checks.Look()), "");
    EXPECT_EQ(gs.VictoryPts, (SideArray{0, 20, 10}));

    BattleRunner camp(Mission(3), 9);
    camp.SetUp();
    BattleChecks campChecks;
    // Taking the US camp scores for side 2 and leaves the holder's set-up points standing.
    gs.VicObj.Cap = 2;
    // The score must rise by exactly the objective's value, because the checks derive the expected
    // total from Cap.
    gs.VictoryPts[2] += gs.VicObj.Val;
    EXPECT_EQ(Joined(campChecks.Look()), "");
    EXPECT_EQ(BattleChecks::ExpectedVictoryPts(1), 100);
    EXPECT_EQ(BattleChecks::ExpectedVictoryPts(2), 100);
}

TEST(BattleChecks, VictoryPointsThatFallAreCaughtEvenWhenTheSumsAgree) {
    BattleRunner runner(Mission(0), 12);
    runner.SetUp();
    BattleChecks checks;
    const int u = FirstOfSide(2);
    const int cell = GameManagerCS::Units[u].Cell;
    Eliminate(u);
    // This look also records side 1 at 10 points. Without it the later drop to 0 would have
    // nothing to be measured against.
    ASSERT_EQ(Joined(checks.Look()), "");
    // The kill undone: the books balance again, but points went down.
    UnitType& back = GameManagerCS::Units[u];
    back.Status = 1;
    back.Cell = cell;
    GameManagerCS::Map[cell].Unit = u;
    // With the unit back in play the state accounts for 0 points and the score is 0, so the sum
    // rule is content and just the fall is reported.
    GameManagerCS::GameStats.VictoryPts[1] -= 10;
    const std::string faults = Joined(checks.Look());
    EXPECT_NE(faults.find("side 1 victory points fell from 10 to 0"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("account for"), std::string::npos) << faults;
}

TEST(BattleChecks, EndCodesMustBeTheMissionsAndHold) {
    struct Case {
        int mission;
        std::function<void()> state;
        int code;
        bool valid;
    };
    auto& gs = GameManagerCS::GameStats;
    // Reaching MaxTurn is what makes code 1 hold; the row with MaxTurn at -1 shows that turn 60
    // does not end a battle without a limit.
    auto lastTurn = [&] { gs.CurTurn = gs.MaxTurn; };
    // A code passes if the mission can end that way and the state bears it out. Clearing side 1 is
    // code 4 in mission 0, 5 in mission 2 and 7 in mission 4, while clearing both sides in mission
    // 0 is 3. Codes 0 and 11 are refused.
    const Case cases[] = {
        {1, lastTurn, 1, true},
        {1, [] {}, 1, false},
        {1, [&] { gs.MaxTurn = -1; gs.CurTurn = 60; }, 1, false},
        {1, [&] { lastTurn(); ClearSide(2); }, 4, false},  // the turn limit comes first
        {3, [&] { gs.VicObj.Cap = 2; }, 2, true},
        {3, [] {}, 2, false},
        {0, [] {}, 2, false},  // no objective at all
        {2, [] { ClearSide(1); }, 5, true},
        {2, [] { ClearSide(1); }, 4, false},
        {2, [] { ClearSide(2); }, 5, false},
        {0, [] { ClearSide(2); }, 4, true},
        {0, [] { ClearSide(1); }, 4, true},
        {1, [] { ClearSide(1); }, 4, false},
        {0, [] { ClearSide(1); ClearSide(2); }, 3, true},
        {0, [] { ClearSide(1); ClearSide(2); }, 4, false},
        {4, [] { ClearSide(1); }, 7, true},
        {4, [] {}, 10, false},  // the static defence never ends in retreat
        {0, [] { ClearSide(1); }, 10, true},  // a retreat with nobody left to chase it
        {0, [] { Adjoin(); }, 10, false},
        {0, [] {}, 0, false},
        {5, [] {}, 11, false},
    };
    for (const Case& c : cases) {
        BattleRunner runner(Mission(c.mission), 77);
        runner.SetUp();
        c.state();
        // The function is static and reads the shared state, so the runner and the row's change
        // must come first. An empty string means the code is accepted.
        const std::string fault = BattleChecks::EndCodeFault(c.code);
        EXPECT_EQ(fault.empty(), c.valid) << "mission " << c.mission << " code " << c.code << ": " << fault;
    }
}

}  // namespace tf::sim
