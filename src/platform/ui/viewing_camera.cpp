/*
 * Finds the camera through the scene's kept camera handles where there are some, else by name and
 * then by walking its objects.
 */
#include "platform/ui/viewing_camera.h"

namespace tf::ui {

namespace {

constexpr const char* kMainCamera = "Main Camera";

bool IsOn(const SceneObject* o) { return o && o->camera && o->camera->enabled && o->ActiveInHierarchy(); }

}  // namespace

SceneObject* ViewingCamera(Scene& scene) {
    if (!scene.cameras.empty()) {
        for (const SceneRef& c : scene.cameras)
            if (IsOn(c.get())) return c.get();
        // Handles that are all off end the search; the objects are not walked.
        return nullptr;
    }
    // A scene that keeps no handles, walked as it stands.
    if (SceneObject* main = scene.Find(kMainCamera); IsOn(main)) return main;
    for (SceneObject* o : scene.All())
        if (IsOn(o)) return o;
    return nullptr;
}

SceneObject* MainCamera(Scene& scene) {
    if (!scene.cameras.empty()) {
        // Only the first handle can be the main camera, and only under that name.
        SceneObject* main = scene.cameras.front().get();
        return main && main->name == kMainCamera ? main : nullptr;
    }
    return scene.Find(kMainCamera);
}

}  // namespace tf::ui
