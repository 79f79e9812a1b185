/*
 * Passes a sight change from a hex to the unit standing on it, then handles the hex's own seen
 * flag. Indices outside the lists are ignored.
 */
#include "map/sighted_status.h"

#include <cstddef>

#include "core/game_manager.h"

namespace tf {

void SetUnitSightedStatus(BattleView& view, int udx, bool status) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || static_cast<size_t>(udx) >= units.size()) return;
    // The view is called while the record still holds the old Sighted value.
    view.ShowUnitSighted(udx, status);
    units[udx].Sighted = status;
}

void SetHexSightedStatus(BattleView& view, int hex, bool status) {
    auto& map = GameManagerCS::Map;
    if (hex < 0 || static_cast<size_t>(hex) >= map.size()) return;
    MapType& m = map[hex];
    const auto& units = GameManagerCS::Units;
    // An occupant whose Status is 0 or less keeps its flag.
    if (m.Unit >= 0 && static_cast<size_t>(m.Unit) < units.size() && units[m.Unit].Status > 0)
        SetUnitSightedStatus(view, m.Unit, GameManagerCS::GameStats.DEV_ShowUnits ? true : status);
    // Losing sight of a hex never takes back what was learnt about it.
    if (!status) return;
    m.Visible = true;
    view.ShowHexSeen(hex);
}

}  // namespace tf
