/*
 * Checks the arithmetic of a hex map kept as 18 rows of 32 cells, where a cell is row * 32 +
 * column. TrueDist and ExpectedAtRange work out answers by a separate route, and the sweeps over
 * the map hold MapFunctions against them, while fixed cases pin down slot order, walk routes and
 * leader hexes. Tests that need terrain, units or chosen draws build a test::Ground first, as the
 * map is static state shared by the whole program. Scripted draws take the place of chance, so a
 * draw one past the end shows how many cells were in the running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "support/ground.h"
#include "tanglefire.h"

namespace tf {
namespace {

// 18 rows of 32 columns, so the cells on the map run from 0 to 575.
constexpr int kCells = 576;

// Distance worked out from cube coordinates, independently of the walk: odd columns sit half a
// hex south, rows grow southward.
int TrueDist(int a, int b) {
    auto cube = [](int cell, int& x, int& z) {
        const int r = cell / 32, c = cell % 32;
        x = c;
        // Taking off half the even part of the column straightens the zigzag of the columns, so
        // that one hex step changes two of the three cube coordinates by one. Cell 33 (row 1,
        // column 1) becomes x 1, z 1, and cell 100 (row 3, column 4) becomes x 4, z 3 - 2 = 1.
        z = r - (c - (c & 1)) / 2;
    };
    int ax, az, bx, bz;
    cube(a, ax, az);
    cube(b, bx, bz);
    const int dx = ax - bx, dz = az - bz, dy = -dx - dz;
    // The three differences sum to zero, so the largest is the number of steps. From 33 to 100
    // they are -3, 3 and 0, which gives 3.
    return std::max({std::abs(dx), std::abs(dy), std::abs(dz)});
}

// Callers index the result by slot, so it must hold six entries, with -1 where the map ends.
std::vector<int> Adj(int cell) {
    std::vector<int> out;
    MapFunctions::GetAdjHexes(cell, out);
    return out;
}

// Slots run clockwise: N, NE, SE, S, SW, NW. An odd column finds its side neighbours in its own
// row and the one below, an even column in its own row and the one above: eastward, 33 has 34 and
// 66, but 34 has 3 and 35.
TEST(HexGeometry, NeighbourSlotsOfKnownCells) {
    struct Case {
        int cell;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {0, {-1, -1, 1, 32, -1, -1}},
        {31, {-1, -1, -1, 63, 62, 30}},
        {33, {1, 34, 66, 65, 64, 32}},
        {34, {2, 3, 35, 66, 33, 1}},
        {575, {543, -1, -1, -1, -1, 574}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Adj(c.cell), c.slots) << "cell " << c.cell;
        for (int s = 0; s < 6; ++s) EXPECT_EQ(MapFunctions::GetStep(s, c.cell), c.slots[s]);
    }
}

// Even columns sit half a hex further north, so in row 0 their NE and NW slots leave the map along
// with N. Odd columns there still have side neighbours: cell 31 keeps 30 in its NW slot.
TEST(HexGeometry, RowZeroEvenColumnsHaveNothingNorth) {
    for (int col = 0; col < 32; col += 2) {
        const auto adj = Adj(col);
        EXPECT_EQ(adj[0], -1) << col;
        EXPECT_EQ(adj[1], -1) << col;
        EXPECT_EQ(adj[5], -1) << col;
    }
}

TEST(HexGeometry, SlotsPointInTheirCompassDirection) {
    // Scene offsets of N, NE, SE, S, SW, NW between neighbouring hex centres.
    const float dx[6] = {0, 1.5f, 1.5f, 0, -1.5f, -1.5f};
    // Scene z falls as rows grow southward, so north is positive. A step to the next column shifts
    // z by half a row, 0.85.
    const float dz[6] = {1.7f, 0.85f, -0.85f, -1.7f, -0.85f, 0.85f};
    for (int cell = 0; cell < kCells; ++cell) {
        const auto adj = Adj(cell);
        const Vec3 p = MapFunctions::GetHexPosVec(cell);
        for (int s = 0; s < 6; ++s) {
            if (adj[s] < 0) continue;
            const Vec3 q = MapFunctions::GetHexPosVec(adj[s]);
            EXPECT_NEAR(q.x - p.x, dx[s], 1e-4) << cell << " slot " << s;
            EXPECT_NEAR(q.z - p.z, dz[s], 1e-4) << cell << " slot " << s;
        }
    }
}

// The way back is checked because odd and even columns use different row offsets; a slip in one of
// them would leave a link that works in one direction only.
TEST(HexGeometry, NeighboursAreAtDistanceOneAndMutual) {
    for (int cell = 0; cell < kCells; ++cell) {
        const auto adj = Adj(cell);
        ASSERT_EQ(adj.size(), 6u);
        for (int n : adj) {
            if (n == -1) continue;
            ASSERT_GE(n, 0);
            ASSERT_LT(n, kCells);
            EXPECT_EQ(TrueDist(cell, n), 1) << cell << " -> " << n;
            EXPECT_EQ(MapFunctions::HexDist(cell, n), 1);
            const auto back = Adj(n);
            EXPECT_NE(std::find(back.begin(), back.end(), cell), back.end()) << cell << " <-> " << n;
        }
    }
}

// Slots off the map hold -1 too, so a bare search of cell 0's slots for -1 would find a match, yet
// the answer must be false. Cell 600 would lie in row 18, directly south of 568, and must not
// count by arithmetic alone.
TEST(HexGeometry, AdjacencyRejectsCellsOffTheMap) {
    EXPECT_FALSE(MapFunctions::IsAdjacent(33, -1));
    EXPECT_FALSE(MapFunctions::IsAdjacent(-1, 33));
    EXPECT_FALSE(MapFunctions::IsAdjacent(0, -1));
    EXPECT_FALSE(MapFunctions::IsAdjacent(600, 568));
    EXPECT_TRUE(MapFunctions::IsAdjacent(33, 64));
    EXPECT_FALSE(MapFunctions::IsAdjacent(33, 33));
    EXPECT_EQ(MapFunctions::GetStep(6, 33), -1);
    EXPECT_EQ(MapFunctions::GetStep(-1, 33), -1);
}

// A path leaves out the start and ends with the goal, so its length equals the distance; a walk to
// the same cell gives an empty path and 0.
TEST(HexGeometry, WalkPaths) {
    struct Case {
        int from, to;
        std::vector<int> path;
    };
    const Case cases[] = {
        {432, 144, {400, 368, 336, 304, 272, 240, 208, 176, 144}},
        {33, 100, {66, 67, 100}},
        {100, 33, {67, 66, 33}},
        {160, 163, {161, 162, 163}},
        {77, 77, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> path{999, 998};  // stale content must go
        EXPECT_EQ(MapFunctions::LineDist(c.from, c.to, path), int(c.path.size())) << c.from << "->" << c.to;
        EXPECT_EQ(path, c.path) << c.from << "->" << c.to;
    }
}

// Length alone would not prove a walk, so each step must also join neighbours and the last must be
// the goal. The assertions stop at the first bad pair out of 331,776 and keep path[0] and back()
// from being read on a path of the wrong length.
TEST(HexGeometry, WalkCountIsTheTrueDistanceForEveryPair) {
    std::vector<int> path;
    for (int a = 0; a < kCells; ++a) {
        for (int b = 0; b < kCells; ++b) {
            const int n = MapFunctions::LineDist(a, b, path);
            ASSERT_EQ(n, TrueDist(a, b)) << a << "->" << b;
            ASSERT_EQ(int(path.size()), n);
            if (n == 0) continue;
            ASSERT_EQ(path.back(), b);
            ASSERT_TRUE(MapFunctions::IsAdjacent(a, path[0])) << a << "->" << b;
            for (int i = 1; i < n; ++i) ASSERT_TRUE(MapFunctions::IsAdjacent(path[i - 1], path[i])) << a << "->" << b;
            ASSERT_EQ(MapFunctions::IsAdjacent(a, b), n == 1);
        }
    }
}

TEST(HexGeometry, HexDistIsSymmetricAndZeroOnTheDiagonal) {
    for (int a = 0; a < kCells; ++a) {
        EXPECT_EQ(MapFunctions::HexDist(a, a), 0);
        for (int b = a + 1; b < kCells; ++b) ASSERT_EQ(MapFunctions::HexDist(a, b), MapFunctions::HexDist(b, a));
    }
}

// Failure is told by a distance above 575, more than two cells on the map can be apart. The 5 put
// in beforehand shows that the path is emptied on failure too.
TEST(HexGeometry, WalkFromOrToACellOffTheMapFindsNoPath) {
    std::vector<int> path{5};
    EXPECT_GT(MapFunctions::LineDist(-1, 33, path), 575);
    EXPECT_TRUE(path.empty());
    EXPECT_GT(MapFunctions::HexDist(33, 576), 575);
}

// Units are numbered from 0 in the order they are placed, so 7 names no unit here. Cells 432 and
// 144 share column 16 in rows 13 and 4, hence 9.
TEST(HexGeometry, UnitDistMeasuresBetweenTheUnitsCells) {
    test::Ground g({.terrain = Clear});
    g.Place({.side = 1, .cell = 432});
    g.Place({.side = 2, .cell = 144});
    EXPECT_EQ(MapFunctions::UnitDist(0, 1), 9);
    EXPECT_EQ(MapFunctions::UnitDist(1, 1), 0);
    EXPECT_GT(MapFunctions::UnitDist(0, 7), 575);
}

TEST(HexGeometry, RowColTextAndScenePosition) {
    EXPECT_EQ(MapFunctions::GetHexRowColStr(5), "0005");
    EXPECT_EQ(MapFunctions::GetHexRowColStr(551), "1707");
    EXPECT_EQ(MapFunctions::GetHexRowColStr(575), "1731");
    // Row 1 gives -1.7 and the odd column a further -0.85, so z is -2.55; cell 34 in an even
    // column stays at -1.7.
    const Vec3 odd = MapFunctions::GetHexPosVec(33);
    EXPECT_FLOAT_EQ(odd.x, 1.5f);
    EXPECT_FLOAT_EQ(odd.y, 0.0f);
    EXPECT_FLOAT_EQ(odd.z, -2.55f);
    const Vec3 even = MapFunctions::GetHexPosVec(34);
    EXPECT_FLOAT_EQ(even.x, 3.0f);
    EXPECT_FLOAT_EQ(even.z, -1.7f);
}

TEST(HexGeometry, ExitTrailHexesOnTheSouthAndNorthEdges) {
    test::Ground g;
    // The planted 9 must be overwritten, as entry 0 is expected to be all zeros. The others are
    // columns 7, 17 and 27 of row 17, then columns 2, 18 and 28 of row 0.
    GameManagerCS::MapExitPoints[0][1] = 9;
    MapFunctions::InitMapExitPoints();
    const std::array<std::array<int, 3>, 3> expected{{{0, 0, 0}, {551, 561, 571}, {2, 18, 28}}};
    EXPECT_EQ(GameManagerCS::MapExitPoints, expected);
}

// Range 0 yields the centre itself. A unit standing there removes it from "OPN" but not from
// "ANY", and the earlier contents of out must not survive, even when the centre is off the map.
TEST(HexRanges, RangeZeroAndOpenGround) {
    test::Ground g({.terrain = Clear});
    std::vector<int> out{1, 2, 3};
    MapFunctions::GetCellsWithinRange(200, 0, "ANY", out);
    EXPECT_EQ(out, std::vector<int>{200});
    MapFunctions::GetCellsWithinRange(200, 0, "OPN", out);
    EXPECT_EQ(out, std::vector<int>{200});
    g.Place({.side = 1, .cell = 200});
    MapFunctions::GetCellsWithinRange(200, 0, "OPN", out);
    EXPECT_TRUE(out.empty());
    MapFunctions::GetCellsWithinRange(200, 0, "ANY", out);
    EXPECT_EQ(out, std::vector<int>{200});
    MapFunctions::GetCellsWithinRange(-1, 3, "ANY", out);
    EXPECT_TRUE(out.empty());
}

TEST(HexRanges, AnyRangeIsEveryCellWithinTheTrueDistance) {
    const int centres[] = {0, 300, 575};
    for (int centre : centres) {
        for (int rng = 0; rng <= 5; ++rng) {
            std::vector<int> expected, out;
            for (int d = 0; d < kCells; ++d)
                if (TrueDist(centre, d) <= rng) expected.push_back(d);
            MapFunctions::GetCellsWithinRange(centre, rng, "ANY", out);
            // Comparing whole vectors also demands ascending order without duplicates.
            EXPECT_EQ(out, expected) << centre << " within " << rng;
        }
    }
}

TEST(HexRanges, OpenGroundLeavesOutWhatTroopsCannotBePutOn) {
    test::Ground g({.terrain = Clear});
    auto& map = GameManagerCS::Map;
    // Around 33: 1 N, 34 NE, 66 SE, 65 S, 64 SW, 32 NW.
    map[1].Type = Stream;   // cost 4
    map[34].IP = 3;         // barricade: impassable
    map[66].IP = 1;         // entrenched: a position is there
    map[65].Jungle = 1;     // dense jungle, cost 3: still open ground
    g.Place({.side = 2, .cell = 64});
    // Position value 0 does not bar a hex, unlike the 1 and 3 above, so 32 stays in the list.
    map[32].IP = 0;
    std::vector<int> out;
    MapFunctions::GetCellsWithinRange(33, 1, "OPN", out);
    EXPECT_EQ(out, (std::vector<int>{32, 33, 65}));
}

struct AtRangeCase {
    int target, rng;
    char mde;
};

// Filters the ring at exactly rng: '+' keeps the target's row and those south of it, '-' its row
// and those north. For target 10, range 6 and '-', only row 0 is left, giving cells 4 and 16. The
// ascending order matters, since a draw is used as an index into this list.
std::vector<int> ExpectedAtRange(const AtRangeCase& c) {
    std::vector<int> cells;
    for (int d = 0; d < kCells; ++d) {
        if (TrueDist(c.target, d) != c.rng) continue;
        if (c.mde == '+' && d / 32 < c.target / 32) continue;
        if (c.mde == '-' && d / 32 > c.target / 32) continue;
        cells.push_back(d);
    }
    return cells;
}

TEST(HexRanges, RandomHexAtRangeDrawsOverExactlyTheQualifyingCells) {
    const AtRangeCase cases[] = {{300, 2, ' '}, {300, 8, '-'}, {300, 8, '+'}, {10, 6, '-'}, {565, 3, '+'}};
    for (const AtRangeCase& c : cases) {
        const auto expected = ExpectedAtRange(c);
        ASSERT_FALSE(expected.empty());
        const int n = int(expected.size());
        test::Ground g({.terrain = Clear});
        g.Script({0, double(n - 1)});
        EXPECT_EQ(MapFunctions::GetRandomHexAtRange(c.target, c.rng, c.mde, false), expected.front());
        EXPECT_EQ(MapFunctions::GetRandomHexAtRange(c.target, c.rng, c.mde, false), expected.back());
        // With n qualifying cells the draws 0 and n - 1 must pick the first and last, and n must
        // be refused. Together they pin the size of the draw, which testing the ends alone would
        // not.
        g.Script({double(n)});
        EXPECT_THROW(MapFunctions::GetRandomHexAtRange(c.target, c.rng, c.mde, false), ScriptError)
            << c.target << " at " << c.rng << " " << c.mde;
    }
}

// The ring round 300 is 267, 268, 269, 299, 301, 332. With 267 occupied, draw 0 moves on to 268
// and only five cells remain, so draw 5 is out of range.
TEST(HexRanges, RandomHexAtRangeSkipsOccupiedCellsWhenAskedForAnEmptyOne) {
    test::Ground g({.terrain = Clear});
    const auto expected = ExpectedAtRange({300, 1, ' '});
    ASSERT_EQ(expected.size(), 6u);
    g.Place({.side = 2, .cell = expected[0]});
    g.Script({0, 0});
    EXPECT_EQ(MapFunctions::GetRandomHexAtRange(300, 1, ' ', false), expected[0]);
    EXPECT_EQ(MapFunctions::GetRandomHexAtRange(300, 1, ' ', true), expected[1]);
    g.Script({5});
    EXPECT_THROW(MapFunctions::GetRandomHexAtRange(300, 1, ' ', true), ScriptError);
}

TEST(HexRanges, NoHexAtRangeGivesMinusOneWithoutADraw) {
    test::Ground g({.terrain = Clear});
    EXPECT_EQ(MapFunctions::GetRandomHexAtRange(300, 40, ' ', false), -1);
    EXPECT_EQ(MapFunctions::GetRandomHexAtRange(-1, 2, ' ', false), -1);
    EXPECT_EQ(MapFunctions::GetRandomHexAtRange(300, -1, ' ', false), -1);
    // Drawing nothing matters because an extra draw would shift the random sequence for whatever
    // draws next.
    EXPECT_EQ(g.rng->Drawn(), 0u);
}

// With several squads the ID alone picks the hex, and IDs other than 1 and 2 get the third one. A
// lone squad takes one draw whatever its ID; side 2 uses it to choose among its three hexes, while
// side 1 lands on 497 for both draws tried here.
TEST(LeaderHexes, DefaultHexesAndTheLoneSquadDraw) {
    struct Case {
        int side, sqdID, sqdMx;
        std::vector<double> draws;
        int hex;
    };
    const Case cases[] = {
        {1, 1, 3, {}, 487}, {1, 2, 3, {}, 497}, {1, 3, 3, {}, 538}, {1, 7, 2, {}, 538},
        {2, 1, 3, {}, 67},  {2, 2, 3, {}, 82},  {2, 3, 3, {}, 93},  {2, 0, 2, {}, 93},
        {1, 1, 1, {0}, 497}, {1, 3, 1, {2}, 497},
        {2, 1, 1, {0}, 67}, {2, 1, 1, {1}, 82}, {2, 1, 1, {2}, 93},
    };
    for (const Case& c : cases) {
        test::Ground g;
        g.Script(c.draws);
        EXPECT_EQ(MapFunctions::GetHexForLeader(c.side, c.sqdID, c.sqdMx), c.hex)
            << c.side << "/" << c.sqdID << "/" << c.sqdMx;
        EXPECT_EQ(g.DrawsLeft(), 0u);
    }
}

// Draws 3 and -1 both fall outside 0 to 2, for either side.
TEST(LeaderHexes, LoneSquadDrawIsOverThreeColumns) {
    test::Ground g;
    g.Script({3});
    EXPECT_THROW(MapFunctions::GetHexForLeader(2, 1, 1), ScriptError);
    g.Script({-1});
    EXPECT_THROW(MapFunctions::GetHexForLeader(1, 1, 1), ScriptError);
}

}  // namespace
}  // namespace tf
