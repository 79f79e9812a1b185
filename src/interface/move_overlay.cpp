/*
 * Marks each hex flagged canMoveTo with a copy of the first marker, then sets the command buttons
 * for the unit.
 */
#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

// Old markers are never removed here: every movement search clears them first.
void UIManagerCS::BuildMoveOverlay() {
    if (GameManagerCS::GameStats.HotSide == 2 || !pf_.watched) return;
    if (HexMrkrs.empty() || !HexMrkrs[0] || !MoveOverlay) return;
    const auto& map = GameManagerCS::Map;
    for (int i = 0; i < int(map.size()); ++i) {
        if (!map[i].canMoveTo) continue;
        SceneRef m = pf_.Scn().Instantiate(*HexMrkrs[0], MapFunctions::GetHexPosVec(i), Vec3{});
        // Cell 57 reached at cost 3 gives "Hex 57 Cst: 3".
        m->name = "Hex " + std::to_string(i) + " Cst: " + std::to_string(map[i].costFrom);
        m->rotation = Vec3{-90, 90, 0};
        // ZapMoveOverlay destroys the children of MoveOverlay, so a marker left without this
        // parent would outlive the clear.
        m->SetParent(MoveOverlay.get());
    }
}

void UIManagerCS::SetUIActions(int udx) {
    BuildMoveOverlay();
    SetActionButtons(udx);
}

}  // namespace tf
