/*
 * Checks how a computer unit chooses the hex it moves to. AI_MveToGoal takes a unit, a goal hex
 * and a posture, and returns the unit's new cell or -1 for no move. AI_Move works out the goal
 * from the posture and returns 1 or 0 for moved or not. The last tests ask the finders of exits
 * and trenches directly. A test sets up a Field, makes its call and reads back where the unit
 * stands, so the results rest on distances and on the order of hex numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent_ground.h"

namespace tf {
namespace {

using namespace opponent;

// Aggression 1 halves the rifle's reach of 4 and aggression 2 goes right up to the enemy; from 6
// hexes away that takes 4 and 5 of the unit's 5 points. An HQ keeps the full 4 at aggression 1 and
// 2 as well, and so does a unit under the unknown value 7.
TEST(MoveToGoal, OrdinaryUnitsKeepTheirStandOffByAggression) {
    struct Case {
        int aggression;
        bool hq;
        int keepsAway;
    };
    // An AK-47 reaches 4 hexes; the enemy is 6 hexes east, well within a move of 5.
    const Case cases[] = {{0, false, 4}, {1, false, 2}, {2, false, 1}, {7, false, 4}, {2, true, 4}, {1, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aggression " << c.aggression << " hq " << c.hq);
        Field f;
        const int vc = f.Soldier(2, CellAt(8, 10));
        const int us = f.Soldier(1, CellAt(8, 16));
        f.Unit(vc).IsHQ = c.hq;
        f.Stats().Aggression = c.aggression;
        const int moved = f.AI().AI_MveToGoal(vc, f.Unit(us).Cell, "ATK");
        EXPECT_EQ(moved, f.Unit(vc).Cell);
        EXPECT_EQ(MapFunctions::UnitDist(vc, us), c.keepsAway);
        EXPECT_TRUE(f.Unit(vc).TrnAct);
        EXPECT_EQ(f.rng->Remaining(), 0u);
    }
}

TEST(MoveToGoal, TheFirstHexInHexOrderWinsAmongEquals) {
    Field f;
    const int vc = f.Soldier(2, CellAt(8, 10));
    f.Stats().Aggression = 2;
    // Beside the goal, (7,15) comes first in hex order and lies within the unit's 5 points.
    ASSERT_EQ(MapFunctions::HexDist(CellAt(8, 10), CellAt(7, 15)), 5);
    // (7,15) is hex 239 and (8,15), just as near the goal, is 271, so the lower number stands.
    EXPECT_EQ(f.AI().AI_MveToGoal(vc, CellAt(8, 16), "HLD"), CellAt(7, 15));
}

TEST(MoveToGoal, AttackersShunTrailsNearTheEnemyButMaySidestepOntoThem) {
    // Two hexes from the enemy; one step east is a hex nearer, one step south keeps the distance.
    const int start = CellAt(8, 10), nearer = CellAt(8, 11), aside = CellAt(9, 10), enemyHex = CellAt(8, 12);
    struct Case {
        const char* name;
        std::string mde;
        int nearerType;
        int expect;
    };
    // The hex aside is a trail in all three cases, so the first one shows both halves of the rule:
    // the attacker refuses the trail that brings it nearer, yet accepts one at the same distance.
    const Case cases[] = {
        {"attacking, trail nearer", "ATK", Path, aside},
        {"holding, trail nearer", "HLD", Path, nearer},
        {"attacking, open ground nearer", "ATK", Clear, nearer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int vc = f.Soldier(2, start);
        f.Soldier(1, enemyHex);
        // Aggression 2 lets the unit come within one hex, so its stand-off can't be what rules out
        // the nearer hex.
        f.Stats().Aggression = 2;
        f.OpenOnly({start, nearer, aside, enemyHex});
        f.Hex(nearer).Type = c.nearerType;
        f.Hex(aside).Type = Path;
        ASSERT_EQ(MapFunctions::HexDist(aside, enemyHex), 2);
        EXPECT_EQ(f.AI().AI_MveToGoal(vc, enemyHex, c.mde), c.expect);
        EXPECT_EQ(f.Unit(vc).Cell, c.expect);
    }
}

TEST(MoveToGoal, SidestepsOnlyForBetterCover) {
    // The goal lies west; only hexes north and south of the unit are open, as far from it.
    const int start = CellAt(8, 10), north = CellAt(7, 10), south = CellAt(9, 10), goal = CellAt(8, 4);
    struct Case {
        const char* name;
        int northType, southType;
        int expect;
    };
    // North is hex 234 and south is 298, so north comes first. South wins only where its cover is
    // better; a tie leaves north in place.
    const Case cases[] = {
        {"equal cover: the first", Clear, Clear, north},
        {"more cover further on", Clear, Grasses, south},
        {"less cover further on", Jungle, Clear, north},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int vc = f.Soldier(2, start);
        f.OpenOnly({start, north, south});
        f.Hex(north).Type = c.northType;
        f.Hex(south).Type = c.southType;
        ASSERT_EQ(MapFunctions::HexDist(north, goal), MapFunctions::HexDist(start, goal));
        ASSERT_EQ(MapFunctions::HexDist(south, goal), MapFunctions::HexDist(start, goal));
        EXPECT_EQ(f.AI().AI_MveToGoal(vc, goal, "HLD"), c.expect);
    }
}

// A refused move leaves the unit unacted and in place, so the same unit can be tried three times:
// with only a hex that leads away, with no open neighbour, and with open neighbours but a goal of
// -1.
TEST(MoveToGoal, NoMoveWhenNothingGetsCloser) {
    Field f;
    const int start = CellAt(8, 10);
    const int vc = f.Soldier(2, start);
    f.OpenOnly({start, CellAt(8, 9)});
    EXPECT_EQ(f.AI().AI_MveToGoal(vc, CellAt(8, 14), "ATK"), -1);
    EXPECT_EQ(f.Unit(vc).Cell, start);
    EXPECT_FALSE(f.Unit(vc).TrnAct);
    f.OpenOnly({start});
    EXPECT_EQ(f.AI().AI_MveToGoal(vc, CellAt(8, 14), "ATK"), -1);
    f.OpenOnly({start, CellAt(8, 9), CellAt(8, 11)});
    EXPECT_EQ(f.AI().AI_MveToGoal(vc, -1, "ATK"), -1);
    EXPECT_EQ(f.Unit(vc).Cell, start);
}

// One computer unit in mid-map with a long reach, and a goal for every posture in a different place.
struct Postures {
    Field f;
    int vc, enemy, hq;
    static constexpr int kTrench = 8 * 32 + 28;
    static constexpr int kObjective = 2 * 32 + 24;
    Postures() {
        vc = f.Soldier(2, CellAt(8, 16));
        enemy = f.Soldier(1, CellAt(8, 2));  // 14 away: out of sight
        hq = f.Soldier(2, CellAt(14, 26));
        f.Unit(hq).IsHQ = true;
        // With 40 points the goals below lie within a single move, so the hex where the unit stops
        // shows which goal it took. The usual 5 would leave it far short of an enemy 14 hexes off.
        f.Unit(vc).MVC = 40;
        f.Unit(vc).canMove = true;
        f.Hex(kTrench).IP = 2;
        f.Stats().VicObj.Hex = kObjective;
        f.Stats().VicObj.Typ = 3;
    }
};

TEST(AIMove, EachPostureHeadsForItsOwnGoal) {
    struct Case {
        std::string mde;
        int goal;      // where the unit should end up near
        int distance;  // how near
    };
    // Distance 0 means that the unit entered the goal hex itself. It can't do so beside its HQ,
    // whose hex is occupied, so 1 is the nearest there. Exit 18 is row 0, column 18; exit 561 is
    // row 17, column 17.
    const Case cases[] = {
        {"ATK", CellAt(8, 2), 4},           // the enemy, at weapon range
        {"ESC", 18, 0},                     // its own side's nearest exit, north
        {"ADV", 561, 0},                    // the platoon's nearest exit, south
        {"DEF", Postures::kTrench, 0},      // an empty trench of its own side
        {"HLD", CellAt(14, 26), 1},         // beside its HQ, being out of command
        {"AVO", Postures::kObjective, 0},   // the objective, nobody near it
        {"AVM", Postures::kObjective, 0},
        {"RCN", 303, 0},                    // nobody in sight: the centre of the map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mde);
        Postures p;
        p.f.Unit(p.vc).InCmnd = c.mde != "HLD";
        EXPECT_EQ(p.f.AI().AI_Move(p.vc, c.mde), 1);
        EXPECT_EQ(MapFunctions::HexDist(p.f.Unit(p.vc).Cell, c.goal), c.distance);
        EXPECT_EQ(p.f.rng->Remaining(), 0u);
    }
}

TEST(AIMove, StaysPutWithoutAGoal) {
    struct Case {
        const char* name;
        std::string mde;
        void (*setUp)(Postures&);
    };
    // DEF stays put for two different reasons: the unit already stands in a trench of its own
    // side, or the one trench on the map is taken by a friend.
    const Case cases[] = {
        {"no move open", "ATK", [](Postures& p) { p.f.Unit(p.vc).canMove = false; }},
        {"holding in command", "HLD", [](Postures& p) { p.f.Unit(p.vc).InCmnd = true; }},
        {"holding without an HQ", "HLD",
         [](Postures& p) {
             p.f.Unit(p.vc).InCmnd = false;
             p.f.Unit(p.hq).Status = 0;
         }},
        {"defending a dug-in hex", "DEF", [](Postures& p) { p.f.Hex(CellAt(8, 16)).IP = 2; }},
        {"defending with no empty trench", "DEF", [](Postures& p) { p.f.Soldier(2, Postures::kTrench); }},
        {"attacking with no enemy left", "ATK", [](Postures& p) { p.f.Unit(p.enemy).Status = 0; }},
        {"no such posture", "XYZ", [](Postures&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Postures p;
        c.setUp(p);
        EXPECT_EQ(p.f.AI().AI_Move(p.vc, c.mde), 0);
        EXPECT_EQ(p.f.Unit(p.vc).Cell, CellAt(8, 16));
        EXPECT_FALSE(p.f.Unit(p.vc).TrnAct);
    }
}

// The fixture's other enemy is 14 hexes off and unseen. With one in sight the scout heads for it
// rather than for the centre of the map, and stops at weapon range, 4.
TEST(AIMove, ScoutsCloseOnAnEnemyInSight) {
    Postures p;
    const int seen = p.f.Soldier(1, CellAt(8, 8));  // 8 away over open ground
    EXPECT_EQ(p.f.AI().AI_Move(p.vc, "RCN"), 1);
    EXPECT_EQ(MapFunctions::UnitDist(p.vc, seen), 4);
}

TEST(AIMove, NearTheHelicopterAUnitWaitsUnlessThePlatoonComesClose) {
    // The objective 3 hexes west of the unit; the nearest US unit 6 or 5 hexes beyond it.
    struct Case {
        int usDistance;
        int moved;
    };
    for (const Case& c : {Case{6, 0}, Case{5, 1}}) {
        SCOPED_TRACE(c.usDistance);
        Postures p;
        // With the enemy 6 hexes beyond the objective, at column 7, the unit at column 16 waits.
        // With it 5 beyond, at column 8, the unit advances until 4 hexes separate them.
        const int obj = CellAt(8, 13);
        p.f.Stats().VicObj.Hex = obj;
        // The unit and the map both record a position, so moving a placed unit by hand takes three
        // writes: its cell, the old hex emptied and the new one filled.
        p.f.Unit(p.enemy).Cell = CellAt(8, 13 - c.usDistance);
        p.f.Hex(CellAt(8, 2)).Unit = -1;
        p.f.Hex(p.f.Unit(p.enemy).Cell).Unit = p.enemy;
        const int before = MapFunctions::UnitDist(p.vc, p.enemy);
        EXPECT_EQ(p.f.AI().AI_Move(p.vc, "AVM"), c.moved);
        if (c.moved) EXPECT_EQ(MapFunctions::UnitDist(p.vc, p.enemy), 4) << before;
    }
}

TEST(AIMove, AGuardOfTheObjectiveGoesForItsTarget) {
    Postures p;
    // US units close on the objective: the unit takes the nearest as its target.
    const int near = p.f.Soldier(1, Postures::kObjective + 2);
    EXPECT_EQ(p.f.AI().AI_Move(p.vc, "AVO"), 1);
    EXPECT_EQ(p.f.Unit(p.vc).curTrg, near);
    EXPECT_EQ(MapFunctions::UnitDist(p.vc, near), 4);
}

TEST(AIMove, ADecoyLooksForTheEnemyWhateverItsOrders) {
    struct Case {
        std::string mde;
        bool enemyLeft;
        int goal, distance;
    };
    // While an enemy is left the decoy goes up beside it under DEF, HLD and ESC alike, and 1 is as
    // near as an occupied hex allows. Only with the enemy gone do DEF and HLD return to their own
    // goals.
    const Case cases[] = {
        {"DEF", true, CellAt(8, 2), 1},
        {"DEF", false, Postures::kTrench, 0},
        {"HLD", true, CellAt(8, 2), 1},
        {"HLD", false, CellAt(14, 26), 1},
        {"ESC", true, CellAt(8, 2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mde << " enemy " << c.enemyLeft);
        Postures p;
        p.f.Unit(p.vc).Wpn = 0;  // a decoy has no weapon to keep the enemy at range
        p.f.Unit(p.vc).InCmnd = false;
        if (!c.enemyLeft) p.f.Unit(p.enemy).Status = 0;
        EXPECT_EQ(p.f.AI().AI_Move(p.vc, c.mde), 1);
        EXPECT_EQ(MapFunctions::HexDist(p.f.Unit(p.vc).Cell, c.goal), c.distance);
    }
}

TEST(MoveGoals, TheNearestExitWinsAndATieGoesToADraw) {
    struct Case {
        int side, cell, draw;
        int expect, dist;
    };
    // In the first two rows exits 2 and 18 are both 8 hexes away: a draw of 5 keeps the first and
    // 6 takes the later one. A draw of -1 marks a row without a tie, for which nothing is
    // scripted.
    const Case cases[] = {
        {2, CellAt(0, 10), 5, 2, 8},   {2, CellAt(0, 10), 6, 18, 8},  {2, CellAt(3, 26), -1, 28, 4},
        {1, CellAt(17, 12), 5, 551, 5}, {1, CellAt(17, 12), 9, 561, 5}, {1, CellAt(15, 27), -1, 571, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " cell " << c.cell << " draw " << c.draw);
        Field f;
        const int us = f.Soldier(c.side, c.cell);
        if (c.draw >= 0) f.Script({static_cast<double>(c.draw)});
        int dst = 0;
        EXPECT_EQ(f.AI().GetClosestEscHex(us, dst), c.expect);
        EXPECT_EQ(dst, c.dist);
        EXPECT_EQ(f.rng->Remaining(), 0u);
    }
}

TEST(MoveGoals, TheAdvanceMakesForThePlatoonsExits) {
    Field f;
    const int vc = f.Soldier(2, CellAt(15, 27));
    int dst = 0;
    EXPECT_EQ(f.AI().GetAdvGoalHex(vc, dst), 571);
    EXPECT_EQ(dst, 2);
    // An AdvHexDx of 0 fixes the goal on exit 551 although 571 is only 2 hexes away, and the
    // distance given back is that of the fixed goal.
    f.Stats().VicObj.AdvHexDx = 0;
    EXPECT_EQ(f.AI().GetAdvGoalHex(vc, dst), 551);
    EXPECT_EQ(dst, MapFunctions::HexDist(CellAt(15, 27), 551));
}

TEST(MoveGoals, TheNearestTrenchOfTheUnitsOwnSide) {
    Field f;
    const int vc = f.Soldier(2, CellAt(8, 10));
    // A value that is no distance. It still stands at the end, which shows that the finder doesn't
    // write to this argument.
    int unused = -7;
    EXPECT_EQ(f.AI().GetClosestTrenchIP(vc, true, unused), -1);
    f.Hex(CellAt(8, 11)).IP = 1;  // the platoon's
    f.Hex(CellAt(8, 12)).IP = 4;  // a barricade
    f.Hex(CellAt(8, 14)).IP = 2;
    f.Hex(CellAt(8, 6)).IP = 2;
    // Columns 11 and 12 are nearer but hold the wrong kind of position. Columns 6 and 14 are both
    // 4 hexes off, and the lower hex number wins.
    EXPECT_EQ(f.AI().GetClosestTrenchIP(vc, true, unused), CellAt(8, 6));
    f.Soldier(2, CellAt(8, 6));
    // Passing true asks for an empty trench, so the occupied one at column 6 is skipped; false
    // accepts it again.
    EXPECT_EQ(f.AI().GetClosestTrenchIP(vc, true, unused), CellAt(8, 14));
    EXPECT_EQ(f.AI().GetClosestTrenchIP(vc, false, unused), CellAt(8, 6));
    EXPECT_EQ(unused, -7);
}

}  // namespace
}  // namespace tf
