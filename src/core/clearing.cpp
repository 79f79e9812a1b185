#include "core/game_manager.h"

namespace tf {

namespace {

void DestroyChildren(Scene& scene, const SceneRef& parent) {
    if (!parent) return;
    for (const SceneRef& child : parent->Children()) scene.Destroy(child);
}

}  // namespace

void GameManagerCS::ClearAllUnits() {
    Units.clear();
    DestroyChildren(pf_.Scn(), USForcesBox);
    DestroyChildren(pf_.Scn(), NVAForcesBox);
}

void GameManagerCS::ClearMapObjects(const std::string& prefix) {
    if (!MapObjects) return;
    for (const SceneRef& child : MapObjects->Children()) {
        // Names shorter than four letters compare as they are rather than reading past their end.
        if (prefix.empty() || child->name.substr(0, 4) == prefix) pf_.Scn().Destroy(child);
    }
}

}  // namespace tf
