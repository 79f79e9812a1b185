/*
 * Gives each battle an id and hands its result to the career record. NameBattle puts the id in the
 * shared GameStats and KeepCareer reads it from there, so the naming has to come first.
 */
#include <climits>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "storage/career.h"
#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kBegunKey = "TF_CareerBattlesBegun";

career::Outcome OutcomeOf(int score) {
    if (score > 0) return career::Outcome::Won;
    return score == 0 ? career::Outcome::Drawn : career::Outcome::Lost;
}

int UnitsLost(AIManagerCS& ai, int side) {
    int counted = 0, lost = 0, active = 0;
    ai.GetLossInfo(side, counted, lost, active);
    return lost;
}

}  // namespace

// The launch's seed alone would name two battles of one fixed seed alike, so a count kept in the
// store goes with it.
void UIManagerCS::NameBattle(uint64_t seed) {
    auto& gs = GameManagerCS::GameStats;
    // Cleared ahead of the early return, so a battle that keeps no career does not carry the id of
    // the one before.
    gs.BattleId.clear();
    if (!keepsCareer || !pf_.prefs) return;
    const int n = StoredSetting(pf_.prefs, kBegunKey, 0);
    // A stored 4 gives 5; a negative count or INT_MAX starts again at 1, so the addition cannot
    // overflow.
    const int next = n >= 0 && n < INT_MAX ? n + 1 : 1;
    KeepSetting(pf_.prefs, kBegunKey, next);
    gs.BattleId = std::to_string(seed) + "/" + std::to_string(next);
}

void UIManagerCS::KeepCareer(bool abandoned) {
    if (!keepsCareer || !pf_.prefs) return;
    const auto& gs = GameManagerCS::GameStats;
    career::BattleEnd end;
    end.id = gs.BattleId;
    // Side 1's points less side 2's: 30 against 45 gives -15, which counts as Lost unless the
    // battle was abandoned.
    end.score = gs.VictoryPts[1] - gs.VictoryPts[2];
    end.outcome = abandoned ? career::Outcome::Abandoned : OutcomeOf(end.score);
    end.mission = gs.MissionType;
    end.troopLevel = gs.TroopLev[1];
    end.eliminations = UnitsLost(AI(), 2);
    end.losses = UnitsLost(AI(), 1);
    std::string warning;
    career::Record(*pf_.prefs, end, warning);
    if (!warning.empty()) AddToReport(warning, true);
}

}  // namespace tf
