/*
 * Refills a unit's ammunition to AmmoMax once the command gate and then the action cost allow it;
 * a refusal leaves Ammo and the report alone.
 */
#include "core/game_manager.h"
#include "rules/command_gate.h"
#include "rules/action_manager.h"

namespace tf {

void ActionManagerCS::ReLoadUnit(int udx) {
    if (!CommandOpen(udx, kGateReload) || !CheckActionCost(udx, "RLD", true)) return;
    UnitType& u = GameManagerCS::Units[udx];
    u.Ammo = u.AmmoMax;
    UI().AddToReport(u.Name + (u.Side == 1 ? " Locked and Loaded..." : " ReLoads..."), true);
    UI().AudioEffect("RELOAD");
}

}  // namespace tf
