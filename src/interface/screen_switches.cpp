#include <string>

#include "core/game_manager.h"
#include "interface/about_text.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {

constexpr const char* kManualPath = "/docs/";
constexpr const char* kManualFile = "tanglefire_vietnam_m.pdf";

void Show(const SceneRef& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetText(SceneObject* obj, const std::string& text) {
    if (obj && obj->text) obj->text->text = text;
}

// The player's latest pointer input came from a finger.
bool ByFinger(const Platform& pf) { return pf.input && pf.input->fingerPointer; }

}  // namespace

void UIManagerCS::ShowAbout() {
    if (GameAbout) SetText(GameAbout->FindInTree("Txt_About"), AboutText(ByFinger(pf_)));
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
    if (GameSettings) SetText(GameSettings->FindInTree("Txt_Keys"), ControlsHelp(ByFinger(pf_)));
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
        // Without it the press must still say something: where the manual is to be found.
        if (!pf_.app->OpenManual() && ReportObj && ReportObj->text)
            ReportObj->text->text =
                "// The manual could not be opened: it is how-to-play.html, beside the game's program.";
        return;
    }
    std::string host = ManualHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    pf_.app->OpenURL(host + kManualPath + kManualFile);
}

}  // namespace tf
