#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "opponent/ai_manager.h"
#include "opponent/rally_urge.h"

namespace tf {

namespace {

// A force on the run lays mines behind it, and fires only now and then instead of running.
std::string EscapeAction(AIManagerCS& ai, int udx, const std::string& mde) {
    if (ai.AI_PlcMine(udx) > 0) return "PLM";
    const UnitType& u = *UnitAt(udx);
    if (u.canAtk.empty() || !u.canMove) return "";
    if (ai.Pf().Rng().Range(0, 10) >= 7 && ai.AI_Attack(udx) > 0) return "ATK";
    if (ai.AI_Move(udx, mde) > 0) return "MVE";
    return "";
}

// The first action the unit takes, or "" when it has nothing to do.
std::string TryUnit(AIManagerCS& ai, int udx, const std::string& mde) {
    ai.GetUnitActions(udx);
    const UnitType* u = UnitAt(udx);
    if (!u) return "";
    if (ai.AI_Capture(udx) > 0) return "CAP";
    if (ai.AI_Exfil(udx) > 0) return "EXF";
    if (ai.AI_FireSupport(udx) > 0) return "FRS";
    if (ai.AI_Grenade(udx) > 0) return "GRN";
    if (WantsToRally(ai.Pf().Rng(), *u) && ai.AI_Rally(udx) > 0) return "RLY";
    if (mde == "ESC") {
        const std::string code = EscapeAction(ai, udx, mde);
        if (!code.empty()) return code;
    }
    if (ai.AI_Attack(udx) > 0) return "ATK";
    if (ai.AI_ReLoad(udx) > 0) return "RLD";
    if (ai.AI_Move(udx, mde) > 0) return "MVE";
    if (ai.AI_Rally(udx) > 0) return "RLY";
    return "";
}

}  // namespace

std::string AIManagerCS::AI_UnitActions(int sde, bool /*all*/) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    // Nothing spent yet means this is the side's first pulse of the turn.
    const bool firstPulse = gs.CurCmndPts[2] == gs.MaxCmndPts[2];
    const std::string mde = AI_GetPosture();

    if (firstPulse) {
        GetActiveUnits(sde, gs.AIUntLst, true);
        AI_SetUnitOrder(gs.AIUntLst, mde);
        if (gs.AIUntLst.empty()) return "X";
    }
    // A copy: the list stays as it was built for the rest of the turn, whatever the actions do.
    const std::vector<int> order = gs.AIUntLst;
    for (int udx : order) {
        const std::string code = TryUnit(*this, udx, mde);
        if (!code.empty()) return code;
    }
    return "X";
}

}  // namespace tf
