/*
 * Puts the battle back into the player's pulse: it may start the rain, turns the tiger off,
 * restores the report, marks the battle active, refreshes the display and camera, and selects a
 * side 1 unit.
 */
#include "ambient/tiger.h"
#include "camera/zcam.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "rules/action_manager.h"

namespace tf {

void GameManagerCS::ReStartGame() {
    auto& gs = GameStats;
    if (pf_.Rng().Range(0, 100) > 50 && TheRain) TheRain->SetActive(true);
    if (TigerCntrl* tiger = TigerCntrl::On(TheTiger)) tiger->Activate(false);
    UI().RestoreReport();
    gs.Status = kStatusActive;
    Actions().SetSighting(false, false);
    UI().TurnMessage(false);
    UI().DisplayGameInfo();
    if (ZCam* zc = ZCam::OnMainCamera(Pf().Scn())) zc->InitCameraPosition();
    SelectFirstUnit(1);
}

}  // namespace tf
