#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/move_marks.h"

namespace tf {

void UIManagerCS::ZapMoveOverlay() {
    // Most clears find no markers up; the list of children is not worth copying then.
    if (!MoveOverlay || MoveOverlay->ChildCount() == 0) return;
    const std::vector<SceneRef> markers = MoveOverlay->Children();
    for (auto it = markers.rbegin(); it != markers.rend(); ++it) pf_.Scn().Destroy(*it);
}

void UIManagerCS::ZapMoveGrid() {
    // The overlay belongs to the interface on the scene's UIManager object.
    UIManagerCS* ui = _UIManager ? _UIManager->GetComponent<UIManagerCS>() : nullptr;
    tf::ZapMoveGrid(ui ? *ui : *this);
}

}  // namespace tf
