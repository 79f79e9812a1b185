#include "map/map_functions.h"

#include <cstdio>

#include "core/game_manager.h"

namespace tf {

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

}  // namespace tf
