#include "core/game_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kKillPoints = 10;

}  // namespace

void ActionManagerCS::ZapUnit(int udx, int cde) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return;
    UnitType& u = units[udx];
    auto& map = GameManagerCS::Map;
    // Only this unit's own mark comes off the hex; a stale cell must not evict someone else.
    if (u.Cell >= 0 && u.Cell < static_cast<int>(map.size()) && map[u.Cell].Unit == udx) map[u.Cell].Unit = -1;
    u.Status = cde;
    u.Cell = -1;
    if (cde != 0 || (u.Side != 1 && u.Side != 2)) return;
    GameManagerCS::GameStats.VictoryPts[AI().GetEnemySide(udx)] += kKillPoints;
}

}  // namespace tf
