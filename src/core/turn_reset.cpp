/*
 * Opens a turn: command points and status come first, then units still in play regain their
 * movement allowance, and sighting is refreshed last.
 */
#include "core/game_manager.h"
#include "rules/action_manager.h"

namespace tf {

void GameManagerCS::ReSetTurn() {
    Actions().SetCmndPtsForTurn();
    Actions().SetCmndStatus();
    ClearMapObjects("_tmp");
    for (int udx = 0; udx < int(Units.size()); ++udx) {
        UnitType& u = Units[udx];
        if (u.Status <= 0) continue;
        u.TrnAct = false;
        u.MVC = u.MVP;
        SetUnitDisplay(udx);
    }
    Actions().SetSighting(true, false);
}

}  // namespace tf
