/*
 * Finds scene objects by name to fill a cell's two information handles and to reach the main
 * camera's cursor; a name not found gives an empty handle or nullptr.
 */
#include "ambient/cursor.h"
#include "interface/map_cell.h"
#include "reference/forms.h"

namespace tf::reference {

namespace {

SceneRef ByName(Scene& s, const char* name) {
    SceneObject* obj = s.Find(name);
    return obj ? obj->Ref() : SceneRef();
}

}  // namespace

void Awake(MapCell& cell, Scene& scene) {
    cell.txtIPInfo = ByName(scene, "Txt_IPInfo");
    cell.txtHexInfo = ByName(scene, "Txt_MapInfo");
}

HandleCursor* OnMainCamera(Scene& scene) {
    SceneObject* cam = scene.Find("Main Camera");
    return cam ? cam->GetComponent<HandleCursor>() : nullptr;
}

}  // namespace tf::reference
