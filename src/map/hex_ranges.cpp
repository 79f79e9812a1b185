#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/hex_grid_table.h"
#include "map/map_functions.h"
#include "platform/platform.h"

namespace tf {

namespace {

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

// Every cell within rng of hex lies within rng rows and rng columns of it, so only that box is
// looked at, row by row in cell order.
struct Box {
    int row0, row1, col0, col1;
};

Box BoxAround(int hex, int rng) {  // rng >= 0
    // Nothing on the grid lies further than this, and it keeps the sums below from overflowing.
    const int reach = std::min(rng, hexgrid::kRows + hexgrid::kCols);
    const int r = hexgrid::RowOf(hex), c = hexgrid::ColOf(hex);
    return Box{std::max(0, r - reach), std::min(hexgrid::kRows - 1, r + reach), std::max(0, c - reach),
               std::min(hexgrid::kCols - 1, c + reach)};
}

// Cells a range of rng can hold: the hexagon of 3 rng (rng + 1) + 1 cells, at most the whole map.
size_t HexagonCells(int rng) {  // rng >= 0
    const long long reach = std::min(rng, hexgrid::kRows + hexgrid::kCols);
    return static_cast<size_t>(std::min<long long>(hexgrid::kCells, 3 * reach * (reach + 1) + 1));
}

}  // namespace

void MapFunctions::GetCellsWithinRangeAnyGrid(int hex, int rng, const std::string& typ, std::vector<int>& out) {
    out.clear();
    if (!InGrid(hex)) return;
    const bool open = typ == "OPN";
    for (int d = 0; d < CellCount(); ++d) {
        if (HexDistAnyGrid(hex, d) > rng) continue;
        if (open && !IsOpenGround(d)) continue;
        out.push_back(d);
    }
}

void MapFunctions::GetCellsWithinRange(int hex, int rng, const std::string& typ, std::vector<int>& out) {
    if (!hexgrid::TableFits()) return GetCellsWithinRangeAnyGrid(hex, rng, typ, out);
    out.clear();
    if (!hexgrid::OnGrid(hex) || rng < 0) return;
    const bool open = typ == "OPN";
    out.reserve(HexagonCells(rng));
    const Box box = BoxAround(hex, rng);
    for (int row = box.row0; row <= box.row1; ++row)
        for (int col = box.col0; col <= box.col1; ++col) {
            const int d = row * hexgrid::kCols + col;
            if (hexgrid::CubeDist(hex, d) > rng) continue;
            if (open && !IsOpenGround(d)) continue;
            out.push_back(d);
        }
}

int MapFunctions::GetRandomHexAtRangeAnyGrid(int trgHx, int atRng, char mde, bool empty) {
    if (!InGrid(trgHx)) return -1;
    int trgRow, trgCol;
    GetRowCol(trgHx, trgRow, trgCol);
    std::vector<int> found;
    for (int d = 0; d < CellCount(); ++d) {
        if (HexDistAnyGrid(trgHx, d) != atRng) continue;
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

int MapFunctions::GetRandomHexAtRange(int trgHx, int atRng, char mde, bool empty) {
    if (!hexgrid::TableFits()) return GetRandomHexAtRangeAnyGrid(trgHx, atRng, mde, empty);
    if (!hexgrid::OnGrid(trgHx) || atRng < 0) return -1;
    const int trgRow = hexgrid::RowOf(trgHx);
    Box box = BoxAround(trgHx, atRng);
    if (mde == '+') box.row0 = std::max(box.row0, trgRow);
    if (mde == '-') box.row1 = std::min(box.row1, trgRow);
    std::vector<int> found;
    found.reserve(6 * static_cast<size_t>(std::min(atRng, hexgrid::kRows + hexgrid::kCols)) + 1);
    for (int row = box.row0; row <= box.row1; ++row)
        for (int col = box.col0; col <= box.col1; ++col) {
            const int d = row * hexgrid::kCols + col;
            if (hexgrid::CubeDist(trgHx, d) != atRng) continue;
            if (empty && HoldsUnit(d)) continue;
            found.push_back(d);
        }
    if (found.empty()) return -1;
    return found[Platform::Current().Rng().Range(0, int(found.size()))];
}

}  // namespace tf
