#include <cstddef>
#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

void ShowMarker(const SceneRef& marker) {
    if (marker) marker->SetActive(true);
}

}  // namespace

void UIManagerCS::SetUnitSightedStatus(int udx, bool status) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || static_cast<size_t>(udx) >= units.size()) return;
    UnitType& u = units[udx];
    // Only the figure and its direct children carry the drawn meshes; the overlays below keep
    // their own on/off state for SetUnitDisplay.
    if (SceneObject* fig = u.UntObj.get()) {
        if (fig->visual) fig->visual->enabled = status;
        fig->ForEachChild([status](SceneObject& child) {
            if (child.visual) child.visual->enabled = status;
        });
    }
    u.Sighted = status;
}

void UIManagerCS::SetHexSightedStatus(int hex, bool status) {
    auto& map = GameManagerCS::Map;
    if (hex < 0 || static_cast<size_t>(hex) >= map.size()) return;
    MapType& m = map[hex];
    const auto& units = GameManagerCS::Units;
    if (m.Unit >= 0 && static_cast<size_t>(m.Unit) < units.size() && units[m.Unit].Status > 0)
        SetUnitSightedStatus(m.Unit, GameManagerCS::GameStats.DEV_ShowUnits ? true : status);
    // Losing sight of a hex never takes back what was learnt about it.
    if (!status) return;
    m.Visible = true;
    if (m.IP >= 0) ShowMarker(m.HexIP);
    bool objVisible = false;
    std::string objTxt;
    if (MapFunctions::IsHexObjective(hex, objVisible, objTxt)) ShowMarker(GameManagerCS::GameStats.VicObj.GmeObj);
}

}  // namespace tf
