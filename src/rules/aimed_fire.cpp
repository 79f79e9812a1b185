#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/sighted_status.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr float kFlightSeconds = 2.0f;
constexpr int kTurnsAfterContact = 20;

void SpendAmmo(ActionManagerCS& am, int udx, int side, int wpn) {
    if (!UnitAt(udx)) return;
    UnitType& u = GameManagerCS::Units[udx];
    u.Ammo -= 1;
    // A launcher is reloaded after every round.
    if (IsLauncher(wpn)) u.Ammo = 0;
    const int r = am.Pf().Rng().Range(1, 11);
    if (r <= u.Ammo) return;
    u.Ammo = 0;
    if (side == 1) am.UI().AddToReport(u.Name + " out of ammo!", true);
}

}  // namespace

Routine ActionManagerCS::AttackUnit(int udx) {
    if (!UnitAt(udx) || GameManagerCS::Units[udx].canAtk.empty()) co_return;
    const int tgt = AI().GetBestUnitForAction(udx, "ATK");
    if (!UnitAt(tgt)) co_return;

    UnitType& firer = GameManagerCS::Units[udx];
    firer.IsKnown = true;
    CheckActionCost(udx, "ATK", true);
    SetHexSightedStatus(UI(), firer.Cell, true);

    // The shot is aimed at a hex: whoever stands there when it lands takes it.
    const int side = firer.Side;
    const int wpn = firer.Wpn;
    const int trgHex = GameManagerCS::Units[tgt].Cell;

    UI().SetTrgHex(trgHex);
    UI().AddToReport(firer.Name + " [" + firer.WpnName + "]" + " opens fire...", true);
    UI().ActivateEffect(udx, firer.Cell, Effect::MuzzleFlash);
    UI().ActivateEffect(udx, trgHex, IsLauncher(wpn) ? Effect::SmallExplosion : Effect::TargetDust);

    co_await Pf().Time().Wait(kFlightSeconds);

    AttackResults(udx, trgHex, "RF");
    SpendAmmo(*this, udx, side, wpn);

    // Open-ended missions get their last turn once the shooting starts.
    GameStatsClass& gs = GameManagerCS::GameStats;
    if (gs.MaxTurn < 0) gs.MaxTurn = gs.CurTurn - gs.CurTurn % 5 + kTurnsAfterContact;
}

}  // namespace tf
