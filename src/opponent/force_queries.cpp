/*
 * Answers questions about a whole side: who is still active, how heavy its losses are, how near
 * the enemy is and whether side 2 should break off. The retreat test draws on the loss and
 * distance queries, which in turn read the shared unit list.
 */
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

constexpr int kNoContact = 999;

int OtherSide(int sde) { return sde == 1 ? 2 : 1; }

}  // namespace

int AIManagerCS::GetActiveUnits(int sde, std::vector<int>& untLst, bool canAct) {
    untLst.clear();
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        const UnitType& u = units[i];
        if (u.Side != sde || u.Status <= 0) continue;
        if (canAct && u.TrnAct) continue;
        untLst.push_back(i);
    }
    return static_cast<int>(untLst.size());
}

int AIManagerCS::GetLossInfo(int sde, int& totMen, int& menLst, int& actMen) {
    totMen = menLst = actMen = 0;
    for (const UnitType& u : GameManagerCS::Units) {
        // Rows skipped here count neither as strength nor as losses, so they cannot shift the
        // percentage.
        if (u.Side != sde || u.Wpn < 2) continue;  // decoys and generic rows are not men
        ++totMen;
        if (u.Status == 0) ++menLst;
        if (u.Status > 0) ++actMen;
    }
    // Whole-number division drops the fraction: 3 lost of 8 gives 300 / 8 = 37. A side without men
    // reports 0 instead of dividing by zero.
    return totMen == 0 ? 0 : menLst * 100 / totMen;
}

int AIManagerCS::GetClosestEnemyToForce(int sde, int& eDst, bool& visible) {
    std::vector<int> own, enemy;
    GetActiveUnits(sde, own, false);
    GetActiveUnits(OtherSide(sde), enemy, false);
    eDst = kNoContact;
    visible = false;
    int best = -1;
    for (int o : own) {
        for (int e : enemy) {
            const int d = MapFunctions::UnitDist(o, e);
            // Strictly nearer, so the first pair found keeps a tie. If either side has no units,
            // the result stays -1 at distance 999.
            if (d < eDst) {
                eDst = d;
                best = e;
            }
        }
    }
    if (best >= 0) {
        const int cell = GameManagerCS::Units[best].Cell;
        const auto& map = GameManagerCS::Map;
        visible = cell >= 0 && cell < static_cast<int>(map.size()) && map[cell].Visible;
    }
    return best;
}

bool AIManagerCS::AI_InRetreat(int sde, int& enemyDst) {
    auto& gs = GameManagerCS::GameStats;
    enemyDst = kNoContact;
    bool visible = false;
    // Runs before the mission test so that enemyDst is filled in even when the answer is no.
    GetClosestEnemyToForce(2, enemyDst, visible);
    if (gs.MissionType == 1 || gs.MissionType == 4) return false;
    int tot = 0, lost = 0, active2 = 0, active1 = 0;
    const int loss2 = GetLossInfo(2, tot, lost, active2);
    GetLossInfo(1, tot, lost, active1);
    // This overwrites the shared break point, so later readers see 5 as well.
    if (gs.DEV_QuickRout) gs.MrlBrkPt[2] = 5;
    // Both must hold: with a break point of 5, a loss of 5 percent is not enough and 6 is, but
    // only if side 1 has more active men.
    return loss2 > gs.MrlBrkPt[2] && active1 > active2;
}

int AIManagerCS::GetEnemySide(int udx) {
    // The condition covers both tests, so an index without a unit yields 1.
    return UnitAt(udx) && GameManagerCS::Units[udx].Side == 1 ? 2 : 1;
}

bool AIManagerCS::IsDecoy(int udx) { return UnitAt(udx) && GameManagerCS::Units[udx].Wpn == 0; }

}  // namespace tf
