/*
 * Chooses which unit is selected, by scanning Units in index order for records still in play.
 * Stepping goes forward from the unit after HotUnit and falls back on SelectFirstUnit at the end
 * of the list.
 */
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "rules/unit_selection.h"

namespace tf {

namespace {
bool InPlay(int udx) {
    return udx >= 0 && udx < int(GameManagerCS::Units.size()) && GameManagerCS::Units[udx].Status > 0;
}
}  // namespace

void GameManagerCS::SelectFirstUnit(int sde) {
    const int last = GameStats.LstPlrUnt;
    // The selection refuses the remembered unit if it is not of the side in the pulse.
    if (GameStats.HotSide == 1 && InPlay(last)) {
        SelectHotUnit(*view_, last);
        return;
    }
    for (int udx = 0; udx < int(Units.size()); ++udx) {
        if (Units[udx].Side == sde && Units[udx].Status > 0) {
            SelectHotUnit(*view_, udx);
            return;
        }
    }
}

void GameManagerCS::SelectNextUnit() {
    if (GameStats.Status != kStatusActive) return;
    const int from = GameStats.HotUnit < 0 ? 0 : GameStats.HotUnit + 1;
    for (int udx = from; udx < int(Units.size()); ++udx) {
        if (Units[udx].Side == 1 && Units[udx].Status > 0) {
            UI().BringUnitIntoView(udx);
            SelectHotUnit(*view_, udx);
            return;
        }
    }
    // SelectFirstUnit prefers the remembered unit, so without this reset it could choose that one
    // again instead of wrapping round to the lowest index.
    GameStats.LstPlrUnt = -1;
    SelectFirstUnit(1);
}

}  // namespace tf
