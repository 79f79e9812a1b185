#include "map/map_functions.h"

#include <cstdio>

#include "core/game_manager.h"
#include "platform/platform.h"

namespace tf {

namespace {

int CellCount() { return GameManagerCS::maxRw * GameManagerCS::maxCl; }
bool OnMap(int cell) { return cell >= 0 && cell < CellCount(); }
int Kept(int cell) { return OnMap(cell) ? cell : -1; }

// Answer of the walk for a cell off the map: no path, and a distance nothing can reach.
constexpr int kNoDistance = 999;

}  // namespace

void MapFunctions::GetRowCol(int cell, int& row, int& col) {
    row = cell / GameManagerCS::maxCl;
    col = cell % GameManagerCS::maxCl;
}

Vec3 MapFunctions::GetHexPosVec(int cell) {
    int row, col;
    GetRowCol(cell, row, col);
    Vec3 p{col * 1.5f, 0.0f, row * -1.7f};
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
    out.assign(6, -1);
    if (!OnMap(cell)) return;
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

bool MapFunctions::IsAdjacent(int src, int dst) {
    if (!OnMap(src) || !OnMap(dst)) return false;
    std::vector<int> adj;
    GetAdjHexes(src, adj);
    for (int a : adj)
        if (a == dst) return true;
    return false;
}

int MapFunctions::GetStep(int stp, int mhx) {
    if (stp < 0 || stp > 5) return -1;
    std::vector<int> adj;
    GetAdjHexes(mhx, adj);
    return adj[stp];
}

int MapFunctions::LineDist(int sHx, int tHx, std::vector<int>& path) {
    path.clear();
    if (!OnMap(sHx) || !OnMap(tHx)) return kNoDistance;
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
            s = GetStep(north ? (west ? 5 : 1) : (west ? 4 : 2), s);
        } else {
            s = north ? s - GameManagerCS::maxCl : s + GameManagerCS::maxCl;
        }
        path.push_back(s);
        ++steps;
    }
    return steps;
}

int MapFunctions::HexDist(int sHx, int dHx) {
    std::vector<int> scratch;
    return LineDist(sHx, dHx, scratch);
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
        const int drawn = Platform::Current().Rng().Range(0, 3);
        slot = side == 2 ? drawn : 1;
    }
    if (side != 1 && side != 2) return -1;
    return kLeaderHex[side][slot];
}

}  // namespace tf
