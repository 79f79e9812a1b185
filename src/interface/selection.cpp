/*
 * Selects a unit and then updates its panel, actions, move overlay, buttons and hex marker; a
 * refused selection updates none of them.
 */
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/unit_selection.h"

namespace tf {

bool UIManagerCS::SelectUnit(int udx) {
    if (!SetHotUnit(*this, udx)) return false;
    ShowUnitInfo(udx);
    AI().GetUnitActions(udx);
    BuildMoveOverlay();
    SetActionButtons(udx);
    SetHotHex(GameManagerCS::Units[udx].Cell);
    return true;
}

}  // namespace tf
