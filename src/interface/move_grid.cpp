#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

void UIManagerCS::ZapMoveOverlay() {
    if (!MoveOverlay) return;
    const std::vector<SceneRef> markers = MoveOverlay->Children();
    for (auto it = markers.rbegin(); it != markers.rend(); ++it) pf_.Scn().Destroy(*it);
}

void UIManagerCS::ZapMoveGrid() {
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
