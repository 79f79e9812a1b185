/*
 * Tries the object named "Main Camera" first, then takes the first enabled camera on an active
 * object in scene order.
 */
#include "platform/ui/viewing_camera.h"

namespace tf::ui {

SceneObject* ViewingCamera(Scene& scene) {
    SceneObject* main = scene.Find("Main Camera");
    if (main && main->camera && main->camera->enabled && main->ActiveInHierarchy()) return main;
    for (SceneObject* o : scene.All())
        if (o->camera && o->camera->enabled && o->ActiveInHierarchy()) return o;
    return nullptr;
}

}  // namespace tf::ui
