#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// The flag, the downed helicopter and the tunnel are the platoon's to take; the camp is the VC's.
bool CapturableBy(int typ, int side) {
    if (side == 1) return typ == 1 || typ == 3 || typ == 4;
    return side == 2 && typ == 2;
}

// 1: one of the southern trails, 2: one of the northern trails, 0: not on an exit.
int ExitEdge(int cell) {
    for (int edge = 1; edge <= 2; ++edge)
        for (int k = 0; k < 3; ++k)
            if (GameManagerCS::MapExitPoints[edge][k] == cell) return edge;
    return 0;
}

}  // namespace

bool AIManagerCS::CanCaptureObjective(int udx) {
    UnitType* u = UnitAt(udx);
    const auto& gs = GameManagerCS::GameStats;
    const ObjectiveType& obj = gs.VicObj;
    if (!u || obj.Hex < 0 || obj.Cap > 0 || !CapturableBy(obj.Typ, u->Side)) return false;
    if (MapFunctions::HexDist(u->Cell, obj.Hex) > 1 || u->Status > 1 || u->TrnAct) return false;
    int guardDst = 0;
    GetClosestUnitToHex(obj.Hex, GetEnemySide(udx), guardDst);
    if (guardDst < gs.CapDist) return false;
    if (!Actions().CheckActionCost(udx, "CAP", false)) return false;
    u->canCaptureObj = true;
    return true;
}

int AIManagerCS::CanExfil(int udx) {
    UnitType* u = UnitAt(udx);
    if (!u || (u->Status != 1 && u->Status != 2)) return 0;
    const int edge = ExitEdge(u->Cell);
    const auto& gs = GameManagerCS::GameStats;
    bool open = false;
    if (gs.MissionType == 1) {
        open = edge == 1 && u->Side == 2;
    } else if (gs.MissionType == 2) {
        open = edge == 2 && u->Side == 1;
    } else if (edge != 0 && edge == u->Side) {
        // Elsewhere only a broken side leaves the field, by its own way home.
        int totMen = 0, menLst = 0, actMen = 0;
        open = GetLossInfo(u->Side, totMen, menLst, actMen) > gs.MrlBrkPt[u->Side];
    }
    if (!open || !Actions().CheckActionCost(udx, "MVE", false)) return 0;
    u->canExfil = edge;
    return edge;
}

}  // namespace tf
