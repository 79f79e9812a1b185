/*
 * Writes the battle's selection to GameStats, and has the view show it only once that write is
 * accepted.
 */
#include "rules/unit_selection.h"

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/marked_hexes.h"

namespace tf {

bool SetHotUnit(BattleView& view, int udx) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    const UnitType* u = UnitAt(udx);
    if (!u || u->Side != gs.HotSide) return false;
    // Still true, so SelectHotUnit shows the unit again though nothing was written.
    if (udx == gs.HotUnit) return true;
    ClearActionHex(view);
    gs.HotUnit = udx;
    gs.LstPlrUnt = udx;
    return true;
}

void SelectHotUnit(BattleView& view, int udx) {
    if (SetHotUnit(view, udx)) view.SelectUnit(udx);
}

}  // namespace tf
