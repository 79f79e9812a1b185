#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
constexpr int kEndTurnButton = 10;
}  // namespace

void UIManagerCS::SaveCheckPoint() {
    const bool saved = IO().SaveGame();
    if (GameSettings) GameSettings->SetActive(false);
    AddToReport(saved ? "Game Saved..." : "Game could not be saved...", false);
    GameManagerCS::GameStats.Status = kStatusActive;
}

// The load comes first: until it has succeeded nothing on screen may change.
void UIManagerCS::LoadCheckPoint() {
    if (IO().LoadGame()) ResumeLoadedBattle();
}

bool UIManagerCS::LoadSaved(const std::string& key, std::string& why) {
    if (!IO().LoadSave(key, why)) return false;
    ResumeLoadedBattle();
    return true;
}

void UIManagerCS::ContinueBattle() {
    if (IO().LoadResume()) ResumeLoadedBattle();
}

// The battle now in play is the one a closed window should come back to.
void UIManagerCS::ResumeLoadedBattle() {
    if (GameStart) GameStart->SetActive(false);
    if (GameSettings) GameSettings->SetActive(false);
    SetUIPnlStatus(true);
    if (kEndTurnButton < int(CmdButtons.size()) && CmdButtons[kEndTurnButton] && CmdButtons[kEndTurnButton]->button)
        CmdButtons[kEndTurnButton]->button->interactable = true;
    Game().ReStartGame();
    BringUnitIntoView(GameManagerCS::GameStats.HotUnit);
    IO().SaveResume();
}

}  // namespace tf
