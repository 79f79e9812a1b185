#include "ambient/cursor.h"

#include "interface/ui_manager.h"

namespace tf {

namespace {

constexpr const char* kMainCamera = "Main Camera";

// The interface keeps its handle on the main camera, and the managers head the scene, so asking
// the interface is a few steps where a walk by name passes every hex first. One object carries the
// name, so a live handle still under the name is the object the walk would find.
SceneObject* RememberedCamera(Scene& scene) {
    SceneObject* uiObj = scene.FindWithTag("UIManager");
    UIManagerCS* ui = uiObj ? uiObj->GetComponent<UIManagerCS>() : nullptr;
    SceneObject* cam = ui ? ui->mnCam.get() : nullptr;
    return cam && cam->name == kMainCamera ? cam : nullptr;
}

}  // namespace

void HandleCursor::SetDefault() {
    if (pf_.app) pf_.app->SetCursor("");
}

void HandleCursor::SetWait() {
    if (pf_.app) pf_.app->SetCursor(Wait);
}

HandleCursor* HandleCursor::OnMainCamera(Scene& scene) {
    SceneObject* cam = RememberedCamera(scene);
    if (!cam) cam = scene.Find(kMainCamera);
    return cam ? cam->GetComponent<HandleCursor>() : nullptr;
}

}  // namespace tf
