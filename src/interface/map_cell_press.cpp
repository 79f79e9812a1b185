#include "core/game_manager.h"
#include "interface/map_cell.h"
#include "interface/player_input.h"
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
    if (Active()) UI()->Input({InputKind::Aim, Cell});
}

void MapCell::OnPointerLeave() {}

void MapCell::OnPointerPress() {
    if (!Active() || UI()->IsMapMoving() || IsPointerOverUIObject()) return;
    UI()->Input({InputKind::Press, Cell});
}

void MapCell::MoveUnit() {
    if (Active()) UI()->MoveHotUnit(Cell);
}

void UIManagerCS::PressHex(int cell) {
    const auto& gs = GameManagerCS::GameStats;
    const MapType& hex = GameManagerCS::Map[cell];
    PressedHex = cell;
    const int hot = gs.HotUnit;
    // A move takes two presses on a reachable hex: the first marks it, the second goes.
    if (hot >= 0 && hex.canMoveTo) {
        if (gs.ActHex == cell) {
            MoveHotUnit(cell);
        } else {
            SetActionHex(hot, cell);
            SelectUnit(hot);
        }
        return;
    }
    const int here = hex.Unit;
    if (here >= 0 && here < int(GameManagerCS::Units.size()) && GameManagerCS::Units[here].Side == 1) {
        SelectUnit(here);
        return;
    }
    if (hot >= 0) {
        SetActionHex(hot, cell);
        SelectUnit(hot);
    }
}

void UIManagerCS::MoveHotUnit(int cell) {
    const int u = GameManagerCS::GameStats.HotUnit;
    if (!IsCmndOpen() || u < 0 || u >= int(GameManagerCS::Units.size())) return;
    Actions().MoveUnitToHex(u, cell);
    Game().SetUnitDisplay(u);
    PlrCmndPulse(kMovePulseDelay);
}

}  // namespace tf
