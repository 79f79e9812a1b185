#include <string>
#include <vector>

#include "core/game_manager.h"
#include "map/hex_grid_table.h"
#include "map/map_functions.h"
#include "platform/platform.h"

namespace tf {

namespace {

constexpr int kBlocked = 100;
constexpr int kUnitBlkPts = 10;

int Elevation(int cell) {
    const auto& map = GameManagerCS::Map;
    return cell >= 0 && cell < int(map.size()) ? map[cell].Elev : 0;
}

bool HoldsUnit(int cell) {
    const auto& map = GameManagerCS::Map;
    return cell >= 0 && cell < int(map.size()) && map[cell].Unit >= 0;
}

int CellOf(int udx) {
    const auto& units = GameManagerCS::Units;
    return udx >= 0 && udx < int(units.size()) ? units[udx].Cell : -1;
}

// What one hex of the path adds, and whether sight stops there: 0 to walk on, else the result code.
int LookThrough(int h, int dhx, int eA, int eD, int& blkPts) {
    blkPts += MapFunctions::GetBlkPtsForHex(h);
    // Whoever stands in the target hex is what we are looking at, not in the way.
    if (h != dhx && HoldsUnit(h)) blkPts += kUnitBlkPts;
    if (blkPts >= kBlocked) {
        blkPts = kBlocked;
        return -2;
    }
    const int e = Elevation(h);
    if (e > eA && e > eD) return -3;
    return 0;
}

}  // namespace

int MapFunctions::HexLOSAnyGrid(int ahx, int dhx, int& blkPts, int& dist) {
    blkPts = 0;
    std::vector<int> path;
    dist = LineDistAnyGrid(ahx, dhx, path);
    if (dist <= 0) return 1;
    if (dist > GameManagerCS::GameStats.SightingRange) return -1;
    const int eA = Elevation(ahx), eD = Elevation(dhx);
    for (int h : path)
        if (const int stop = LookThrough(h, dhx, eA, eD, blkPts)) return stop;
    return 1;
}

// The distance comes first, so a target out of range is never walked; the walk then steps through
// the same hexes in the same order without keeping them.
int MapFunctions::HexLOS(int ahx, int dhx, int& blkPts, int& dist) {
    if (!hexgrid::TableFits()) return HexLOSAnyGrid(ahx, dhx, blkPts, dist);
    blkPts = 0;
    dist = HexDist(ahx, dhx);
    if (dist <= 0) return 1;
    if (dist > GameManagerCS::GameStats.SightingRange) return -1;
    // A cell off the map has no path, so nothing lies in the way.
    if (!hexgrid::OnGrid(ahx) || !hexgrid::OnGrid(dhx)) return 1;
    const int eA = Elevation(ahx), eD = Elevation(dhx);
    const int rt = hexgrid::RowOf(dhx), ct = hexgrid::ColOf(dhx);
    for (int h = ahx; h != dhx;) {
        h = hexgrid::WalkStep(h, rt, ct);
        if (const int stop = LookThrough(h, dhx, eA, eD, blkPts)) return stop;
    }
    return 1;
}

int MapFunctions::CheckLOS(int atk, int trg, int& blkPts, int& dist) {
    return HexLOS(CellOf(atk), CellOf(trg), blkPts, dist);
}

void MapFunctions::DumpLOSPath(const std::vector<int>& path) {
    if (!Platform::HasCurrent() || !Platform::Current().log) return;
    std::string line = "$ ";
    for (int cell : path) line += std::to_string(cell) + " . ";
    Platform::Current().log->Log(line);
}

}  // namespace tf
