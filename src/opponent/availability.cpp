#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "map/move_marks.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kDenseJungle = 5;

void ClearFlags(UnitType& u) {
    u.canMove = u.canRally = u.canEntrench = u.canReLoad = false;
    u.canCallFS = u.canGrenade = u.canMine = u.canRecon = u.canCaptureObj = false;
    u.canExfil = 0;
    u.canAtk.clear();
}

}  // namespace

void AIManagerCS::GetUnitActions(int trp) {
    UnitType* u = UnitAt(trp);
    if (!u) return;
    ClearFlags(*u);

    const auto& gs = GameManagerCS::GameStats;
    const bool sideValid = u->Side == 1 || u->Side == 2;
    const bool tested = sideValid && gs.CurCmndPts[u->Side] >= 1 && !u->TrnAct && u->Status > 0;
    // The movement search clears the move grid first thing, and nothing before it writes there;
    // clearing it twice in a row is clearing it once.
    if (!tested || !Actions().CheckActionCost(trp, "MVE", false)) ZapMoveGrid(UI());
    if (!tested) return;

    CanMove(trp);
    CanCaptureObjective(trp);
    CanRecon(trp);
    CanAttack(trp, -1);
    CanRally(trp);
    CanEntrench(trp);
    CanReLoad(trp);
    // The computer picks its own fire-support target; the player aims at the action hex.
    CanCallFireSupport(trp, u->Side != gs.AI_Sde);
    CanTossGrenade(trp, true);
    CanPlaceMine(trp);
    CanExfil(trp);
}

bool AIManagerCS::IsUnitActionable(int udx) {
    const UnitType* u = UnitAt(udx);
    return u && u->Status > 0;
}

int AIManagerCS::GetActionableUnits(int sde, std::vector<int>& untLst) {
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i)
        if (units[i].Side == sde && units[i].Status > 0) untLst.push_back(i);
    return static_cast<int>(untLst.size());
}

bool AIManagerCS::CanMove(int udx) {
    UnitType* u = UnitAt(udx);
    // Without the points the search is not run, so the move marks stay cleared.
    if (!u || !Actions().CheckActionCost(udx, "MVE", false)) return false;
    if (GetAllMoves(udx, 0, 0) < 1) return false;
    u->canMove = true;
    return true;
}

bool AIManagerCS::CanRecon(int udx) {
    UnitType* u = UnitAt(udx);
    if (!u || u->TrnAct || u->Status > 1 || !u->InCmnd || IsHeavyWeapon(u->Wpn)) return false;
    const MapType* here = HexAt(u->Cell);
    if (!here || here->IP == 1 || here->IP == 2) return false;
    if (!Actions().CheckActionCost(udx, "RCN", false)) return false;
    if (Actions().GetBestReconHex(udx) < 0) return false;
    u->canRecon = true;
    return true;
}

bool AIManagerCS::CanRally(int udx) {
    UnitType* u = UnitAt(udx);
    if (!u) return false;
    u->canRally = (u->Status == 2 || u->Status == 3) && Actions().CheckActionCost(udx, "RLY", false);
    return u->canRally;
}

bool AIManagerCS::CanEntrench(int udx) {
    UnitType* u = UnitAt(udx);
    // Once shots have been exchanged there is no time left to dig.
    if (!u || GameManagerCS::GameStats.Contact != 0 || u->EntPts <= 0 || u->Status != 1) return false;
    const MapType* here = HexAt(u->Cell);
    if (!here || here->BoobyTrap >= 1 || here->IP >= 1) return false;
    int mvc = 0;
    std::string txt;
    const int ter = MapFunctions::GetTerType(u->Cell, mvc, txt);
    if (ter == Path || ter == Stream || ter == kDenseJungle) return false;
    if (MapFunctions::GetBaseMveCost(u->Cell, -1, true) > 3) return false;
    if (!Actions().CheckActionCost(udx, "ENT", false)) return false;
    u->canEntrench = true;
    return true;
}

bool AIManagerCS::CanReLoad(int udx) {
    UnitType* u = UnitAt(udx);
    if (!u || u->Ammo > 0 || u->Status == 3) return false;
    if (!Actions().CheckActionCost(udx, "RLD", false)) return false;
    u->canReLoad = true;
    return true;
}

}  // namespace tf
