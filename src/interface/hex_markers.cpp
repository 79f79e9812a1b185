/*
 * Shows, moves and hides the markers for the selected unit's hex, the target hex and the hex
 * picked for an action. The first and last are mirrored in GameStats as a cell number, with -1
 * while the marker is hidden; the target has a marker only.
 */
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

void Hide(const SceneRef& marker) {
    if (marker) marker->SetActive(false);
}

void PlaceOn(const SceneRef& marker, int cell) {
    if (!marker) return;
    marker->SetWorldPosition(MapFunctions::GetHexPosVec(cell));
    marker->SetActive(true);
}

}  // namespace

void UIManagerCS::SetHotHex(int cell) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    Hide(HotHex);
    gs.HotHex = -1;
    if (!HexAt(cell) || GameManagerCS::Map[cell].Unit < 0) return;
    PlaceOn(HotHex, cell);
    gs.HotHex = cell;
}

void UIManagerCS::SetTrgHex(int cell) {
    if (HexAt(cell))
        PlaceOn(TrgHex, cell);
    else
        Hide(TrgHex);
}

void UIManagerCS::SetActionHex(int udx, int cell) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    Hide(ActHex);
    // Cleared before the tests, so a rejected hex leaves no earlier pick behind for a second press
    // to act on.
    gs.ActHex = -1;
    if (udx < 0 || cell < 0) return;
    if (udx >= static_cast<int>(GameManagerCS::Units.size()) || !HexAt(cell)) return;
    if (GameManagerCS::Units[udx].TrnAct) return;

    int blkPts = 0, dist = 0;
    MapFunctions::HexLOS(GameManagerCS::Units[udx].Cell, cell, blkPts, dist);
    AIManagerCS& ai = AI();
    const bool fs = ai.CanCallFireSupport(udx, false);
    const bool gr = ai.CanTossGrenade(udx, false);
    ai.GetAllMoves(udx, 0, 0);
    const bool at = ai.CanAttack(udx, cell);

    // One reason is enough: a hex at distance 2 passes with a grenade ready, while at distance 3
    // it needs a path cost, fire support in range or a possible attack.
    const bool qualifies = GameManagerCS::Map[cell].costFrom >= 1 || (fs && dist <= gs.ArtyRange) ||
                           (gr && dist <= 2) || at;
    if (!qualifies) return;
    PlaceOn(ActHex, cell);
    gs.ActHex = cell;
}

}  // namespace tf
