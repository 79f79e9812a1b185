#include <cstddef>
#include <optional>
#include <type_traits>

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
constexpr std::size_t kEndTurnButton = 10;

// The selected unit, when there is one the rules can act for.
bool HotUnit(int& u) {
    u = GameManagerCS::GameStats.HotUnit;
    return u >= 0 && u < int(GameManagerCS::Units.size());
}

// No new pulse: the player may act again at once.
constexpr std::optional<float> kKeepPulse;

// While a command is open, has the rules act for the selected unit, reselects it so the panel shows
// what the act left, and hands on the pulse after the delay, if any. The rules' draws follow this order.
template <class R>
void Command(UIManagerCS& ui, R (ActionManagerCS::*act)(int), std::optional<float> pulseDelay) {
    int u;
    if (!ui.IsCmndOpen() || !HotUnit(u)) return;
    if constexpr (std::is_same_v<R, Routine>) {
        ui.Pf().Time().Start((ui.Actions().*act)(u));
    } else {
        (ui.Actions().*act)(u);
    }
    ui.SelectUnit(u);
    if (pulseDelay) ui.PlrCmndPulse(*pulseDelay);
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

void UIManagerCS::AtkUnitClick() { Input({InputKind::Attack}); }
void UIManagerCS::RallyUnitClick() { Input({InputKind::Rally}); }
void UIManagerCS::EntrenchUnitClick() { Input({InputKind::Entrench}); }
void UIManagerCS::ReLoadUnitClick() { Input({InputKind::Reload}); }
void UIManagerCS::FireSupportClick() { Input({InputKind::FireSupport}); }
void UIManagerCS::TossGrenadeClick() { Input({InputKind::Grenade}); }
void UIManagerCS::PlaceMineClick() { Input({InputKind::Mine}); }
void UIManagerCS::CaptureObjectiveClick() { Input({InputKind::Capture}); }
void UIManagerCS::SpotUnitClick() { Input({InputKind::Recon}); }
void UIManagerCS::ExfiltrateClick() { Input({InputKind::Exfiltrate}); }
void UIManagerCS::EndTurn() { Input({InputKind::EndTurn}); }

void UIManagerCS::DoRecon() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    // The recon routine itself reselects the unit and hands on the pulse once the view closes.
    pf_.Time().Start(Actions().ReconArea(u));
}

void UIManagerCS::DoAttack() { Command(*this, &ActionManagerCS::AttackUnit, kAttackDelay); }
void UIManagerCS::DoRally() { Command(*this, &ActionManagerCS::RallyUnit, kAtOnce); }
void UIManagerCS::DoEntrench() { Command(*this, &ActionManagerCS::EntrenchUnit, kAtOnce); }
void UIManagerCS::DoReload() { Command(*this, &ActionManagerCS::ReLoadUnit, kReloadDelay); }
void UIManagerCS::DoFireSupport() { Command(*this, &ActionManagerCS::FireSupport, kFireSupportDelay); }
void UIManagerCS::DoGrenade() { Command(*this, &ActionManagerCS::TossGrenade, kGrenadeDelay); }
void UIManagerCS::DoMine() { Command(*this, &ActionManagerCS::PlaceMine, kAtOnce); }
// Taking the objective or leaving the map keeps the pulse: the player may act again.
void UIManagerCS::DoCapture() { Command(*this, &ActionManagerCS::CaptureObjective, kKeepPulse); }

void UIManagerCS::DoExfiltrate() {
    int u;
    if (!IsCmndOpen() || !HotUnit(u)) return;
    Actions().Exfiltrate(u);
    if (GameManagerCS::GameStats.HotUnit == u) return;  // it did not leave
    // Gone from the map: its reach and selection go with it.
    ZapMoveGrid();
    SetHotHex(-1);
    if (KeepEndTurnMark())
        AddToReport("The whole platoon has left the area: only End Turn is left, and the battle ends with the turn.", false);
}

bool UIManagerCS::KeepEndTurnMark() {
    bool anyLeft = false;
    for (const UnitType& t : GameManagerCS::Units) anyLeft = anyLeft || (t.Side == 1 && t.Status > 0);
    const bool only = !anyLeft && IsBattleUnderway(GameManagerCS::GameStats.Status);
    if (CmdButtons.size() > kEndTurnButton && CmdButtons[kEndTurnButton] && CmdButtons[kEndTurnButton]->button)
        CmdButtons[kEndTurnButton]->button->marked = only;
    return only;
}

void UIManagerCS::DoEndTurn() {
    if (!IsCmndOpen()) return;
    endTurnPressed_ = true;
    GameManagerCS::GameStats.CurCmndPts[1] = 0;
    PlrCmndPulse(kAtOnce);
}

}  // namespace tf
