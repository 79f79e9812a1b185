#include "camera/zcam.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "platform/ui/widgets.h"

namespace tf {

namespace {

float Distance(PixelPoint a, PixelPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
PixelPoint Midpoint(PixelPoint a, PixelPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// How far past the outer hex centres the view's centre may go: one row's pitch.
constexpr float kMapMargin = 1.7f;

struct Range {
    float lo, hi;
};

// The ground the hex centres cover, x and z, widened by the margin.
void MapExtent(Range& x, Range& z) {
    x = z = {1e9f, -1e9f};
    for (int cell = 0; cell < GameManagerCS::maxRw * GameManagerCS::maxCl; ++cell) {
        const Vec3 p = MapFunctions::GetHexPosVec(cell);
        x = {std::min(x.lo, p.x), std::max(x.hi, p.x)};
        z = {std::min(z.lo, p.z), std::max(z.hi, p.z)};
    }
    x = {x.lo - kMapMargin, x.hi + kMapMargin};
    z = {z.lo - kMapMargin, z.hi + kMapMargin};
}

// A step from `from` to `to` kept in [lo, hi], except that a start outside may stay where it is.
float Keep(float from, float to, Range r) { return std::clamp(to, std::min(r.lo, from), std::max(r.hi, from)); }

}  // namespace

void ZCam::Awake() { Cam(); }

CameraPart* ZCam::Cam() {
    if (!cam && owner) cam = owner->camera.get();
    return cam;
}

ZCam* ZCam::OnMainCamera(Scene& scene) {
    SceneObject* obj = ui::MainCamera(scene);
    return obj ? obj->GetComponent<ZCam>() : nullptr;
}

void ZCam::Update(float dt) {
    if (GameManagerCS::GameStats.Status != kStatusActive || !pf_.input) return;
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
            ZoomAbout(Midpoint(now[0], now[1]),
                      Distance(now[0], now[1]) - Distance(lastZoomPositions[0], lastZoomPositions[1]), ZoomSpeedTouch);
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
    ZoomAbout({in.pointerX, in.pointerY}, in.wheel, ZoomSpeedMouse);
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

bool ZCam::MoveWithinBounds(Vec3 delta) {
    if (!owner) return false;
    const Vec3 from = owner->WorldPosition();
    Range x{BoundsX[0], BoundsX[1]}, z{BoundsZ[0], BoundsZ[1]};
    // The camera's tilt alone sets how far ahead of it the view's centre meets the ground.
    Vec3 centre;
    if (owner->camera && GroundHit(ViewportRay(CameraViewOf(*owner, 0, 0), 0.5f, 0.5f), centre)) {
        Range mx, mz;
        MapExtent(mx, mz);
        const float ax = centre.x - from.x, az = centre.z - from.z;
        x = {std::max(x.lo, mx.lo - ax), std::min(x.hi, mx.hi - ax)};
        z = {std::max(z.lo, mz.lo - az), std::min(z.hi, mz.hi - az)};
    }
    const Vec3 wanted = from + delta;
    Vec3 p = wanted;
    p.x = Keep(from.x, p.x, x);
    p.z = Keep(from.z, p.z, z);
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) return false;
    owner->SetWorldPosition(p);
    return p.x == wanted.x && p.z == wanted.z;
}

bool ZCam::PanBy(float east, float north) { return MoveWithinBounds({east, 0, north}); }

bool ZCam::GroundUnder(PixelPoint at, Vec3& hit) const {
    const Input* in = pf_.input;
    if (!owner || !owner->camera || !in || in->screenW <= 0 || in->screenH <= 0) return false;
    const CameraView view = CameraViewOf(*owner, in->screenW, in->screenH);
    return GroundHit(PixelRay(view, at.x, at.y, in->screenW, in->screenH), hit);
}

void ZCam::ZoomAbout(PixelPoint at, float offset, float speed) {
    if (offset == 0) return;
    Vec3 before, after;
    const bool anchored = GroundUnder(at, before);
    ZoomCamera(offset, speed);
    if (anchored && GroundUnder(at, after)) MoveWithinBounds({before.x - after.x, 0, before.z - after.z});
}

void ZCam::ZoomCamera(float offset, float speed) {
    if (offset == 0 || !std::isfinite(offset) || !Cam()) return;
    const float fov = cam->fov - offset * speed;
    if (std::isfinite(fov)) cam->fov = std::clamp(fov, ZoomBounds[0], ZoomBounds[1]);
}

void ZCam::InitCameraPosition() {
    if (owner) owner->SetWorldPosition({23, 25, -42});
    if (Cam()) cam->fov = DefaultFov();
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
    for (const ui::Widget& w : ui::CollectWidgets(pf_.Scn(), in))
        if (ui::CatchesPointer(*w.obj) && w.rect.Contains(in.pointerX, in.pointerY)) return true;
    return false;
}

}  // namespace tf
