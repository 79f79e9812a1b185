#include <string>

#include "core/game_manager.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

constexpr int kFarContact = 6;
constexpr int kDefaultTurns = 20;

std::string MissionPosture(int missionType) {
    switch (missionType) {
        case 1: return "ADV";
        case 3: return "AVO";
        case 4: return "DEF";
        case 5: return "AVM";
        case 6: return "RCN";
        default: return "ATK";
    }
}

// The bolder the commander, the less a far-off enemy keeps him waiting.
int HoldThreshold(int aggression) { return aggression == 1 ? 70 : aggression == 2 ? 50 : 90; }

int ReconBreakThreshold(int aggression) { return aggression == 1 ? 80 : aggression == 2 ? 70 : 90; }

// Percent of the battle's turns gone; long arithmetic so a wild turn count cannot overflow.
int TurnProgress(const GameStatsClass& gs) {
    const long long turns = gs.MaxTurn > 0 ? gs.MaxTurn : kDefaultTurns;
    return static_cast<int>(static_cast<long long>(gs.CurTurn) * 100 / turns);
}

// Ahead on points late in the battle, a cautious force takes its winnings and goes home.
bool BanksTheLead(const GameStatsClass& gs, int progress) {
    const int lead = gs.VictoryPts[2] - gs.VictoryPts[1];
    if (progress >= 70 && gs.Aggression == 0 && lead >= 20) return true;
    return gs.Aggression == 1 && lead >= 30 && progress >= 80;
}

}  // namespace

std::string AIManagerCS::AI_GetPosture() {
    GameStatsClass& gs = GameManagerCS::GameStats;
    int contact = 999;
    bool visible = false;
    GetClosestEnemyToForce(2, contact, visible);

    std::string mde = MissionPosture(gs.MissionType);

    if (gs.DEV_QuickRout) gs.MrlBrkPt[2] = 5;
    int tot = 0, lost = 0, active2 = 0, active1 = 0;
    const int loss2 = GetLossInfo(2, tot, lost, active2);
    GetLossInfo(1, tot, lost, active1);
    if (gs.MissionType != 1 && loss2 > gs.MrlBrkPt[2] && active1 > active2) mde = "ESC";

    const int progress = TurnProgress(gs);
    if (mde == "ATK") {
        if (contact >= kFarContact && Pf().Rng().Range(0, 100) + progress < HoldThreshold(gs.Aggression))
            mde = "HLD";
        if (BanksTheLead(gs, progress)) mde = "ESC";
    } else if (mde == "RCN") {
        if (Pf().Rng().Range(0, 100) + progress > ReconBreakThreshold(gs.Aggression)) mde = "ATK";
    }
    return mde;
}

}  // namespace tf
