#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "rules/command_gate.h"
#include "rules/action_manager.h"

namespace tf {

void ActionManagerCS::TossGrenade(int udx) {
    // Without a grenade left there is nothing to throw, and the count must not go below zero.
    if (!UnitAt(udx) || GameManagerCS::Units[udx].Grenades < 1 || !CommandOpen(udx, kGateGrenade)) return;
    const int target = GameManagerCS::GameStats.ActHex;
    if (!CheckActionCost(udx, "GRN", true)) return;

    const std::string name = GameManagerCS::Units[udx].Name;
    if (GameManagerCS::GameStats.DEV_Info) UI().AddToReport("$ " + name + " Tossing Grenade...", true);
    UI().AddToReport("Grenade...", true);
    UI().ActivateEffect(udx, target, Effect::SmallExplosion);
    AttackResults(udx, target, "GRN");

    UnitType& u = GameManagerCS::Units[udx];
    u.Grenades -= 1;
    // The computer's men never announce what they have left.
    if (u.Side == 1 && u.Grenades < 1) UI().AddToReport(u.Name + " Out of grenades", true);
}

}  // namespace tf
