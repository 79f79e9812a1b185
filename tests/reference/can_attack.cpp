/*
 * Lists in the unit's canAtk the enemies it can fire on now or, given a cell in trgHx, answers
 * whether an enemy there is one of them. The unit's own state and the action's cost are settled
 * before the walk over the units, where sight and range decide.
 */
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "reference/forms.h"
#include "rules/action_manager.h"

namespace tf::reference {

namespace {

bool WeaponSwamped(const UnitType& u) {
    int mvc = 0;
    std::string txt;
    return IsHeavyWeapon(u.Wpn) && MapFunctions::GetTerType(u.Cell, mvc, txt) == Stream;
}

bool CanOpenFire(const UnitType& u) {
    return (u.Status == 1 || u.Status == 2) && !u.TrnAct && u.Ammo > 0 && !WeaponSwamped(u);
}

}  // namespace

bool CanAttack(AIManagerCS& ai, int udx, int trgHx) {
    UnitType* u = UnitAt(udx);
    if (!u) return false;
    // Cleared before the checks, so a unit that may not fire keeps no targets from an earlier
    // call.
    u->canAtk.clear();
    if (!CanOpenFire(*u) || !ai.Actions().CheckActionCost(udx, "ATK", false)) return false;

    const int range = GeneralFunctions::GetWpnRng(udx);
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        const UnitType& t = units[i];
        if (t.Status <= 0 || t.Side == u->Side) continue;
        int blkPts = 0, dist = 0;
        if (MapFunctions::CheckLOS(udx, i, blkPts, dist) <= 0 || dist > range) continue;
        u->canAtk.push_back(i);
        // Stopping here leaves canAtk with only the targets up to this one; a caller that wants
        // the full list passes -1.
        if (t.Cell == trgHx) return true;
    }
    if (trgHx >= 0) return false;
    return !u->canAtk.empty();
}

}  // namespace tf::reference
