/*
 * Lets AutoPlay take the player's decision in a seeded battle and checks what it chose and how
 * long the game then waits. Each test builds a mission with BattleRunner, alters the global battle
 * state by hand, calls AutoPlay once and compares cells, flags and points with values noted
 * beforehand. SetUp has to run first, because the helpers read the units from GameManagerCS.
 * SecondsToNextPulse then runs frames to measure the pause that the chosen action left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/autoplayer.h"
#include "sim/battle_runner.h"
#include "support/ground.h"
#include "tanglefire.h"

namespace tf::sim {

namespace {

SimArgs Mission(int m) {
    SimArgs a;
    a.mission = m;
    return a;
}

// Lists indices in ascending order and leaves out units that are eliminated (status 0) or off the
// map (negative status).
std::vector<int> SideUnits(int side) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(GameManagerCS::Units.size()); ++i)
        if (GameManagerCS::Units[i].Side == side && GameManagerCS::Units[i].Status > 0) out.push_back(i);
    return out;
}

// Gives 999 when no enemy is left.
int NearestEnemyDist(int udx) {
    int best = 999;
    for (int e : SideUnits(3 - GameManagerCS::Units[udx].Side))
        best = std::min(best, MapFunctions::HexDist(GameManagerCS::Units[udx].Cell, GameManagerCS::Units[e].Cell));
    return best;
}

void ClearSide(Host& host, int side) {
    // The loop walks a list made beforehand, so units dropping out as they are eliminated do not
    // disturb it.
    for (int i : SideUnits(side)) host.Actions().ZapUnit(i, 0);
}

// Frames until the pulse routine has handed out one more pulse; the game time that took.
double SecondsToNextPulse(Host& host) {
    const int before = host.Game().pulseCount;
    const double start = host.GetClock().TimeExact();
    // The limit of 600 frames turns a pulse that never comes into a failed expectation instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && host.Game().pulseCount == before; ++frame)
        host.Frame(host.GetClock().FrameSeconds());
    return host.GetClock().TimeExact() - start;
}

}  // namespace

TEST(AutoPlayer, WithNothingInReachTheFirstUnitClosesOnTheEnemy) {
    BattleRunner runner(Mission(0), 21);
    runner.SetUp();
    Host& host = runner.GetHost();
    const std::vector<int> us = SideUnits(1);
    std::vector<int> cells, dists;
    for (int u : us) {
        cells.push_back(GameManagerCS::Units[u].Cell);
        dists.push_back(NearestEnemyDist(u));
    }
    const int pts = GameManagerCS::GameStats.CurCmndPts[1];
    AutoPlay(host);
    const UnitType& mover = GameManagerCS::Units[us[0]];
    EXPECT_NE(mover.Cell, cells[0]);
    EXPECT_LT(NearestEnemyDist(us[0]), dists[0]);
    EXPECT_TRUE(mover.TrnAct);
    // Only one unit acts per call, so the rest must still stand where they were.
    for (size_t k = 1; k < us.size(); ++k) EXPECT_EQ(GameManagerCS::Units[us[k]].Cell, cells[k]) << us[k];
    EXPECT_LT(GameManagerCS::GameStats.CurCmndPts[1], pts);
    EXPECT_TRUE(host.Game().plrPulsePending);
    // The move command's pause: 90 frames, and not one fewer.
    EXPECT_NEAR(SecondsToNextPulse(host), 1.5, 0.5 / 60);
}

TEST(AutoPlayer, WhenNoUnitCanActTheTurnEndsAtOnce) {
    BattleRunner runner(Mission(1), 5);
    runner.SetUp();
    Host& host = runner.GetHost();
    for (int u : SideUnits(1)) GameManagerCS::Units[u].TrnAct = true;
    AutoPlay(host);
    // Ending the turn shows as the side's remaining points dropping to zero.
    EXPECT_EQ(GameManagerCS::GameStats.CurCmndPts[1], 0);
    EXPECT_TRUE(host.Game().plrPulsePending);
    EXPECT_NEAR(SecondsToNextPulse(host), 1.0 / 60, 0.5 / 60);
}

TEST(AutoPlayer, TakingTheObjectiveOrLeavingKeepsThePulseForTheNextCommand) {
    struct Case {
        int mission;
        int cell;  // where the first US unit is put; -1: next to the objective
        int status, cap, points;
    };
    // In mission 5 the unit takes the objective from beside it, stays in play and earns 50 points.
    // In mission 2 it leaves from cell 18, which gives status -1 and 10 points and leaves the
    // objective untouched.
    for (const Case& c : {Case{5, -1, 1, 1, 50}, Case{2, 18, -1, -1, 10}}) {
        BattleRunner runner(Mission(c.mission), 60 + c.mission);
        runner.SetUp();
        Host& host = runner.GetHost();
        auto& gs = GameManagerCS::GameStats;
        ClearSide(host, 2);  // nobody guards the objective, and nobody is left to fight or chase
        const int taker = SideUnits(1).front();
        int cell = c.cell;
        if (cell < 0) {
            std::vector<int> adj;
            MapFunctions::GetAdjHexes(gs.VicObj.Hex, adj);
            // Takes the first neighbour that is on the map and unoccupied.
            for (int h : adj)
                if (h >= 0 && GameManagerCS::Map[h].Unit == -1 && cell < 0) cell = h;
        }
        ASSERT_GE(cell, 0);
        test::MoveUnitTo(taker, cell);
        // Read after side 2 was cleared, so points those eliminations may have brought do not
        // count.
        const int before = gs.VictoryPts[1];
        AutoPlay(host);
        EXPECT_EQ(GameManagerCS::Units[taker].Status, c.status) << "mission " << c.mission;
        EXPECT_EQ(gs.VicObj.Cap, c.cap) << "mission " << c.mission;
        EXPECT_EQ(gs.VictoryPts[1] - before, c.points) << "mission " << c.mission;
        // With no enemy left the player has nothing else to do: the same call ends the turn.
        EXPECT_EQ(gs.CurCmndPts[1], 0) << "mission " << c.mission;
        EXPECT_TRUE(host.Game().plrPulsePending) << "mission " << c.mission;
    }
}

TEST(AutoPlayer, AnEmptyRifleIsReloadedInPlaceBeforeAnyoneMoves) {
    BattleRunner runner(Mission(0), 21);
    runner.SetUp();
    Host& host = runner.GetHost();
    const std::vector<int> us = SideUnits(1);
    std::vector<int> cells;
    for (int u : us) cells.push_back(GameManagerCS::Units[u].Cell);
    // The fourth unit is emptied, not the first, in the same seeded battle where the first unit
    // would otherwise move. That shows reloading comes before moving whatever the unit order.
    UnitType& empty = GameManagerCS::Units[us[3]];
    empty.Ammo = 0;
    AutoPlay(host);
    EXPECT_EQ(empty.Ammo, empty.AmmoMax);
    EXPECT_TRUE(empty.TrnAct);
    for (size_t k = 0; k < us.size(); ++k) EXPECT_EQ(GameManagerCS::Units[us[k]].Cell, cells[k]) << us[k];
    // A reload hands over on the next frame, unlike the 1.5 seconds after a move.
    EXPECT_NEAR(SecondsToNextPulse(host), 1.0 / 60, 0.5 / 60);
}

}  // namespace tf::sim
