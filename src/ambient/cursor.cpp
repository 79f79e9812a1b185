#include "ambient/cursor.h"

namespace tf {

void HandleCursor::SetDefault() {
    if (pf_.app) pf_.app->SetCursor("");
}

void HandleCursor::SetWait() {
    if (pf_.app) pf_.app->SetCursor(Wait);
}

HandleCursor* HandleCursor::OnMainCamera(Scene& scene) {
    SceneObject* cam = scene.Find("Main Camera");
    return cam ? cam->GetComponent<HandleCursor>() : nullptr;
}

}  // namespace tf
