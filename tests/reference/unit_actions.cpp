/*
 * Recomputes what a unit may do: it wipes the old answers and the movement grid, then, if the unit
 * can act at all, runs the rule checks one after another.
 */
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/move_marks.h"
#include "opponent/ai_manager.h"
#include "reference/forms.h"

namespace tf::reference {

void GetUnitActions(AIManagerCS& ai, int trp) {
    UnitType* u = UnitAt(trp);
    if (!u) return;
    // Wiped before the early return below, so a unit that cannot act is left with no stale
    // permissions.
    u->canMove = u->canRally = u->canEntrench = u->canReLoad = false;
    u->canCallFS = u->canGrenade = u->canMine = u->canRecon = u->canCaptureObj = false;
    u->canExfil = 0;
    u->canAtk.clear();
    ZapMoveGrid(ai.UI());

    const auto& gs = GameManagerCS::GameStats;
    const bool sideValid = u->Side == 1 || u->Side == 2;
    // sideValid is tested first because Side indexes CurCmndPts.
    if (!sideValid || gs.CurCmndPts[u->Side] < 1 || u->TrnAct || u->Status <= 0) return;

    ai.CanMove(trp);
    ai.CanCaptureObjective(trp);
    ai.CanRecon(trp);
    ai.CanAttack(trp, -1);
    ai.CanRally(trp);
    ai.CanEntrench(trp);
    ai.CanReLoad(trp);
    ai.CanCallFireSupport(trp, u->Side != gs.AI_Sde);
    ai.CanTossGrenade(trp, true);
    ai.CanPlaceMine(trp);
    ai.CanExfil(trp);
}

}  // namespace tf::reference
