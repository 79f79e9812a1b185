#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

void UIManagerCS::ZapMoveOverlay() {
    // Most clears find no markers up; the list of children is not worth copying then.
    if (!MoveOverlay || MoveOverlay->ChildCount() == 0) return;
    const std::vector<SceneRef> markers = MoveOverlay->Children();
    for (auto it = markers.rbegin(); it != markers.rend(); ++it) pf_.Scn().Destroy(*it);
}

void UIManagerCS::ZapMoveGrid() {
    // Every availability test clears the grid; unrolled, the loop is mostly the stores themselves.
#pragma GCC unroll 8
    for (MapType& m : GameManagerCS::Map) {
        m.visited = -1;
        m.visitedFrom = -1;
        m.costFrom = -1;
        m.canMoveTo = false;
    }
    // The overlay belongs to the interface on the scene's UIManager object.
    UIManagerCS* ui = _UIManager ? _UIManager->GetComponent<UIManagerCS>() : nullptr;
    (ui ? *ui : *this).ZapMoveOverlay();
}

}  // namespace tf
