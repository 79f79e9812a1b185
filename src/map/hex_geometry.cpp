/*
 * Answers questions of place on the hex map: rows and columns, world positions, neighbours, paths
 * and distances. When the grid has the size the compile-time tables were built for, the answers
 * come from them; otherwise the AnyGrid forms work them out per call. A cell off the grid gives -1
 * as a neighbour and kNoDistance as a distance.
 */
#include "map/map_functions.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/hex_grid_table.h"
#include "platform/platform.h"

namespace tf {

namespace {

constexpr int kNoDistance = hexgrid::kNoDistance;

}  // namespace

void MapFunctions::GetRowCol(int cell, int& row, int& col) {
    // Cells are numbered row by row: with 32 columns, cell 70 is row 2, column 6.
    row = cell / GameManagerCS::maxCl;
    col = cell % GameManagerCS::maxCl;
}

Vec3 MapFunctions::GetHexPosVec(int cell) {
    int row, col;
    GetRowCol(cell, row, col);
    Vec3 p{col * 1.5f, 0.0f, row * -1.7f};
    // Odd columns sit half a hex lower: with 32 columns, cell 33 (row 1, column 1) lands at x 1.5,
    // z -1.7 - 0.85 = -2.55.
    if (col % 2 == 1) p.z -= 0.85f;
    return p;
}

std::string MapFunctions::GetHexRowColStr(int cell) {
    int row, col;
    GetRowCol(cell, row, col);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d", row, col);
    return buf;
}

void MapFunctions::GetAdjHexes(int cell, std::vector<int>& out) {
    if (!hexgrid::TableFits()) return GetAdjHexesAnyGrid(cell, out);
    if (!hexgrid::OnGrid(cell)) {
        out.assign(6, -1);
        return;
    }
    const hexgrid::Neighbours& n = hexgrid::kNeighbours[cell];
    out.assign(n.begin(), n.end());
}

bool MapFunctions::IsAdjacent(int src, int dst) {
    // Checking dst first matters: a -1 would otherwise match the -1 that marks a missing neighbour
    // at the map's edge.
    if (!InGrid(src) || !InGrid(dst)) return false;
    if (hexgrid::TableFits()) {
        for (int a : hexgrid::kNeighbours[src])
            if (a == dst) return true;
        return false;
    }
    std::vector<int> adj;
    GetAdjHexesAnyGrid(src, adj);
    for (int a : adj)
        if (a == dst) return true;
    return false;
}

int MapFunctions::GetStep(int stp, int mhx) {
    if (stp < 0 || stp > 5) return -1;
    if (hexgrid::TableFits()) return hexgrid::OnGrid(mhx) ? hexgrid::kNeighbours[mhx][stp] : -1;
    std::vector<int> adj;
    GetAdjHexesAnyGrid(mhx, adj);
    return adj[stp];
}

// The path leaves out the start and ends with the target; equal cells give 0 and an empty path.
int MapFunctions::LineDist(int sHx, int tHx, std::vector<int>& path) {
    if (!hexgrid::TableFits()) return LineDistAnyGrid(sHx, tHx, path);
    path.clear();
    if (!hexgrid::OnGrid(sHx) || !hexgrid::OnGrid(tHx)) return kNoDistance;
    // The walk takes exactly as many steps as the hex distance, so one reservation holds the path.
    path.reserve(hexgrid::CubeDist(sHx, tHx));
    const int rt = hexgrid::RowOf(tHx), ct = hexgrid::ColOf(tHx);
    for (int s = sHx; s != tHx;) {
        s = hexgrid::WalkStep(s, rt, ct);
        path.push_back(s);
    }
    return static_cast<int>(path.size());
}

// The walk's step count is the hex distance on this grid, so the cube coordinates give it at once.
int MapFunctions::HexDist(int sHx, int dHx) {
    if (!hexgrid::TableFits()) return HexDistAnyGrid(sHx, dHx);
    if (!hexgrid::OnGrid(sHx) || !hexgrid::OnGrid(dHx)) return kNoDistance;
    // From cell 0 to cell 33, dx and dz are both -1 and their sum is -2, so the distance is 2, as
    // in the walk 0, 1, 33.
    return hexgrid::CubeDist(sHx, dHx);
}

int MapFunctions::UnitDist(int sUnt, int dUnt) {
    const auto& units = GameManagerCS::Units;
    const int n = int(units.size());
    if (sUnt < 0 || sUnt >= n || dUnt < 0 || dUnt >= n) return kNoDistance;
    return HexDist(units[sUnt].Cell, units[dUnt].Cell);
}

void MapFunctions::InitMapExitPoints() {
    GameManagerCS::MapExitPoints = {{{0, 0, 0}, {551, 561, 571}, {2, 18, 28}}};
}

int MapFunctions::GetHexForLeader(int side, int sqdID, int sqdMx) {
    static constexpr int kLeaderHex[3][3] = {{-1, -1, -1}, {487, 497, 538}, {67, 82, 93}};
    int slot = sqdID == 1 ? 0 : sqdID == 2 ? 1 : 2;
    if (sqdMx == 1) {
        // Drawn for either side, though side 1 then takes slot 1; drawing only for side 2 would
        // shift the random numbers that follow.
        const int drawn = Platform::Current().Rng().Range(0, 3);
        slot = side == 2 ? drawn : 1;
    }
    // Keeps side within the table's rows; row 0 only fills the place so that side can be the
    // index.
    if (side != 1 && side != 2) return -1;
    return kLeaderHex[side][slot];
}

}  // namespace tf
