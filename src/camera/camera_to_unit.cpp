#include "camera/zcam.h"
#include "core/game_manager.h"
#include "platform/projection.h"
#include "platform/ui/widgets.h"

namespace tf {

namespace {

SceneObject* Figure(int udx) {
    if (udx < 0 || udx >= int(GameManagerCS::Units.size())) return nullptr;
    return GameManagerCS::Units[udx].UntObj.get();
}

}  // namespace

void GameManagerCS::MoveCameraToUnit(int udx) {
    SceneObject* fig = Figure(udx);
    ZCam* zc = ZCam::OnMainCamera(Pf().Scn());
    if (!fig || !zc) return;
    const Vec3 p = fig->WorldPosition();
    zc->SetCameraPosition(p.x, p.z - 20);
}

bool GameManagerCS::IsUnitOnScreen(int udx) {
    SceneObject* fig = Figure(udx);
    SceneObject* cam = Pf().Scn().Find("Main Camera");
    // Nothing to bring into view without a figure (a unit off the map) or a camera: stepping stays put.
    if (!fig || !cam || !cam->camera) return true;
    const Input* in = Pf().input;
    const CameraView view = CameraViewOf(*cam, in ? in->screenW : 0, in ? in->screenH : 0);
    const Vec3 vp = WorldToViewport(view, fig->WorldPosition());
    if (!(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1 && vp.z > 0)) return false;
    if (!in) return true;
    // A unit under a panel is out of sight and out of reach of a finger.
    const float px = vp.x * in->screenW, py = (1 - vp.y) * in->screenH;
    for (const ui::Widget& w : ui::CollectWidgets(Pf().Scn(), in->screenW, in->screenH, in->pixelRatio))
        if (ui::CatchesPointer(*w.obj) && w.rect.Contains(px, py)) return false;
    return true;
}

}  // namespace tf
