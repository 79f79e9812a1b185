/*
 * Decides whether the mission has ended and with which code, 0 meaning that play goes on. The
 * tests run in a fixed order and the first that holds gives the code: turn limit, captured
 * objective, side 2 in retreat at distance 10 or more, then wiped-out sides.
 */
#include <vector>

#include "core/game_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Which side's wipe-out ends each mission type: 0 either side, 1 side 1, 2 side 2; with the end code.
struct WipeOutEnd {
    int missionType;
    int side;
    int code;
};

constexpr WipeOutEnd kWipeOutEnds[] = {
    {0, 0, 4}, {1, 2, 4}, {2, 1, 5}, {3, 2, 6}, {4, 1, 7}, {5, 1, 8}, {6, 1, 9},
};

int WipeOutCode(int missionType, int active1, int active2) {
    // Both sides gone gives 3 whatever the mission type, so this must come before the table, whose
    // matching row would otherwise answer first.
    if (active1 == 0 && active2 == 0) return 3;
    for (const WipeOutEnd& e : kWipeOutEnds) {
        if (e.missionType != missionType) continue;
        const bool gone = e.side == 0 ? (active1 == 0 || active2 == 0) : (e.side == 1 ? active1 == 0 : active2 == 0);
        return gone ? e.code : 0;
    }
    return 0;
}

}  // namespace

int ActionManagerCS::GetExfilCt(int sde) {
    int n = 0;
    for (const UnitType& u : GameManagerCS::Units)
        if (u.Side == sde && u.Status == -1) ++n;
    return n;
}

int ActionManagerCS::IsMsnOver() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    // A MaxTurn of 0 or less means no turn limit.
    if (gs.MaxTurn > 0 && gs.CurTurn >= gs.MaxTurn) return 1;
    if (gs.VicObj.Hex >= 0 && gs.VicObj.Cap > 0) return 2;
    int enemyDst = 999;
    if (AI().AI_InRetreat(2, enemyDst) && enemyDst >= 10) return 10;
    std::vector<int> lst;
    const int active1 = AI().GetActiveUnits(1, lst, false);
    const int active2 = AI().GetActiveUnits(2, lst, false);
    return WipeOutCode(gs.MissionType, active1, active2);
}

}  // namespace tf
