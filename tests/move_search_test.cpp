/*
 * Checks the search that marks where a unit may go. GetAllMoves clears the old marks, spreads out
 * from the unit's hex and leaves its findings on the map: canMoveTo for the hexes on offer, and
 * visited, visitedFrom and costFrom for the way there. It returns the number of hexes on offer or
 * a negative code. The tests set up terrain, units or zones of control and then read those fields.
 * The search spends no points, so it can be run again on the same unit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "opponent_ground.h"

namespace tf {
namespace {

using namespace opponent;

std::vector<int> Reachable() {
    std::vector<int> out;
    for (int c = 0; c < static_cast<int>(GameManagerCS::Map.size()); ++c)
        if (GameManagerCS::Map[c].canMoveTo) out.push_back(c);
    return out;
}

TEST(MoveSearch, UnitsThatCannotMoveGetACodeAndNoMarks) {
    struct Case {
        const char* name;
        int status;
        bool trnAct;
        int mvp, expect;
    };
    const Case cases[] = {
        {"eliminated", 0, false, 5, -1},
        {"left the map", -1, false, 5, -1},
        {"pinned", 3, false, 5, -2},
        {"acted", 1, true, 5, -3},
        {"no movement allowance", 1, false, 0, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(2, CellAt(8, 10));
        f.Unit(us).Status = c.status;
        f.Unit(us).TrnAct = c.trnAct;
        f.Unit(us).MVP = c.mvp;
        // Stale marks cover the whole map, so a search that refuses the unit must still clear them
        // before it returns its code.
        for (MapType& m : GameManagerCS::Map) m.canMoveTo = true;
        EXPECT_EQ(f.AI().GetAllMoves(us, 0, 0), c.expect);
        EXPECT_FALSE(f.AnyMoveMarks());
    }
}

TEST(MoveSearch, AHexKeepsTheCostOfTheFirstPathThatReachesIt) {
    // From the start two hexes lead on to one more and then to dense jungle; the first of them
    // is searched first. Costs are for a rifleman with 5 points.
    const int start = CellAt(5, 10), first = CellAt(4, 10), second = CellAt(4, 11);
    const int joint = CellAt(3, 11), beyond = CellAt(2, 11);
    struct Case {
        const char* name;
        int firstType, secondType;
        int jointCost;
        bool beyondReached;
    };
    // Clear ground costs 1, grass 2 and the dense jungle 3. Through grass the joint hex costs 2 +
    // 1 = 3, and the jungle would then need 6 of the 5 points. The way through the second hex, 1 +
    // 1 = 2, is found later and doesn't lower the cost. With the clear hex first the joint costs
    // 2, and 2 + 3 = 5 just fits.
    const Case cases[] = {
        {"dear path found first", Grasses, Clear, 3, false},
        {"cheap path found first", Clear, Grasses, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(2, start);
        ASSERT_EQ(f.Unit(us).MVC, 5);
        f.OpenOnly({start, first, second, joint, beyond});
        f.Hex(first).Type = c.firstType;
        f.Hex(second).Type = c.secondType;
        f.Hex(beyond).Type = Jungle;
        f.Hex(beyond).Jungle = 1;
        const int found = f.AI().GetAllMoves(us, 0, 0);
        EXPECT_EQ(f.Hex(joint).costFrom, c.jointCost);
        EXPECT_EQ(f.Hex(joint).visitedFrom, first);
        EXPECT_EQ(f.Hex(joint).visited, 1);  // north-east of the first hex
        EXPECT_EQ(f.Hex(beyond).canMoveTo, c.beyondReached);
        // The first, second and joint hexes make 3, and the jungle makes 4; the start isn't
        // counted.
        EXPECT_EQ(found, c.beyondReached ? 4 : 3);
        EXPECT_FALSE(f.Hex(start).canMoveTo);
    }
}

TEST(MoveSearch, FriendsArePassedThroughAtAPointMoreEnemiesBlock) {
    // A corridor east along row 8; its hexes are neighbours in turn.
    const std::vector<int> row{CellAt(8, 10), CellAt(8, 11), CellAt(8, 12), CellAt(8, 13), CellAt(8, 14)};
    for (int side : {2, 1}) {
        SCOPED_TRACE(side == 2 ? "friend in the way" : "enemy in the way");
        Field f;
        const int us = f.Soldier(2, row[0]);
        f.Soldier(side, row[1]);
        f.OpenOnly(row);
        const int found = f.AI().GetAllMoves(us, 0, 0);
        if (side == 1) {
            EXPECT_EQ(found, 0);
            EXPECT_EQ(f.Hex(row[1]).visited, -1);
            continue;
        }
        // The friend's hex costs 1 + 1 = 2 and may be crossed but not stopped on. That leaves
        // three of the four hexes on offer, the last of them using up the 5 points.
        EXPECT_EQ(found, 3);
        EXPECT_FALSE(f.Hex(row[1]).canMoveTo);
        EXPECT_EQ(f.Hex(row[1]).costFrom, 2);
        EXPECT_EQ(f.Hex(row[2]).costFrom, 3);
        EXPECT_EQ(f.Hex(row[4]).costFrom, 5);
        EXPECT_EQ(Reachable(), (std::vector<int>{row[2], row[3], row[4]}));
        // Stepping back onto the start hex is searched but never offered.
        EXPECT_EQ(f.Hex(row[0]).visitedFrom, row[1]);
        EXPECT_FALSE(f.Hex(row[0]).canMoveTo);
    }
}

TEST(MoveSearch, FromAStreamOnlyOneHexAway) {
    Field f;
    const int start = CellAt(8, 10);
    const int us = f.Soldier(2, start);
    f.Unit(us).MVC = 3;
    f.Hex(start).Type = Stream;
    std::vector<int> ring;
    MapFunctions::GetAdjHexes(start, ring);
    f.Hex(ring[0]).Type = Stream;  // 4 points: more than the unit has
    f.Hex(ring[3]).Type = Jungle;
    f.Hex(ring[3]).Jungle = 1;  // 3 points: just affordable
    // A step out of a stream takes the whole allowance, here 3, so the search ends at the ring.
    // Five of the six neighbours are on offer; the sixth is the stream at ring[0].
    EXPECT_EQ(f.AI().GetAllMoves(us, 0, 0), 5);
    for (int c = 0; c < static_cast<int>(GameManagerCS::Map.size()); ++c) {
        if (!f.Hex(c).canMoveTo) continue;
        EXPECT_EQ(MapFunctions::HexDist(start, c), 1) << c;
        EXPECT_EQ(f.Hex(c).costFrom, 3) << c;
    }
    EXPECT_FALSE(f.Hex(ring[0]).canMoveTo);

    f.Hex(start).Type = Clear;
    // More than six hexes means that the search now goes beyond the ring.
    EXPECT_GT(f.AI().GetAllMoves(us, 0, 0), 6);
}

TEST(MoveSearch, APanickedUnitOnlyFallsBack) {
    Field f;
    const int us = f.Soldier(2, CellAt(8, 10));
    const int enemy = f.Soldier(1, CellAt(8, 14));
    const int away = MapFunctions::UnitDist(us, enemy);

    EXPECT_TRUE(f.AI().GetAllMoves(us, 0, 0) > 0 && f.Hex(CellAt(8, 11)).canMoveTo);

    f.Unit(us).Status = 2;
    EXPECT_GT(f.AI().GetAllMoves(us, 0, 0), 0);
    // The start is skipped because it lies at the starting distance of 4, not beyond it. The test
    // reads visited rather than canMoveTo, so hexes merely passed through must lead away from the
    // enemy too.
    for (int c = 0; c < static_cast<int>(GameManagerCS::Map.size()); ++c) {
        if (f.Hex(c).visited < 0 || c == f.Unit(us).Cell) continue;
        EXPECT_GT(MapFunctions::HexDist(c, f.Unit(enemy).Cell), away) << c;
    }
    EXPECT_EQ(f.Hex(CellAt(8, 11)).visited, -1);
    EXPECT_EQ(f.rng->Remaining(), 0u);
}

TEST(MoveSearch, APanickedUnitWithNoEnemyLeftMovesFreely) {
    Field f;
    const int us = f.Soldier(2, CellAt(8, 10));
    const int gone = f.Soldier(1, CellAt(8, 12));
    f.Unit(gone).Status = 0;
    f.Hex(CellAt(8, 12)).Unit = -1;
    const int ready = f.AI().GetAllMoves(us, 0, 0);
    const std::vector<int> readyReach = Reachable();
    // With no enemy in play there is nothing to fall back from, so the count and the hexes must
    // equal those of the ready unit.
    f.Unit(us).Status = 2;
    EXPECT_EQ(f.AI().GetAllMoves(us, 0, 0), ready);
    EXPECT_EQ(Reachable(), readyReach);
}

TEST(MoveSearch, EnteringTheEnemysZoneOfControlEndsTheMove) {
    const std::vector<int> row{CellAt(8, 10), CellAt(8, 11), CellAt(8, 12), CellAt(8, 13)};
    for (int zocSide : {1, 2}) {
        SCOPED_TRACE(zocSide);
        Field f;
        const int us = f.Soldier(2, row[0]);
        f.OpenOnly(row);
        f.Hex(row[1]).ZOC[zocSide] = 1;
        f.AI().GetAllMoves(us, 0, 0);
        const bool enemyZone = zocSide == 1;
        EXPECT_TRUE(f.Hex(row[1]).canMoveTo);
        // Entering the enemy's zone is charged the whole allowance, 5 instead of 1, which leaves
        // nothing for row[2]. ZOC is indexed by side, so the entry for the unit's own side changes
        // nothing.
        EXPECT_EQ(f.Hex(row[1]).costFrom, enemyZone ? f.Unit(us).MVC : 1);
        EXPECT_EQ(f.Hex(row[2]).canMoveTo, !enemyZone);
    }
}

}  // namespace
}  // namespace tf
