#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

void UIManagerCS::StartBattle() {
    if (GameStart) GameStart->SetActive(false);
    SetUIPnlStatus(true);
    Game().InitGame();
    Game().SelectFirstUnit(1);
    // The start view is close enough to read the counters, so it opens on the platoon.
    Game().MoveCameraToUnit(GameManagerCS::GameStats.HotUnit);
    IO().SaveResume();
}

}  // namespace tf
