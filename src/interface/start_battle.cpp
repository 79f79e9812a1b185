#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {

// The first battle plays the launch's seed; each later one a seed of its own drawn from it.
uint64_t NextBattleSeed(Platform& pf) {
    const int n = pf.battlesBegun++;
    if (n == 0) return pf.seed;
    uint64_t z = pf.seed + 0x9E3779B97F4A7C15ull * uint64_t(n);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void UIManagerCS::StartBattle() {
    if (GameStart) GameStart->SetActive(false);
    SetUIPnlStatus(true);
    const uint64_t seed = NextBattleSeed(pf_);
    if (pf_.reseed) pf_.reseed(seed);
    recorder.Begin(seed);
    Game().InitGame();
    NameBattle(seed);
    Game().SelectFirstUnit(1);
    // The start view is close enough to read the counters, so it opens on the platoon.
    Game().MoveCameraToUnit(GameManagerCS::GameStats.HotUnit);
    IO().SaveResume();
    recorder.Started();
    IO().Autosave();
}

}  // namespace tf
