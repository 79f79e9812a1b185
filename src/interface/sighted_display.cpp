#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/sighted_status.h"

namespace tf {

namespace {

void ShowMarker(const SceneRef& marker) {
    if (marker) marker->SetActive(true);
}

}  // namespace

void UIManagerCS::SetUnitSightedStatus(int udx, bool status) { tf::SetUnitSightedStatus(*this, udx, status); }

void UIManagerCS::SetHexSightedStatus(int hex, bool status) { tf::SetHexSightedStatus(*this, hex, status); }

void UIManagerCS::ShowUnitSighted(int udx, bool status) {
    // Only the figure and its direct children carry the drawn meshes; the overlays below keep
    // their own on/off state for SetUnitDisplay.
    if (SceneObject* fig = GameManagerCS::Units[udx].UntObj.get()) {
        if (fig->visual) fig->visual->enabled = status;
        fig->ForEachChild([status](SceneObject& child) {
            if (child.visual) child.visual->enabled = status;
        });
    }
}

void UIManagerCS::ShowHexSeen(int hex) {
    const MapType& m = GameManagerCS::Map[hex];
    if (m.IP >= 0) ShowMarker(m.HexIP);
    if (const ObjectiveType& obj = GameManagerCS::GameStats.VicObj; hex == obj.Hex) ShowMarker(obj.GmeObj);
}

void UIManagerCS::SetUnitDisplay(int udx) { Game().SetUnitDisplay(udx); }

}  // namespace tf
