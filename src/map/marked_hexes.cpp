/*
 * Moves the two hex marks in GameStats and the view together; the hot one is cleared first, so a
 * refused cell leaves none.
 */
#include "map/marked_hexes.h"

#include "core/game_manager.h"
#include "core/record_lookup.h"

namespace tf {

void SetHotHex(BattleView& view, int cell) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    view.ShowHotHex(-1);
    gs.HotHex = -1;
    const MapType* hex = HexAt(cell);
    if (!hex || hex->Unit < 0) return;
    gs.HotHex = cell;
    view.ShowHotHex(cell);
}

void ClearActionHex(BattleView& view) {
    view.ShowActionHex(-1);
    GameManagerCS::GameStats.ActHex = -1;
}

}  // namespace tf
