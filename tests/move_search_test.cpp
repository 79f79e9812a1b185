/*
 * Runs the AI's movement search on small hand-shaped maps and reads back the marks it leaves on
 * the hexes: direction entered, previous hex, cost so far and whether the unit may stop there.
 * Each test or case builds a fresh Field, places soldiers, shapes the terrain, and only then calls
 * GetAllMoves, whose return value is the number of hexes offered or a negative refusal code. The
 * map and the roster are shared state, so a second search in the same test sees the changes made
 * since the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "opponent_ground.h"

namespace tf {
namespace {

using namespace opponent;

// Every hex barricaded except the ones listed: the search can only walk the open ones.
void OpenOnly(const std::vector<int>& cells) {
    // The start hex belongs in the list too, or it stays barricaded. Only IP is touched, so
    // terrain may be set before or after this call.
    for (MapType& m : Map()) m.IP = 3;
    for (int c : cells) Map()[c].IP = -1;
}

// The result is in rising cell order, so an expected list must be written in that order as well.
std::vector<int> Reachable() {
    std::vector<int> out;
    for (int c = 0; c < static_cast<int>(Map().size()); ++c)
        if (Map()[c].canMoveTo) out.push_back(c);
    return out;
}

// A hex counts as unmarked only when all three numbers are -1 and the flag is off.
bool AnyMarked() {
    for (const MapType& m : Map())
        if (m.visited != -1 || m.visitedFrom != -1 || m.costFrom != -1 || m.canMoveTo) return true;
    return false;
}

TEST(MoveSearch, UnitsThatCannotMoveGetACodeAndNoMarks) {
    struct Case {
        const char* name;
        int status;
        bool trnAct;
        int mvp, expect;
    };
    // The codes tell the refusals apart: -1 for a unit out of play, -2 for a pinned one, and -3
    // for a ready unit that has acted or has no allowance.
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
        Units()[us].Status = c.status;
        Units()[us].TrnAct = c.trnAct;
        Units()[us].MVP = c.mvp;
        // Stale flags are planted on every hex, so the check below proves that a refused search
        // still wipes the old marks.
        for (MapType& m : Map()) m.canMoveTo = true;
        EXPECT_EQ(f.AI().GetAllMoves(us, 0, 0), c.expect);
        EXPECT_FALSE(AnyMarked());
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
    // With grass first the joint costs 2 + 1 = 3, and the jungle's 3 more makes 6, over the 5
    // points. With clear ground first it costs 1 + 1 = 2, and 2 + 3 = 5 just fits. The cheaper
    // second path in the first case must not lower the joint's cost.
    const Case cases[] = {
        {"dear path found first", Grasses, Clear, 3, false},
        {"cheap path found first", Clear, Grasses, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(2, start);
        ASSERT_EQ(Units()[us].MVC, 5);
        OpenOnly({start, first, second, joint, beyond});
        Map()[first].Type = c.firstType;
        Map()[second].Type = c.secondType;
        Map()[beyond].Type = Jungle;
        Map()[beyond].Jungle = 1;
        const int found = f.AI().GetAllMoves(us, 0, 0);
        EXPECT_EQ(Map()[joint].costFrom, c.jointCost);
        EXPECT_EQ(Map()[joint].visitedFrom, first);
        EXPECT_EQ(Map()[joint].visited, 1);  // north-east of the first hex
        EXPECT_EQ(Map()[beyond].canMoveTo, c.beyondReached);
        // The count takes in both side hexes and the joint, plus the jungle when reached, but not
        // the start.
        EXPECT_EQ(found, c.beyondReached ? 4 : 3);
        EXPECT_FALSE(Map()[start].canMoveTo);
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
        OpenOnly(row);
        const int found = f.AI().GetAllMoves(us, 0, 0);
        if (side == 1) {
            // The enemy stands on the only open way out, so nothing behind it can be found either.
            EXPECT_EQ(found, 0);
            EXPECT_EQ(Map()[row[1]].visited, -1);
            continue;
        }
        // The friend's hex costs 1 + 1 = 2, and the three after it cost 3, 4 and 5, which uses up
        // the allowance. The friend's hex is crossed but is no place to stop, so three hexes are
        // offered.
        EXPECT_EQ(found, 3);
        EXPECT_FALSE(Map()[row[1]].canMoveTo);
        EXPECT_EQ(Map()[row[1]].costFrom, 2);
        EXPECT_EQ(Map()[row[2]].costFrom, 3);
        EXPECT_EQ(Map()[row[4]].costFrom, 5);
        EXPECT_EQ(Reachable(), (std::vector<int>{row[2], row[3], row[4]}));
        // Stepping back onto the start hex is searched but never offered.
        EXPECT_EQ(Map()[row[0]].visitedFrom, row[1]);
        EXPECT_FALSE(Map()[row[0]].canMoveTo);
    }
}

TEST(MoveSearch, FromAStreamOnlyOneHexAway) {
    Field f;
    const int start = CellAt(8, 10);
    const int us = f.Soldier(2, start);
    Units()[us].MVC = 3;
    Map()[start].Type = Stream;
    std::vector<int> ring;
    MapFunctions::GetAdjHexes(start, ring);
    Map()[ring[0]].Type = Stream;  // 4 points: more than the unit has
    Map()[ring[3]].Type = Jungle;
    Map()[ring[3]].Jungle = 1;  // 3 points: just affordable
    // Of the six neighbours only the stream is too dear. The others cost the whole 3 points, even
    // clear ones, so no second step is left.
    EXPECT_EQ(f.AI().GetAllMoves(us, 0, 0), 5);
    for (int c = 0; c < static_cast<int>(Map().size()); ++c) {
        if (!Map()[c].canMoveTo) continue;
        EXPECT_EQ(MapFunctions::HexDist(start, c), 1) << c;
        EXPECT_EQ(Map()[c].costFrom, 3) << c;
    }
    EXPECT_FALSE(Map()[ring[0]].canMoveTo);

    // The same 3 points from clear ground must reach beyond the first ring, which shows that the
    // stream start caused the limit.
    Map()[start].Type = Clear;
    EXPECT_GT(f.AI().GetAllMoves(us, 0, 0), 6);
}

TEST(MoveSearch, APanickedUnitOnlyFallsBack) {
    Field f;
    const int us = f.Soldier(2, CellAt(8, 10));
    const int enemy = f.Soldier(1, CellAt(8, 14));
    const int away = MapFunctions::UnitDist(us, enemy);

    // While ready, the unit may step towards the enemy, so the later refusal of this hex comes
    // from the panic alone.
    EXPECT_TRUE(f.AI().GetAllMoves(us, 0, 0) > 0 && Map()[CellAt(8, 11)].canMoveTo);

    Units()[us].Status = 2;
    EXPECT_GT(f.AI().GetAllMoves(us, 0, 0), 0);
    for (int c = 0; c < static_cast<int>(Map().size()); ++c) {
        if (Map()[c].visited < 0 || c == Units()[us].Cell) continue;
        // The distance must grow: a hex as far from the enemy as the start is not good enough.
        EXPECT_GT(MapFunctions::HexDist(c, Units()[enemy].Cell), away) << c;
    }
    EXPECT_EQ(Map()[CellAt(8, 11)].visited, -1);
    EXPECT_EQ(f.rng->Remaining(), 0u);
}

TEST(MoveSearch, APanickedUnitWithNoEnemyLeftMovesFreely) {
    Field f;
    const int us = f.Soldier(2, CellAt(8, 10));
    const int gone = f.Soldier(1, CellAt(8, 12));
    Units()[gone].Status = 0;
    // The hex is emptied by hand because changing the status alone would leave the dead unit
    // recorded on it.
    Map()[CellAt(8, 12)].Unit = -1;
    const int ready = f.AI().GetAllMoves(us, 0, 0);
    const std::vector<int> readyReach = Reachable();
    Units()[us].Status = 2;
    EXPECT_EQ(f.AI().GetAllMoves(us, 0, 0), ready);
    EXPECT_EQ(Reachable(), readyReach);
}

TEST(MoveSearch, EnteringTheEnemysZoneOfControlEndsTheMove) {
    const std::vector<int> row{CellAt(8, 10), CellAt(8, 11), CellAt(8, 12), CellAt(8, 13)};
    for (int zocSide : {1, 2}) {
        SCOPED_TRACE(zocSide);
        Field f;
        const int us = f.Soldier(2, row[0]);
        OpenOnly(row);
        Map()[row[1]].ZOC[zocSide] = 1;
        f.AI().GetAllMoves(us, 0, 0);
        const bool enemyZone = zocSide == 1;
        EXPECT_TRUE(Map()[row[1]].canMoveTo);
        // Entering the enemy's zone takes the full allowance whatever the ground costs. The unit
        // may stop there but cannot go on, while its own side's zone costs the usual 1.
        EXPECT_EQ(Map()[row[1]].costFrom, enemyZone ? Units()[us].MVC : 1);
        EXPECT_EQ(Map()[row[2]].canMoveTo, !enemyZone);
    }
}

}  // namespace
}  // namespace tf
