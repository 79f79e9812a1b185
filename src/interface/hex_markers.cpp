#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

bool OnMap(int cell) { return cell >= 0 && cell < static_cast<int>(GameManagerCS::Map.size()); }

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
    if (!OnMap(cell) || GameManagerCS::Map[cell].Unit < 0) return;
    PlaceOn(HotHex, cell);
    gs.HotHex = cell;
}

void UIManagerCS::SetTrgHex(int cell) {
    if (OnMap(cell))
        PlaceOn(TrgHex, cell);
    else
        Hide(TrgHex);
}

void UIManagerCS::SetActionHex(int udx, int cell) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    Hide(ActHex);
    gs.ActHex = -1;
    if (udx < 0 || cell < 0) return;
    if (udx >= static_cast<int>(GameManagerCS::Units.size()) || !OnMap(cell)) return;
    if (GameManagerCS::Units[udx].TrnAct) return;
    // Whether the hex qualifies comes with the opponent's availability tests.
}

}  // namespace tf
