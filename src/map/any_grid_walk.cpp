// The neighbour lists and the walk worked out per call, for a grid the tables do not fit; kept
// apart from the table-driven forms so that those stay small.
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"

namespace tf {

namespace {

int Kept(int cell) { return InGrid(cell) ? cell : -1; }

constexpr int kNoDistance = 999;

}  // namespace

// The neighbour rule worked out per call; the table holds the same answers for the battle grid.
void MapFunctions::GetAdjHexesAnyGrid(int cell, std::vector<int>& out) {
    out.assign(6, -1);
    if (!InGrid(cell)) return;
    const int w = GameManagerCS::maxCl;
    int row, col;
    GetRowCol(cell, row, col);
    const bool odd = col % 2 == 1;
    out[0] = Kept(cell - w);
    out[3] = Kept(cell + w);
    if (col < w - 1) {
        out[1] = Kept(odd ? cell + 1 : cell - w + 1);
        out[2] = Kept(odd ? cell + w + 1 : cell + 1);
    }
    if (col > 0) {
        out[4] = Kept(odd ? cell + w - 1 : cell - 1);
        out[5] = Kept(odd ? cell - 1 : cell - w - 1);
    }
}

// The walk as the rules give it, each diagonal step read off a fresh neighbour list.
int MapFunctions::LineDistAnyGrid(int sHx, int tHx, std::vector<int>& path) {
    path.clear();
    if (!InGrid(sHx) || !InGrid(tHx)) return kNoDistance;
    int rt, ct;
    GetRowCol(tHx, rt, ct);
    int s = sHx, steps = 0;
    while (s != tHx) {
        int r, c;
        GetRowCol(s, r, c);
        const bool north = rt < r, west = ct < c;
        if (r == rt) {
            s = west ? s - 1 : s + 1;
        } else if (c != ct) {
            std::vector<int> adj;
            GetAdjHexesAnyGrid(s, adj);
            s = adj[north ? (west ? 5 : 1) : (west ? 4 : 2)];
        } else {
            s = north ? s - GameManagerCS::maxCl : s + GameManagerCS::maxCl;
        }
        path.push_back(s);
        ++steps;
    }
    return steps;
}

int MapFunctions::HexDistAnyGrid(int sHx, int dHx) {
    std::vector<int> scratch;
    return LineDistAnyGrid(sHx, dHx, scratch);
}

}  // namespace tf
