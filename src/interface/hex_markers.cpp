/*
 * Places UIManagerCS's hex markers on a cell, or hides them when given none. Hot and action hexes
 * are set through free functions, with separate methods that only show the marker.
 */
#include "core/record_lookup.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "map/marked_hexes.h"
#include "opponent/action_hex.h"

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

// Without the tf:: the name would find this method itself.
void UIManagerCS::SetHotHex(int cell) { tf::SetHotHex(*this, cell); }

void UIManagerCS::ShowHotHex(int cell) {
    if (cell >= 0)
        PlaceOn(HotHex, cell);
    else
        Hide(HotHex);
}

// Validity is HexAt's to decide here, where the other markers test only for a negative cell.
void UIManagerCS::SetTrgHex(int cell) {
    if (HexAt(cell))
        PlaceOn(TrgHex, cell);
    else
        Hide(TrgHex);
}

void UIManagerCS::SetActionHex(int udx, int cell) { tf::SetActionHex(*this, AI(), udx, cell); }

void UIManagerCS::ShowActionHex(int cell) {
    if (cell >= 0)
        PlaceOn(ActHex, cell);
    else
        Hide(ActHex);
}

}  // namespace tf
