/*
 * Lets a unit take the mission objective: the gate is checked, then the side is recorded as
 * holder, the capture is reported and paid for, and the points are added.
 */
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "rules/command_gate.h"
#include "rules/action_manager.h"

namespace tf {

void ActionManagerCS::CaptureObjective(int udx) {
    ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    if (obj.Hex == -1 || !CommandOpen(udx, kGateCapture)) return;
    const int side = GameManagerCS::Units[udx].Side;
    // Side indexes VictoryPts below, so other values stop here before anything changes.
    if (side != 1 && side != 2) return;

    obj.Cap = side;
    const std::string name = GameManagerCS::Units[udx].Name;
    UI().AddToReport(name + " Captures Mission Objective", true);
    UI().AddToReport(name + " Pops Smoke", true);
    CheckActionCost(udx, "CAP", true);
    UI().ActivateEffect(udx, obj.Hex, side == 1 ? Effect::USSmoke : Effect::VCSmoke);
    if (obj.GmeObj) obj.GmeObj->SetActive(true);
    // The battle goes on: the end-of-turn test sees the capture.
    GameManagerCS::GameStats.VictoryPts[side] += obj.Val;
    UI().DisplayGameInfo();
}

}  // namespace tf
