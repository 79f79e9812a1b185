#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
void Show(const SceneRef& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void UIManagerCS::SetUIPnlStatus(bool state) {
    for (const SceneRef& pnl : UIPnls) Show(pnl, state);
}

void UIManagerCS::ShowGameStartScreen() {
    GameManagerCS::GameStats.Status = kStatusOptions;
    Show(BattleOver, false);
    Show(GameSettings, false);
    Show(GameStart, true);
    OfferStoredBattles();
}

void UIManagerCS::OfferStoredBattles() {
    pf_.Prefs().Reread();
    if (pf_.resume) pf_.resume->Reread();
    if (LoadBtn && LoadBtn->button) LoadBtn->button->interactable = IO().HaveCheckPoint();
    if (ContinueBtn && ContinueBtn->button) ContinueBtn->button->interactable = IO().HaveResume();
}

void UIManagerCS::KillButtons() {
    for (const SceneRef& btn : CmdButtons)
        if (btn && btn->button) btn->button->interactable = false;
}

}  // namespace tf
