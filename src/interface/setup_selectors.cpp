/*
 * Stores the start screen's choices in GameStats, one field or array slot per selector.
 * MissionSelect also changes other selectors: it opens both troop level dropdowns, and one mission
 * picks the VC fire support.
 */
#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

constexpr int kUSStaticDefense = 3;
constexpr int kDefenseVCFireSupport = 2;

}  // namespace

void UIManagerCS::MissionSelect(int index) {
    Scene& s = pf_.Scn();
    for (const char* name : {"DD_USTroopLvl", "DD_VCTroopLvl"}) {
        SceneObject* dd = s.Find(name);
        if (!dd || !dd->dropdown) continue;
        dd->dropdown->interactable = true;
        // The label is rewritten from the dropdown's present value: 0 reads "Squad" and any other
        // value "Platoon".
        if (SceneObject* label = dd->FindInTree("Label"))
            if (label->text) label->text->text = dd->dropdown->value == 0 ? "Squad" : "Platoon";
    }
    GameManagerCS::GameStats.MissionType = index;
    SetMissionText(index);
    // The camp under attack faces the enemy's guns; another mission later leaves the choice alone.
    if (index == kUSStaticDefense)
        if (SceneObject* dd = s.Find("DD_VCFireSupport"))
            if (dd->dropdown) dd->dropdown->Choose(kDefenseVCFireSupport);
}

void UIManagerCS::JungleDensity(int index) { GameManagerCS::GameStats.JungleDensity = index; }
// In the per-side arrays slot 1 is the US and slot 2 the VC, matching the side numbers.
void UIManagerCS::USTroopLevel(int index) { GameManagerCS::GameStats.TroopLev[1] = index; }
void UIManagerCS::VCTroopLevel(int index) { GameManagerCS::GameStats.TroopLev[2] = index; }
void UIManagerCS::USFireSupport(int index) { GameManagerCS::GameStats.FireSupport[1] = index; }
void UIManagerCS::VCFireSupport(int index) { GameManagerCS::GameStats.FireSupport[2] = index; }
void UIManagerCS::VCMorale(int index) { GameManagerCS::GameStats.Morale[2] = index; }

void UIManagerCS::GraphicsQuality(int index) {
    // SetGraphicsQuality is passed no index, so the choice is stored before the call.
    GameManagerCS::GameStats.Quality = index;
    Game().SetGraphicsQuality();
}

}  // namespace tf
