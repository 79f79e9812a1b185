/*
 * Leads a new player through a fixed series of hints, moving on when the battle shows that the
 * step was done. Begin records the selection, turn, contact and unit cells, and Done compares the
 * present state with that record. Update does this only when the clock's count of changes has
 * moved.
 */
#include "interface/battle_hints.h"

#include "core/game_manager.h"
#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kOffKey = "TF_HintsOff";

const char* const kHints[] = {
    "Hint 1 of 4: select one of your units by pressing its figure (a green base: in command, not yet acted).",
    "Hint 2 of 4: press a highlighted hex to mark it and see the path, then press it again to move there.",
    "Hint 3 of 4: press an enemy's hex to mark it, read the odds on the right, then press Attack (A).",
    "Hint 4 of 4: when you are done, press End Turn (Enter); the enemy then finishes its turn.",
};
// Must equal the number of entries in kHints, which step_ indexes, and match the cases in Done.
constexpr int kSteps = 4;

std::vector<int> PlatoonCells() {
    std::vector<int> cells;
    for (const UnitType& u : GameManagerCS::Units)
        if (u.Side == 1) cells.push_back(u.Cell);
    return cells;
}

}  // namespace

void BattleHints::Begin() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    firstUnit_ = gs.HotUnit;
    turn_ = gs.CurTurn;
    contact_ = gs.Contact;
    cells_ = PlatoonCells();
}

bool BattleHints::Done() const {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    switch (step_) {
        // Selecting the unit that was already selected when the step began does not count.
        case 0: return gs.HotUnit >= 0 && gs.HotUnit != firstUnit_;
        case 1: return PlatoonCells() != cells_;
        case 2: return gs.Contact > contact_;
        case 3: return gs.CurTurn > turn_;
        default: return true;
    }
}

// A hint follows only the battle and what the player asks.
void BattleHints::Update(float) {
    if (pf_.Time().Changes() == seen_) return;
    seen_ = pf_.Time().Changes();
    const bool off = StoredSetting(pf_.prefs, kOffKey, 0) == 1;
    const bool battle =
        GameManagerCS::GameStats.Status == kStatusActive || GameManagerCS::GameStats.Status == kStatusAI;
    // Only the options screen ends the run; a pause leaves begun_ set, so the same hint returns
    // afterwards.
    if (!battle && begun_ && GameManagerCS::GameStats.Status == kStatusOptions) begun_ = false;
    if (battle && !begun_) {
        begun_ = true;
        step_ = 0;
        Begin();
    }
    if (battle && !off && Done()) {
        ++step_;
        // Each step needs a fresh record, or a contact made during the first hint would complete
        // the third at once.
        Begin();
        if (step_ >= kSteps) Dismiss();
    }
    const bool shown = battle && !off && step_ < kSteps;
    if (panel) panel->SetActive(shown);
    if (shown && text && text->text) text->text->text = kHints[step_];
}

void BattleHints::Dismiss() {
    step_ = kSteps;
    if (panel) panel->SetActive(false);
    KeepSetting(pf_.prefs, kOffKey, 1);
}

}  // namespace tf
