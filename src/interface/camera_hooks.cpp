/*
 * Carries out the interface's camera requests, moving to a unit only when it is off screen.
 */
#include "camera/zcam.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

void UIManagerCS::CenterMap() {
    if (ZCam* zc = ZCam::OnMainCamera(Pf().Scn())) zc->InitCameraPosition();
}

void UIManagerCS::BringUnitIntoView(int udx) {
    if (!Game().IsUnitOnScreen(udx)) Game().MoveCameraToUnit(udx);
}

}  // namespace tf
