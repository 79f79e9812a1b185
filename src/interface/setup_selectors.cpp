#include "core/game_manager.h"
#include "core/difficulty.h"
#include "interface/difficulty_choice.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {


}  // namespace

void UIManagerCS::MissionSelect(int index) {
    Scene& s = pf_.Scn();
    for (const char* name : {"DD_USTroopLvl", "DD_VCTroopLvl"}) {
        SceneObject* dd = s.Find(name);
        if (!dd || !dd->dropdown) continue;
        dd->dropdown->interactable = true;
        if (SceneObject* label = dd->FindInTree("Label"))
            if (label->text) label->text->text = dd->dropdown->value == 0 ? "Squad" : "Platoon";
    }
    GameManagerCS::GameStats.MissionType = index;
    SetMissionText(index);
    // The camp under attack faces the enemy's guns; another mission later leaves the choice alone.
    // The mission's own move is no hand change of the difficulty.
    if (index == kDefenseMission)
        if (SceneObject* dd = s.Find("DD_VCFireSupport"))
            if (dd->dropdown) {
                missionMoving_ = true;
                dd->dropdown->Choose(kDefenseVCFire);
                missionMoving_ = false;
            }
}

void UIManagerCS::SetterChanged() {
    if (Difficulty && !missionMoving_) Difficulty->SetterChanged();
}

void UIManagerCS::DifficultySelect(int index) {
    if (Difficulty) Difficulty->Choose(index);
}

void UIManagerCS::JungleDensity(int index) { GameManagerCS::GameStats.JungleDensity = index; }
// Each of these five is set by a named difficulty too.
void UIManagerCS::USTroopLevel(int index) {
    GameManagerCS::GameStats.TroopLev[1] = index;
    SetterChanged();
}
void UIManagerCS::VCTroopLevel(int index) {
    GameManagerCS::GameStats.TroopLev[2] = index;
    SetterChanged();
}
void UIManagerCS::USFireSupport(int index) {
    GameManagerCS::GameStats.FireSupport[1] = index;
    SetterChanged();
}
void UIManagerCS::VCFireSupport(int index) {
    GameManagerCS::GameStats.FireSupport[2] = index;
    SetterChanged();
}
void UIManagerCS::VCMorale(int index) {
    GameManagerCS::GameStats.Morale[2] = index;
    SetterChanged();
}

void UIManagerCS::GraphicsQuality(int index) {
    // SetGraphicsQuality is passed no index, so the choice is stored before the call.
    GameManagerCS::GameStats.Quality = index;
    Game().SetGraphicsQuality();
}

}  // namespace tf
