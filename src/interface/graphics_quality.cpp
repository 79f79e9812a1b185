/*
 * Passes the quality held in GameStats on to storage, the settings dropdown and the platform, in
 * that order, so the choice must be set before SetGraphicsQuality runs.
 */
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
// The player's three choices sit on the engine's levels 0, 2 and 4.
bool EngineLevelFor(int quality, int& level) {
    // Quality 1 gives level 2; outside 0 to 2 `level` stays unset, so the caller must test the
    // result.
    if (quality < 0 || quality > 2) return false;
    level = quality * 2;
    return true;
}
}  // namespace

void GameManagerCS::SetGraphicsQuality() {
    const int q = GameStats.Quality;
    IO().SaveQualitySetting();
    UI().SetQualityUI();
    int level;
    if (EngineLevelFor(q, level)) pf_.qualityLevel = level;
}

void UIManagerCS::SetQualityUI() {
    SceneObject* dd = pf_.Scn().Find("DD_Quality");
    if (!dd || !dd->dropdown) return;
    Dropdown& d = *dd->dropdown;
    const int q = GameManagerCS::GameStats.Quality;
    // The new value is stored before onChange runs, so a handler that comes back here with the
    // same quality stops at this test.
    if (d.value == q) return;
    d.value = q;
    if (SceneObject* label = dd->FindInTree("Label"))
        if (label->text && q >= 0 && q < int(d.options.size())) label->text->text = d.options[q];
    if (d.onChange) d.onChange(q);
}

}  // namespace tf
