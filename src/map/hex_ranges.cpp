#include <vector>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "platform/platform.h"

namespace tf {

namespace {

int CellCount() { return GameManagerCS::maxRw * GameManagerCS::maxCl; }

const MapType* Record(int cell) {
    const auto& map = GameManagerCS::Map;
    return cell >= 0 && cell < int(map.size()) ? &map[cell] : nullptr;
}

// Ground where troops may be put down: passable at a plain cost, nobody there, no position.
bool IsOpenGround(int cell) {
    const MapType* m = Record(cell);
    if (!m) return false;
    const int cost = MapFunctions::GetBaseMveCost(cell, -1, false);
    return cost >= 1 && cost <= 3 && m->Unit < 0 && m->IP <= 0;
}

bool HoldsUnit(int cell) {
    const MapType* m = Record(cell);
    return m && m->Unit >= 0;
}

}  // namespace

void MapFunctions::GetCellsWithinRange(int hex, int rng, const std::string& typ, std::vector<int>& out) {
    out.clear();
    if (hex < 0 || hex >= CellCount()) return;
    const bool open = typ == "OPN";
    for (int d = 0; d < CellCount(); ++d) {
        if (HexDist(hex, d) > rng) continue;
        if (open && !IsOpenGround(d)) continue;
        out.push_back(d);
    }
}

int MapFunctions::GetRandomHexAtRange(int trgHx, int atRng, char mde, bool empty) {
    if (trgHx < 0 || trgHx >= CellCount()) return -1;
    int trgRow, trgCol;
    GetRowCol(trgHx, trgRow, trgCol);
    std::vector<int> found;
    for (int d = 0; d < CellCount(); ++d) {
        if (HexDist(trgHx, d) != atRng) continue;
        int row, col;
        GetRowCol(d, row, col);
        if (mde == '+' && row < trgRow) continue;
        if (mde == '-' && row > trgRow) continue;
        if (empty && HoldsUnit(d)) continue;
        found.push_back(d);
    }
    if (found.empty()) return -1;
    return found[Platform::Current().Rng().Range(0, int(found.size()))];
}

}  // namespace tf
