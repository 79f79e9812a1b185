#include "core/game_manager.h"
#include "interface/map_cell.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {
constexpr float kMovePulseDelay = 1.5f;
}  // namespace

void MapCell::OnPointerEnter() {
    if (Active()) DispHexInfo();
}

// Resting on a hex aims the selected unit's fire list at it, for the Attack command to use.
void MapCell::OnPointerOver() {
    if (Active()) AI()->CanAttack(GameManagerCS::GameStats.HotUnit, Cell);
}

void MapCell::OnPointerLeave() {}

void MapCell::OnPointerPress() {
    if (!Active() || UI()->IsMapMoving() || IsPointerOverUIObject()) return;
    const auto& gs = GameManagerCS::GameStats;
    const MapType& hex = GameManagerCS::Map[Cell];
    UIManagerCS& ui = *UI();
    ui.PressedHex = Cell;
    const int hot = gs.HotUnit;
    // A move takes two presses on a reachable hex: the first marks it, the second goes.
    if (hot >= 0 && hex.canMoveTo) {
        if (gs.ActHex == Cell) {
            MoveUnit();
        } else {
            ui.SetActionHex(hot, Cell);
            ui.SelectUnit(hot);
        }
        return;
    }
    const int here = hex.Unit;
    if (here >= 0 && here < int(GameManagerCS::Units.size()) && GameManagerCS::Units[here].Side == 1) {
        ui.SelectUnit(here);
        return;
    }
    if (hot >= 0) {
        ui.SetActionHex(hot, Cell);
        ui.SelectUnit(hot);
    }
}

void MapCell::MoveUnit() {
    const int u = GameManagerCS::GameStats.HotUnit;
    if (!Active() || !UI()->IsCmndOpen() || u < 0 || u >= int(GameManagerCS::Units.size())) return;
    Actions()->MoveUnitToHex(u, Cell);
    Game()->SetUnitDisplay(u);
    UI()->PlrCmndPulse(kMovePulseDelay);
}

}  // namespace tf
