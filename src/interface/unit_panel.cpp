/*
 * Shows one unit on the panel and opens the command buttons it may use. ShowUnitInfo copies the
 * lines from UnitLinesOf into the scene's text objects, and SetActionButtons asks CommandOpen
 * about each command. Missing scene objects are skipped, so a partly built screen still works.
 */
#include <iterator>
#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "interface/unit_lines.h"
#include "rules/command_gate.h"

namespace tf {

namespace {

void ShowIcon(const std::vector<SceneRef>& icons, size_t i, bool on) {
    if (i < icons.size() && icons[i] && icons[i]->image) icons[i]->image->shown = on;
}

}  // namespace

void UIManagerCS::ShowUnitInfo(int udx) {
    if (udx < 0 || udx >= int(GameManagerCS::Units.size())) return;
    const UnitType& u = GameManagerCS::Units[udx];
    ShowIcon(LdrIcons, 0, u.IsHQ);
    ShowIcon(LdrIcons, 1, u.IsHQ && u.HasRadio);
    const UnitLines shown = UnitLinesOf(udx);
    if (!shown.shown) return;
    PanelUnit = udx;
    if (UnitImg && UnitImg->image && shown.picture >= 0 && shown.picture < int(UIUnits.size()))
        UnitImg->image->picture = UIUnits[shown.picture];
    // Same order as UnitLines::lines, since text is matched to its place by index alone.
    const SceneRef* lines[] = {&UPnl_Nam, &UPnl_Cls, &UPnl_Sts, &UPnl_Atk, &UPnl_Xtra, &UPnl_Ammo};
    for (size_t i = 0; i < shown.lines.size() && i < std::size(lines); ++i) {
        const SceneRef& line = *lines[i];
        if (!line || !line->text) continue;
        line->text->text = shown.lines[i].text;
        if (shown.lines[i].colour) line->text->colour = *shown.lines[i].colour;
    }
}

void UIManagerCS::SetActionButtons(int udx) {
    // The lambda below only switches buttons on, so closed commands depend on this call coming
    // first.
    KillButtons();
    auto enable = [this](size_t i) {
        if (i < CmdButtons.size() && CmdButtons[i] && CmdButtons[i]->button) CmdButtons[i]->button->interactable = true;
    };
    // With no valid unit the gates are skipped, which leaves only End turn enabled here.
    if (udx >= 0 && udx < int(GameManagerCS::Units.size()))
        for (int cmd = kGateAttack; cmd <= kGateExfil; ++cmd)
            if (CommandOpen(udx, cmd)) enable(size_t(cmd));
    enable(size_t(kGateExfil) + 1);  // End turn is always open
}

}  // namespace tf
