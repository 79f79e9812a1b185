/*
 * Makes a cell ActHex if the unit could act on it; the old mark goes first, so a refusal leaves
 * none.
 */
#include "opponent/action_hex.h"

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "map/marked_hexes.h"
#include "opponent/ai_manager.h"

namespace tf {

void SetActionHex(BattleView& view, AIManagerCS& ai, int udx, int cell) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    ClearActionHex(view);
    if (udx < 0 || cell < 0) return;
    const UnitType* u = UnitAt(udx);
    if (!u || !HexAt(cell) || u->TrnAct) return;

    int blkPts = 0, dist = 0;
    // Needed for dist alone; the sight result is dropped.
    MapFunctions::HexLOS(u->Cell, cell, blkPts, dist);
    const bool fs = ai.CanCallFireSupport(udx, false);
    const bool gr = ai.CanTossGrenade(udx, false);
    // The search leaves the costFrom marks that the test below reads, so it must come first.
    ai.GetAllMoves(udx, 0, 0);
    const bool at = ai.CanAttack(udx, cell);

    const bool qualifies =
        GameManagerCS::Map[cell].costFrom >= 1 || (fs && dist <= gs.ArtyRange) || (gr && dist <= 2) || at;
    if (!qualifies) return;
    gs.ActHex = cell;
    view.ShowActionHex(cell);
}

}  // namespace tf
