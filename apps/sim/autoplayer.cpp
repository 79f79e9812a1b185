#include "sim/autoplayer.h"

#include <string>

#include "core/game_manager.h"
#include "core/pulse_delays.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf::sim {

namespace {

// The player's move command lets the glide play this long before the next pulse.
constexpr float kMoveDelay = 1.5f;

bool InPlay(const UnitType& u) { return u.Side == 1 && u.Status > 0; }

// As a player command does: the pulse waits, and no second command may start one meanwhile.
void HandOnPulse(Host& host, float delay) {
    host.Game().plrPulsePending = true;
    host.GetClock().Start(host.Game().RunNextPulse(delay));
}

bool FightInPlace(Host& host) {
    std::string code;
    if (host.AI().AI_AssistActions(1, false, code) < 0) return false;
    HandOnPulse(host, AssistPulseDelay(code));
    return true;
}

bool OnExitTrail(int cell) {
    for (int edge = 1; edge <= 2; ++edge)
        for (int k = 0; k < 3; ++k)
            if (GameManagerCS::MapExitPoints[edge][k] == cell) return true;
    return false;
}

// Only units that could possibly take or leave are asked, since the full test is dear.
bool MayTakeOrLeave(const UnitType& u) {
    const ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    const bool nearObjective = obj.Hex >= 0 && obj.Cap <= 0 && MapFunctions::HexDist(u.Cell, obj.Hex) <= 1;
    return nearObjective || OnExitTrail(u.Cell);
}

// Neither starts a pulse: the player keeps it.
bool TakeOrLeave(Host& host) {
    auto& units = GameManagerCS::Units;
    for (int udx = 0; udx < static_cast<int>(units.size()); ++udx) {
        if (!InPlay(units[udx]) || !MayTakeOrLeave(units[udx])) continue;
        host.AI().GetUnitActions(udx);
        if (units[udx].canCaptureObj) {
            host.Actions().CaptureObjective(udx);
            return true;
        }
        if (units[udx].canExfil > 0) {
            host.Actions().Exfiltrate(udx);
            return true;
        }
    }
    return false;
}

bool MoveOn(Host& host) {
    AIManagerCS& ai = host.AI();
    const auto& units = GameManagerCS::Units;
    for (int udx = 0; udx < static_cast<int>(units.size()); ++udx) {
        if (!InPlay(units[udx]) || !ai.CanMove(udx)) continue;
        int eDst = 0;
        const int enemy = ai.GetClosestEnemy(udx, eDst);
        if (enemy < 0 || ai.AI_MveToGoal(udx, units[enemy].Cell, "ATK") < 0) continue;
        host.Game().SetUnitDisplay(udx);
        HandOnPulse(host, kMoveDelay);
        return true;
    }
    return false;
}

void EndTurn(Host& host) {
    GameManagerCS::GameStats.CurCmndPts[1] = 0;
    HandOnPulse(host, 0.0f);
}

}  // namespace

void AutoPlay(Host& host) {
    if (GameManagerCS::GameStats.Status != kStatusActive) return;
    // A capture or an exit keeps the pulse, so the player goes on from the top; each takes a unit
    // or the objective out of the running, so this ends.
    do {
        if (FightInPlace(host)) return;
    } while (TakeOrLeave(host));
    if (MoveOn(host)) return;
    EndTurn(host);
}

}  // namespace tf::sim
