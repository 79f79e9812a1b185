#include "camera/camera_aim.h"
#include "camera/zcam.h"
#include "core/game_manager.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "platform/ui/widgets.h"

namespace tf {

namespace {

SceneObject* Figure(int udx) {
    if (udx < 0 || udx >= int(GameManagerCS::Units.size())) return nullptr;
    return GameManagerCS::Units[udx].UntObj.get();
}

}  // namespace

void GameManagerCS::MoveCameraToUnit(int udx) {
    if (SceneObject* fig = Figure(udx)) MoveCameraToPlace(Pf(), fig->WorldPosition());
}

// Nothing to bring into view without a figure (a unit off the map): stepping stays put.
bool GameManagerCS::IsUnitOnScreen(int udx) {
    SceneObject* fig = Figure(udx);
    return !fig || IsPlaceOnScreen(Pf(), fig->WorldPosition());
}

void MoveCameraToPlace(Platform& pf, Vec3 place) {
    if (ZCam* zc = ZCam::OnMainCamera(pf.Scn())) zc->SetCameraPosition(place.x, place.z - 20);
}

bool IsPlaceOnScreen(Platform& pf, Vec3 place) {
    SceneObject* cam = ui::MainCamera(pf.Scn());
    if (!cam || !cam->camera) return true;
    const Input* in = pf.input;
    const CameraView view = CameraViewOf(*cam, in ? in->screenW : 0, in ? in->screenH : 0);
    const Vec3 vp = WorldToViewport(view, place);
    if (!(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1 && vp.z > 0)) return false;
    if (!in) return true;
    // A place under a panel is out of sight and out of reach of a finger.
    const float px = vp.x * in->screenW, py = (1 - vp.y) * in->screenH;
    for (const ui::Widget& w : ui::CollectWidgets(pf.Scn(), *in))
        if (ui::CatchesPointer(*w.obj) && w.rect.Contains(px, py)) return false;
    return true;
}

}  // namespace tf
