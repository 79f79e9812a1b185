#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {

constexpr const char* kManualPath = "/docs/";
constexpr const char* kManualFile = "tanglefire_vietnam_m.pdf";

void Show(const SceneRef& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void UIManagerCS::ShowAbout() {
    Show(GameStart, false);
    Show(GameAbout, true);
}

void UIManagerCS::CloseAbout() {
    Show(GameStart, true);
    Show(GameAbout, false);
}

// Pausing is only for the player's own pulse: the status it leaves behind on closing is "ACTIVE",
// which during the opponent's pulse or after the end would hand the player commands out of turn.
void UIManagerCS::ShowSettings() {
    if (!IsCmndOpen()) return;
    if (PauseLoadBtn && PauseLoadBtn->button) PauseLoadBtn->button->interactable = IO().HaveCheckPoint();
    GameManagerCS::GameStats.Status = kStatusPaused;
    Show(GameSettings, true);
}

void UIManagerCS::CloseSettings() {
    auto& status = GameManagerCS::GameStats.Status;
    if (status == kStatusPaused) status = kStatusActive;
    Show(GameSettings, false);
}

void UIManagerCS::ToggleRecon(bool status) { Show(ReconScreen, status); }

void UIManagerCS::OnQuitGame() {
    if (pf_.app) pf_.app->Quit();
}

void UIManagerCS::OnLoadHelp() {
    if (!pf_.app) return;
    if (ManualHost.empty()) {
        pf_.app->OpenManual();
        return;
    }
    std::string host = ManualHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    pf_.app->OpenURL(host + kManualPath + kManualFile);
}

}  // namespace tf
