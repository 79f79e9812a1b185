/*
 * Has one unit of a side act on the spot and reports which unit it was and what it did. The
 * candidates are gathered in the shared ASUntLst, put in order and tried in turn until one returns
 * a code.
 */
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "opponent/ai_manager.h"
#include "opponent/rally_urge.h"

namespace tf {

namespace {

// The assist only fights where the unit stands: rally, fire, reload.
std::string AssistUnit(AIManagerCS& ai, int udx) {
    ai.GetUnitActions(udx);
    const auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return "";
    if (WantsToRally(ai.Pf().Rng(), units[udx]) && ai.AI_Rally(udx) > 0) return "RLY";
    if (ai.AI_Attack(udx) > 0) return "ATK";
    if (ai.AI_ReLoad(udx) > 0) return "RLD";
    // Reached only when firing and reloading came to nothing, so here the rally is tried without
    // asking for the urge.
    if (ai.AI_Rally(udx) > 0) return "RLY";
    return "";
}

}  // namespace

int AIManagerCS::AI_AssistActions(int sde, bool /*all*/, std::string& actTkn) {
    actTkn = "X";
    std::vector<int>& lst = GameManagerCS::GameStats.ASUntLst;
    GetActiveUnits(sde, lst, true);
    AI_SetUnitOrder(lst, "ATK");
    if (lst.empty()) return -1;
    // A copy, because lst refers to the shared list and refilling that during an action would
    // break the loop.
    const std::vector<int> order = lst;
    for (int udx : order) {
        const std::string code = AssistUnit(*this, udx);
        if (code.empty()) continue;
        actTkn = code;
        return udx;
    }
    return -1;
}

}  // namespace tf
