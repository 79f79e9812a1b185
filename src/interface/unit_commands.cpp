#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// How long each command lets its effects play before the next pulse.
constexpr float kAttackDelay = 1.5f;
constexpr float kFireSupportDelay = 1.75f;
constexpr float kReloadDelay = 1.0f;
constexpr float kGrenadeDelay = 1.0f;
constexpr float kAtOnce = 0.0f;

// The selected unit, when there is one the rules can act for.
bool HotUnit(int& u) {
    u = GameManagerCS::GameStats.HotUnit;
    return u >= 0 && u < int(GameManagerCS::Units.size());
}

}  // namespace

// While a command's pulse still waits, a second one would hand out a second pulse.
bool UIManagerCS::IsCmndOpen() const {
    return GameManagerCS::GameStats.Status == kStatusActive && !(gm_ && gm_->plrPulsePending);
}

void UIManagerCS::PlrCmndPulse(float delay) {
    Game().plrPulsePending = true;
    pf_.Time().Start(Game().RunNextPulse(delay));
}

void UIManagerCS::SpotUnitClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    // The recon routine itself reselects the unit and hands on the pulse once the view closes.
    pf_.Time().Start(Actions().ReconArea(u));
}

void UIManagerCS::AtkUnitClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    pf_.Time().Start(Actions().AttackUnit(u));
    SelectUnit(u);
    PlrCmndPulse(kAttackDelay);
}

void UIManagerCS::RallyUnitClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().RallyUnit(u);
    SelectUnit(u);
    PlrCmndPulse(kAtOnce);
}

void UIManagerCS::EntrenchUnitClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().EntrenchUnit(u);
    SelectUnit(u);
    PlrCmndPulse(kAtOnce);
}

void UIManagerCS::ReLoadUnitClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().ReLoadUnit(u);
    SelectUnit(u);
    PlrCmndPulse(kReloadDelay);
}

void UIManagerCS::FireSupportClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    pf_.Time().Start(Actions().FireSupport(u));
    SelectUnit(u);
    PlrCmndPulse(kFireSupportDelay);
}

void UIManagerCS::TossGrenadeClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().TossGrenade(u);
    SelectUnit(u);
    PlrCmndPulse(kGrenadeDelay);
}

void UIManagerCS::PlaceMineClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().PlaceMine(u);
    SelectUnit(u);
    PlrCmndPulse(kAtOnce);
}

// Taking the objective or leaving the map keeps the pulse: the player may act again.
void UIManagerCS::CaptureObjectiveClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().CaptureObjective(u);
    SelectUnit(u);
}

void UIManagerCS::ExfiltrateClick() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().Exfiltrate(u);
}

void UIManagerCS::EndTurn() {
    if (!IsCmndOpen()) return;
    endTurnPressed_ = true;
    GameManagerCS::GameStats.CurCmndPts[1] = 0;
    PlrCmndPulse(kAtOnce);
}

}  // namespace tf
