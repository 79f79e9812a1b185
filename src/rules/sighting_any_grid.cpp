#include <cstddef>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "map/sighted_status.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

void MarkWholeMap(BattleView& view, bool seen) {
    const int cells = static_cast<int>(GameManagerCS::Map.size());
    for (int h = 0; h < cells; ++h) SetHexSightedStatus(view, h, seen);
}

// What one side-1 unit sees from its hex: everything in range with a clear line.
void MarkSeenFrom(BattleView& view, int from) {
    SetHexSightedStatus(view, from, true);
    std::vector<int> cells;
    MapFunctions::GetCellsWithinRange(from, GameManagerCS::GameStats.SightingRange, "ANY", cells);
    for (int to : cells) {
        int blkPts = 0, dist = 0;
        if (MapFunctions::HexLOS(from, to, blkPts, dist) == 1) SetHexSightedStatus(view, to, true);
    }
}

}  // namespace

// Every line walked afresh on every pass; the memo-backed pass must agree with it.
void ActionManagerCS::SetSightingAnyGrid(bool init, bool force) {
    BattleView& view = UI();
    if (force) {
        MarkWholeMap(view, true);
        return;
    }
    const auto& units = GameManagerCS::Units;
    if (GameManagerCS::GameStats.DEV_ShowUnits)
        for (const UnitType& u : units)
            if (u.Status > 0) SetHexSightedStatus(view, u.Cell, true);
    if (init) MarkWholeMap(view, false);
    // Sight only grows between turn resets, so nothing below hides a figure.
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitType& u = units[i];
        if (u.Side == 1 && u.Status > 0 && HexAt(u.Cell)) MarkSeenFrom(view, u.Cell);
    }
}

}  // namespace tf
