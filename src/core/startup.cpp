#include <cctype>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
// What the start screen offers before the player touches a selector.
void SetStartScreenDefaults(GameStatsClass& gs) {
    gs.MissionType = 0;
    gs.JungleDensity = 1;
    gs.TroopLev[1] = 0;
    gs.TroopLev[2] = 0;
    gs.Morale[1] = 2;
    gs.Morale[2] = 1;
    gs.FireSupport[1] = 2;
    gs.FireSupport[2] = 0;
}
}  // namespace

void GameManagerCS::Start() {
    LinkManagers();
    UI().KillButtons();
    UI().ShowGameStartScreen();
    if (initCheckPoint) {
        pf_.Prefs().DeleteAll();
        pf_.Prefs().Save();
        IO().ClearResume();
    }
    GeneralFunctions::InitWeapons();
    IO().GetQualitySetting();
    SetGraphicsQuality();
    IO().GetSoundSetting();
    IO().GetEndTurnSetting();
    UI().SetSoundUI();
    SetStartScreenDefaults(GameStats);
    UI().AmbientSound(true);
    UI().AddToReport("", false);
    UI().AddToReport("Tanglefire: VietNam", true);
    // The player hears of a store that was set aside or cannot be used, not only a log.
    const PrefStore* const stores[] = {&pf_.Prefs(), pf_.resume};
    for (const PrefStore* store : stores)
        if (std::string w = store ? store->LoadWarning() : ""; !w.empty()) {
            w[0] = char(std::toupper(static_cast<unsigned char>(w[0])));
            UI().AddToReport(w, false);
        }
}

}  // namespace tf
