/*
 * Switches the battle panels and the start screen, and sets which stored battles the start screen
 * offers. Showing the start screen also puts the battle status to options and refreshes Load and
 * Continue from the stores.
 */
#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"
#include "storage/checkpoint_keys.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
void Show(const SceneRef& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void UIManagerCS::SetUIPnlStatus(bool state) {
    for (const SceneRef& pnl : UIPnls) Show(pnl, state);
    if (state) KeepEndTurnMark();  // a battle begun or loaded afresh has its units again
}

void UIManagerCS::ShowGameStartScreen() {
    GameManagerCS::GameStats.Status = kStatusOptions;
    Show(BattleOver, false);
    Show(GameSettings, false);
    Show(GameStart, true);
    OfferStoredBattles();
}

void UIManagerCS::OfferStoredBattles() {
    // Both stores are read again before the buttons ask them, or saves written by another running
    // copy would be missed.
    pf_.Prefs().Reread();
    if (pf_.resume) pf_.resume->Reread();
    if (LoadBtn && LoadBtn->button) LoadBtn->button->interactable = IO().HaveCheckPoint();
    if (ContinueBtn && ContinueBtn->button) {
        ContinueBtn->button->interactable = IO().HaveResume();
        // The resume store is dereferenced only once HaveResume has said yes.
        ContinueBtn->button->tooltip = ContinueBtn->button->interactable ? ResumedBattleText(*pf_.resume) : "";
    }
}

// Which battle and turn Continue brings back, from the resume slot's own records.
std::string UIManagerCS::ResumedBattleText(const PrefStore& slot) {
    std::string l1, l2;
    // Missing records fall back to mission 0 and turn 1 of 1.
    const int mission = slot.GetInt(checkpoint::StatsKey("_MT"), 0);
    const std::string name = GeneralFunctions::GetMissionText(mission, l1, l2);
    return "Carry on " + name + " at turn " + std::to_string(slot.GetInt(checkpoint::StatsKey("_CRT"), 1)) + " of " +
           std::to_string(slot.GetInt(checkpoint::StatsKey("_MXT"), 1));
}

// The buttons stay visible and only stop taking presses.
void UIManagerCS::KillButtons() {
    for (const SceneRef& btn : CmdButtons)
        if (btn && btn->button) btn->button->interactable = false;
}

}  // namespace tf
