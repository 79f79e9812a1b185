#include "core/game_manager.h"
#include "rules/action_manager.h"

namespace tf {

void ActionManagerCS::EntrenchUnit(int udx) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return;
    UnitType& u = units[udx];
    if (!u.canEntrench) return;

    CheckActionCost(udx, "ENT", true);
    u.EntPts = 0;
    UI().AddToReport(u.Name + " Entrenches...", true);
    // The position stays with the hex for whoever stands there later.
    Game().GetHexObject("IP", u.Cell, u.Side);
}

}  // namespace tf
