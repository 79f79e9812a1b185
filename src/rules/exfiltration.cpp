#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kSouthEdge = 1;
constexpr int kNorthEdge = 2;
constexpr int kExfilPoints = 10;

// Only the side whose mission is to get through scores for leaving by the far edge.
bool ScoresOnLeaving(int side, int edge, int missionType) {
    return (side == 1 && edge == kNorthEdge && missionType == 2) ||
           (side == 2 && edge == kSouthEdge && missionType == 1);
}

}  // namespace

void ActionManagerCS::Exfiltrate(int udx) {
    // A unit already gone must not leave, and score, a second time.
    if (!UnitAt(udx) || GameManagerCS::Units[udx].Status <= 0) return;
    const UnitType& u = GameManagerCS::Units[udx];
    if (u.canExfil <= 0) return;
    const int side = u.Side, edge = u.canExfil;
    const bool leader = u.IsHQ;
    const std::string name = u.Name;

    GameStatsClass& gs = GameManagerCS::GameStats;
    std::string text;
    if (ScoresOnLeaving(side, edge, gs.MissionType)) {
        ZapUnit(udx, -1);
        text = name + " ExFils from area of operations.";
        gs.VictoryPts[side] += kExfilPoints;
    } else {
        ZapUnit(udx, -2);
        text = name + " leaves area of operations.";
    }
    UI().DisplayGameInfo();
    UI().AddToReport(text, true);
    // Nobody takes over: the squad stays leaderless.
    if (side == 1 && leader) UI().AddToReport("Squad is no longer in command.", true);
    CheckActionCost(udx, "MVE", true);
    gs.HotUnit = -1;
}

}  // namespace tf
