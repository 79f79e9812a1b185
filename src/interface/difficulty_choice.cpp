/*
 * Keeps the Difficulty selector, the stored choice and five battle selectors in agreement. Start
 * and Choose set the index and push its values out through Apply; SetterChanged works the other
 * way and turns the index to Custom. The moving_ flag tells the two directions apart.
 */
#include "interface/difficulty_choice.h"

#include "core/difficulty.h"
#include "core/game_manager.h"
#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kKey = "TF_Difficulty";

void Pick(Scene& s, const char* name, int option) {
    if (SceneObject* dd = s.Find(name))
        if (dd->dropdown) dd->dropdown->Choose(option);
}

}  // namespace

void DifficultyChoice::Start() {
    const int stored = StoredSetting(pf_.prefs, kKey, kDifficultyRegular);
    // A stored number below 0 or above kDifficultyCustom falls back to Regular, so the index is in
    // range before Show and Apply use it.
    index_ = stored >= 0 && stored <= kDifficultyCustom ? stored : kDifficultyRegular;
    Show(index_);
    Apply();
}

void DifficultyChoice::Choose(int index) {
    if (index < 0 || index > kDifficultyCustom || index == index_) return;
    index_ = index;
    KeepSetting(pf_.prefs, kKey, index_);
    Apply();
}

void DifficultyChoice::SetterChanged() {
    if (moving_ || index_ == kDifficultyCustom) return;
    index_ = kDifficultyCustom;
    KeepSetting(pf_.prefs, kKey, index_);
    Show(index_);
}

void DifficultyChoice::Apply() {
    // An index beyond the presets has no values to hand out, so the selectors stay as they are.
    if (index_ < 0 || index_ >= kDifficultyPresets) return;
    BattleChoices c;
    c.mission = GameManagerCS::GameStats.MissionType;
    ApplyDifficulty(c, index_);
    // Picking an option can lead back into SetterChanged; without the flag the first selector
    // moved would turn the difficulty to Custom.
    moving_ = true;
    Scene& s = pf_.Scn();
    Pick(s, "DD_USTroopLvl", c.usTroops);
    Pick(s, "DD_VCTroopLvl", c.vcTroops);
    Pick(s, "DD_USFireSupport", c.usFire);
    Pick(s, "DD_VCFireSupport", c.vcFire);
    Pick(s, "DD_VCMorale", c.vcMorale);
    moving_ = false;
}

// The selector shows the index without telling its handler again.
void DifficultyChoice::Show(int index) {
    if (!selector || !selector->dropdown) return;
    selector->dropdown->value = index;
    if (SceneObject* label = selector->FindInTree("Label"))
        if (label->text) label->text->text = DifficultyName(index);
}

}  // namespace tf
