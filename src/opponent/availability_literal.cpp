/*
 * Works out afresh what a unit may do, first lowering its flags and clearing the move grid, then
 * letting each check raise its own flag.
 */
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/move_marks.h"
#include "opponent/ai_manager.h"

namespace tf {

// The grid cleared here and again by the movement search.
void AIManagerCS::GetUnitActionsLiteral(int trp) {
    UnitType* u = UnitAt(trp);
    if (!u) return;
    u->canMove = u->canRally = u->canEntrench = u->canReLoad = false;
    u->canCallFS = u->canGrenade = u->canMine = u->canRecon = u->canCaptureObj = false;
    u->canExfil = 0;
    u->canAtk.clear();
    // Done before the early return, so a unit that cannot act leaves no old move marks behind.
    ZapMoveGrid(UI());

    const auto& gs = GameManagerCS::GameStats;
    const bool sideValid = u->Side == 1 || u->Side == 2;
    // The side is tested first because it indexes CurCmndPts.
    if (!sideValid || gs.CurCmndPts[u->Side] < 1 || u->TrnAct || u->Status <= 0) return;

    CanMove(trp);
    CanCaptureObjective(trp);
    CanRecon(trp);
    CanAttack(trp, -1);
    CanRally(trp);
    CanEntrench(trp);
    CanReLoad(trp);
    CanCallFireSupport(trp, u->Side != gs.AI_Sde);
    CanTossGrenade(trp, true);
    CanPlaceMine(trp);
    CanExfil(trp);
}

}  // namespace tf
