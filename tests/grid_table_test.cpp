// The neighbour table and the table-driven walk against the neighbour rule and the plain walk, over
// every cell and every pair of cells, plus cells off the map and a grid of another shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/ground.h"
#include "tanglefire.h"

namespace tf {
namespace {

// 18 rows of 32 columns, numbered row by row, so the last cell is 575.
constexpr int kCells = 576;
// Values just before the first cell, a row above it, just past the last cell, a row beyond that
// (576 + 32 = 608) and far off.
const std::vector<int> kOffMap = {-1, -2, -32, -33, 576, 577, 608, 1000};

// 8 cells off the map and 576 on it make 584 probes, so a test over pairs checks 584 * 584 =
// 341056 of them.
std::vector<int> Probes() {
    std::vector<int> cells = kOffMap;
    for (int c = 0; c < kCells; ++c) cells.push_back(c);
    return cells;
}

TEST(GridTable, NeighboursMatchTheRuleForEveryCell) {
    for (int cell : Probes()) {
        std::vector<int> fast, plain;
        MapFunctions::GetAdjHexes(cell, fast);
        MapFunctions::GetAdjHexesAnyGrid(cell, plain);
        ASSERT_EQ(fast, plain) << "cell " << cell;
    }
}

TEST(GridTable, NeighboursReplaceWhatTheListHeld) {
    // Nine stale entries, more than the six a result holds, so appending or overwriting only the
    // front would show.
    std::vector<int> out = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    MapFunctions::GetAdjHexes(33, out);
    // Cell 33 is row 1, column 1. The slots run clockwise from north: 1 above, 34 and 66 to the
    // right, 65 below, 64 and 32 to the left.
    EXPECT_EQ(out, (std::vector<int>{1, 34, 66, 65, 64, 32}));
    MapFunctions::GetAdjHexes(-1, out);
    EXPECT_EQ(out, std::vector<int>(6, -1));
}

TEST(GridTable, StepsAndAdjacencyMatchTheNeighbourLists) {
    for (int cell : Probes()) {
        std::vector<int> adj;
        MapFunctions::GetAdjHexesAnyGrid(cell, adj);
        for (int stp = -1; stp <= 6; ++stp) {
            // Slots run from 0 to 5; the loop also tries -1 and 6, which must give -1.
            const int want = stp >= 0 && stp <= 5 ? adj[stp] : -1;
            ASSERT_EQ(MapFunctions::GetStep(stp, cell), want) << "cell " << cell << " slot " << stp;
        }
        for (int other : Probes()) {
            // Both range checks are needed: the list of a cell off the map is filled with -1, so a
            // bare search would call -1 its neighbour.
            const bool want = cell >= 0 && cell < kCells && other >= 0 && other < kCells &&
                              std::find(adj.begin(), adj.end(), other) != adj.end();
            ASSERT_EQ(MapFunctions::IsAdjacent(cell, other), want) << cell << " to " << other;
        }
    }
}

TEST(GridTable, WalkMatchesThePlainWalkForEveryPair) {
    // The lists are reused for each pair, and this one starts with stale entries, so the walk must
    // replace what it is given.
    std::vector<int> fast = {5, 5}, plain;
    for (int s : Probes())
        for (int t : Probes()) {
            const int n = MapFunctions::LineDist(s, t, fast);
            ASSERT_EQ(n, MapFunctions::LineDistAnyGrid(s, t, plain)) << s << " to " << t;
            ASSERT_EQ(fast, plain) << s << " to " << t;
        }
}

TEST(GridTable, DistanceMatchesTheWalkForEveryPair) {
    for (int s : Probes())
        for (int t : Probes()) ASSERT_EQ(MapFunctions::HexDist(s, t), MapFunctions::HexDistAnyGrid(s, t)) << s << " to " << t;
}

TEST(GridTable, UnitDistanceIsTheWalkBetweenTheirCells) {
    test::Ground g;
    // The four corners, two units sharing cell 300, and two units off the map.
    const std::vector<int> cells = {0, 575, 31, 544, 300, 300, -1, 576};
    for (int cell : cells) g.Place({.cell = cell});
    const int n = static_cast<int>(cells.size());
    // Indexes -1 and n belong to no unit and must give 999.
    for (int a = -1; a <= n; ++a)
        for (int b = -1; b <= n; ++b) {
            const bool known = a >= 0 && a < n && b >= 0 && b < n;
            const int want = known ? MapFunctions::HexDistAnyGrid(cells[a], cells[b]) : 999;
            EXPECT_EQ(MapFunctions::UnitDist(a, b), want) << a << " to " << b;
        }
}

// Puts the class-wide grid shape back however the test ends.
class GridShape {
public:
    GridShape(int rows, int cols) {
        GameManagerCS::maxRw = rows;
        GameManagerCS::maxCl = cols;
    }
    // Restores the fixed 18 by 32 rather than the shape it found, so one GridShape should not be
    // nested in another.
    ~GridShape() {
        GameManagerCS::maxRw = 18;
        GameManagerCS::maxCl = 32;
    }
};

TEST(GridTable, AnotherGridShapeTakesTheRule) {
    GridShape shape(6, 10);
    // 6 by 10 gives cells 0 to 59; -1 and 60 are the first ones off either end.
    for (int cell = -1; cell <= 60; ++cell) {
        std::vector<int> fast, plain;
        MapFunctions::GetAdjHexes(cell, fast);
        MapFunctions::GetAdjHexesAnyGrid(cell, plain);
        ASSERT_EQ(fast, plain) << "cell " << cell;
        for (int t = -1; t <= 60; ++t) {
            ASSERT_EQ(MapFunctions::LineDist(cell, t, fast), MapFunctions::LineDistAnyGrid(cell, t, plain));
            ASSERT_EQ(fast, plain) << cell << " to " << t;
        }
    }
    // On the narrow grid cell 10 starts row 1; on the battle grid it is row 0, column 10.
    EXPECT_EQ(MapFunctions::GetStep(0, 10), 0);
    // Opposite corners of the narrow grid.
    EXPECT_EQ(MapFunctions::HexDist(0, 59), MapFunctions::HexDistAnyGrid(0, 59));
}

}  // namespace
}  // namespace tf
