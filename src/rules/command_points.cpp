/*
 * Keeps each side's pool of command points and charges actions to it. SetCmndPtsForTurn sizes and
 * refills the pool from the active units, and CheckActionCost then draws on it. The price depends
 * on InCmnd, so SetCmndStatus has to be up to date before a price is asked.
 */
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

struct ActionPrice {
    const char* code;
    int price;
};

// Anything not listed costs one point.
constexpr ActionPrice kPrices[] = {
    {"MVE", 1}, {"ATK", 1}, {"GRN", 1}, {"RLD", 1}, {"RLY", 1},
    {"CAP", 1}, {"MIN", 3}, {"ENT", 4}, {"RCN", 4}, {"FSP", 4},
};

int BasePrice(const std::string& act) {
    for (const ActionPrice& p : kPrices)
        if (act == p.code) return p.price;
    return 1;
}

bool IsSide(int sde) { return sde == 1 || sde == 2; }

// Units of a side in play this turn become its pool: even, never below 4, never above 12.
int PoolForUnits(int n) {
    if (n % 2 == 1) n -= 1;
    if (n <= 3) n = 4;
    if (n > 12) n = 12;
    return n;
}

}  // namespace

int ActionManagerCS::ActionPrice(int udx, const std::string& act) {
    const auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return -1;
    return BasePrice(act) + (units[udx].InCmnd ? 0 : 1);
}

// With apply false this only asks whether the side can pay. A refusal changes nothing, so the pool
// cannot go negative: 3 points pay for MIN in command and leave 0, but out of command it costs 4
// and is refused.
bool ActionManagerCS::CheckActionCost(int udx, const std::string& act, bool apply) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return false;
    UnitType& u = units[udx];
    if (!IsSide(u.Side)) return false;
    auto& pool = GameManagerCS::GameStats.CurCmndPts;
    const int price = ActionPrice(udx, act);
    if (pool[u.Side] < price) return false;
    if (!apply) return true;
    u.TrnAct = true;
    u.MVC = 0;
    pool[u.Side] -= price;
    UI().SetUnitDisplay(udx);
    return true;
}

// Sets only the maximum, not the current points; SetCmndPtsForTurn overwrites it.
void ActionManagerCS::SetCmndPts() {
    auto& maxPts = GameManagerCS::GameStats.MaxCmndPts;
    for (int sde = 1; sde <= 2; ++sde) {
        int men = 0;
        for (const UnitType& u : GameManagerCS::Units)
            if (u.Side == sde && u.Wpn > 1) ++men;
        maxPts[sde] = men - men % 2;
    }
}

void ActionManagerCS::SetCmndPtsForTurn() {
    auto& gs = GameManagerCS::GameStats;
    std::vector<int> active;
    for (int sde = 1; sde <= 2; ++sde) {
        gs.MaxCmndPts[sde] = PoolForUnits(AI().GetActiveUnits(sde, active, false));
        gs.CurCmndPts[sde] = gs.MaxCmndPts[sde];
    }
}

}  // namespace tf
