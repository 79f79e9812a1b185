#include "camera/zcam.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/ui/widgets.h"

namespace tf {

namespace {

float Distance(PixelPoint a, PixelPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void ZCam::Awake() { Cam(); }

CameraPart* ZCam::Cam() {
    if (!cam && owner) cam = owner->camera.get();
    return cam;
}

ZCam* ZCam::OnMainCamera(Scene& scene) {
    SceneObject* obj = scene.Find("Main Camera");
    return obj ? obj->GetComponent<ZCam>() : nullptr;
}

void ZCam::Update(float dt) {
    if (GameManagerCS::GameStats.Status != "ACTIVE" || !pf_.input) return;
    const Input& in = *pf_.input;
    // A browser on a touch screen is a touch device too, or a phone's map could not be dragged.
    if (in.touchSupported && (!in.isWeb || in.fingerPointer))
        HandleTouch(in);
    else
        HandleMouse(in);
    HandleKeys(in, dt);
}

void ZCam::HandleTouch(const Input& in) {
    if (IsPointerOverUIObject()) {
        // A finger that lands on a panel must not drag the map once it slides off, nor pan from
        // where an earlier drag left off.
        if (in.touches.size() == 1 && in.touches[0].phase == Touch::Began) panFingerId = -1;
        return;
    }
    if (in.touches.size() == 2) {
        const std::array<PixelPoint, 2> now{PixelPoint{in.touches[0].x, in.touches[0].y},
                                            PixelPoint{in.touches[1].x, in.touches[1].y}};
        if (wasZoomingLastFrame)
            ZoomCamera(Distance(now[0], now[1]) - Distance(lastZoomPositions[0], lastZoomPositions[1]), ZoomSpeedTouch);
        lastZoomPositions = now;
        wasZoomingLastFrame = true;
        return;
    }
    wasZoomingLastFrame = false;
    if (in.touches.size() != 1) return;
    const Touch& t = in.touches[0];
    if (t.phase == Touch::Began) {
        lastPanPosition = {t.x, t.y, 0};
        panFingerId = t.finger;
    } else if (t.finger == panFingerId && t.phase == Touch::Moved) {
        PanCamera({t.x, t.y, 0});
    }
}

// No panel test here: a drag that starts over a panel pans the map too.
void ZCam::HandleMouse(const Input& in) {
    const Vec3 pointer{in.pointerX, in.pointerY, 0};
    if (in.mousePressed[0])
        lastPanPosition = pointer;
    else if (in.mouseDown[0])
        PanCamera(pointer);
    ZoomCamera(in.wheel, ZoomSpeedMouse);
}

void ZCam::PanCamera(Vec3 newPanPosition) {
    const Input* in = pf_.input;
    if (in && in->screenW > 0 && in->screenH > 0) {
        // Pixel rows grow downward, viewport y upward: a drag up moves the camera south.
        const float dx = (lastPanPosition.x - newPanPosition.x) / float(in->screenW);
        const float dy = (newPanPosition.y - lastPanPosition.y) / float(in->screenH);
        MoveWithinBounds({dx * PanSpeed, 0, dy * PanSpeed});
    }
    lastPanPosition = newPanPosition;
}

void ZCam::MoveWithinBounds(Vec3 delta) {
    if (!owner) return;
    Vec3 p = owner->WorldPosition() + delta;
    p.x = std::clamp(p.x, BoundsX[0], BoundsX[1]);
    p.z = std::clamp(p.z, BoundsZ[0], BoundsZ[1]);
    if (std::isfinite(p.x) && std::isfinite(p.z)) owner->SetWorldPosition(p);
}

void ZCam::ZoomCamera(float offset, float speed) {
    if (offset == 0 || !std::isfinite(offset) || !Cam()) return;
    const float fov = cam->fov - offset * speed;
    if (std::isfinite(fov)) cam->fov = std::clamp(fov, ZoomBounds[0], ZoomBounds[1]);
}

void ZCam::InitCameraPosition() {
    if (Cam()) cam->fov = 50;
    if (owner) owner->SetWorldPosition({23, 25, -42});
}

void ZCam::SetCameraPosition(float x, float z) {
    if (owner) owner->SetWorldPosition({x, owner->WorldPosition().y, z});
}

// The same test the hex cells make: the widget layer saw the pointer on a panel this frame, or an
// element that catches the pointer lies under it.
bool ZCam::IsPointerOverUIObject() const {
    if (!pf_.input || !pf_.scene) return false;
    const Input& in = *pf_.input;
    if (in.pointerOverUI) return true;
    for (const ui::Widget& w : ui::CollectWidgets(pf_.Scn(), in.screenW, in.screenH, in.pixelRatio))
        if (ui::CatchesPointer(*w.obj) && w.rect.Contains(in.pointerX, in.pointerY)) return true;
    return false;
}

}  // namespace tf
