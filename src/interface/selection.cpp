#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"

namespace tf {

bool UIManagerCS::SelectUnit(int udx) {
    auto& gs = GameManagerCS::GameStats;
    const auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= int(units.size())) return false;
    if (units[udx].Side != gs.HotSide) return false;
    // A fresh selection drops the old action hex; reselecting keeps it for the next command.
    if (udx != gs.HotUnit) {
        SetActionHex(-1, -1);
        gs.HotUnit = udx;
        gs.LstPlrUnt = udx;
    }
    ShowUnitInfo(udx);
    AI().GetUnitActions(udx);
    BuildMoveOverlay();
    SetActionButtons(udx);
    SetHotHex(units[udx].Cell);
    return true;
}

}  // namespace tf
