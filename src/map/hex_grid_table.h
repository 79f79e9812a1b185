#pragma once
// The battle grid's shape, worked out once at compile time: each cell's six neighbours and its cube
// coordinates. The shape never changes during play, so the walk can step through the table instead
// of building a neighbour list per step, and a distance is a few subtractions. Terrain is not here:
// it changes during a battle.

#include <array>

#include "core/game_manager.h"

namespace tf::hexgrid {

constexpr int kRows = 18;
constexpr int kCols = 32;
constexpr int kCells = kRows * kCols;

// A distance nothing can reach: the answer for a cell off the map.
constexpr int kNoDistance = 999;

// The tables hold for the grid they were built for; a caller with another grid takes the plain forms.
inline bool TableFits() { return GameManagerCS::maxRw == kRows && GameManagerCS::maxCl == kCols; }

constexpr bool OnGrid(int cell) { return cell >= 0 && cell < kCells; }
constexpr int RowOf(int cell) { return cell / kCols; }
constexpr int ColOf(int cell) { return cell % kCols; }

using Neighbours = std::array<int, 6>;

constexpr int Kept(int cell) { return OnGrid(cell) ? cell : -1; }

// Slots north, north-east, south-east, south, south-west, north-west; odd columns sit half a hex south.
constexpr Neighbours NeighboursOf(int cell) {
    Neighbours n{-1, -1, -1, -1, -1, -1};
    const int col = ColOf(cell);
    const bool odd = col % 2 == 1;
    n[0] = Kept(cell - kCols);
    n[3] = Kept(cell + kCols);
    if (col < kCols - 1) {
        n[1] = Kept(odd ? cell + 1 : cell - kCols + 1);
        n[2] = Kept(odd ? cell + kCols + 1 : cell + 1);
    }
    if (col > 0) {
        n[4] = Kept(odd ? cell + kCols - 1 : cell - 1);
        n[5] = Kept(odd ? cell - 1 : cell - kCols - 1);
    }
    return n;
}

constexpr std::array<Neighbours, kCells> BuildNeighbours() {
    std::array<Neighbours, kCells> table{};
    for (int cell = 0; cell < kCells; ++cell) table[cell] = NeighboursOf(cell);
    return table;
}

inline constexpr std::array<Neighbours, kCells> kNeighbours = BuildNeighbours();

// Cube coordinates of a cell are x = column, z below, y = -x - z; rows grow southward.
constexpr int CubeZ(int cell) {
    const int col = ColOf(cell);
    return RowOf(cell) - (col - (col & 1)) / 2;
}

// Row, column and cube z of every cell, so the hot loops read them instead of dividing.
struct Place {
    int row = 0;
    int col = 0;
    int z = 0;
};

constexpr std::array<Place, kCells> BuildPlaces() {
    std::array<Place, kCells> table{};
    for (int cell = 0; cell < kCells; ++cell) table[cell] = Place{RowOf(cell), ColOf(cell), CubeZ(cell)};
    return table;
}

inline constexpr std::array<Place, kCells> kPlaces = BuildPlaces();

constexpr int Abs(int v) { return v < 0 ? -v : v; }

// Both cells on the grid.
constexpr int CubeDist(int a, int b) {
    const Place& pa = kPlaces[a];
    const Place& pb = kPlaces[b];
    const int dx = pa.col - pb.col, dz = pa.z - pb.z;
    const int ax = Abs(dx), az = Abs(dz), ay = Abs(dx + dz);
    const int m = ax > az ? ax : az;
    return m > ay ? m : ay;
}

// One step of the distance walk from cell s toward the cell at row rt, column ct: along the row once
// the rows match, diagonally while both differ, straight north or south once the columns match.
constexpr int WalkStep(int s, int rt, int ct) {
    const int r = kPlaces[s].row, c = kPlaces[s].col;
    const bool north = rt < r, west = ct < c;
    if (r == rt) return west ? s - 1 : s + 1;
    if (c != ct) return kNeighbours[s][north ? (west ? 5 : 1) : (west ? 4 : 2)];
    return north ? s - kCols : s + kCols;
}

}  // namespace tf::hexgrid
