#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/sighted_status.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

void MarkWholeMap(BattleView& view, bool seen) {
    const int cells = static_cast<int>(GameManagerCS::Map.size());
    for (int h = 0; h < cells; ++h) SetHexSightedStatus(view, h, seen);
}

}  // namespace

void ActionManagerCS::SetSighting(bool init, bool force) {
    // The memo is keyed by cell number, so it needs the map to cover the grid exactly.
    if (GameManagerCS::Map.size() != static_cast<size_t>(GameManagerCS::maxRw * GameManagerCS::maxCl)) {
        SetSightingAnyGrid(init, force);
        return;
    }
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

    // Marking a hex seen twice in one pass changes nothing, so each hex is marked once.
    sightMemo_.Refresh();
    std::vector<uint8_t> marked(GameManagerCS::Map.size(), 0);
    auto mark = [&](int cell) {
        if (marked[cell]) return;
        marked[cell] = 1;
        SetHexSightedStatus(view, cell, true);
    };
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitType& u = units[i];
        if (u.Side != 1 || u.Status <= 0 || !HexAt(u.Cell)) continue;
        mark(u.Cell);
        for (int cell : sightMemo_.SeenFrom(u.Cell)) mark(cell);
    }
}

}  // namespace tf
