/*
 * The camera mathematics: it builds object, view and projection matrices, carries world points to
 * the viewport, and turns viewport or pixel positions back into rays. Matrices are indexed row
 * then column and act on column vectors, so in a product the rightmost factor applies first.
 * WorldToViewport and ViewportRay are inverses built on the same fov, aspect and rotation, so a
 * change to one convention must be made in both. GroundHit finishes the picking path by meeting a
 * ray with the plane y = 0.
 */
#include "platform/projection.h"

#include <cmath>

#include "platform/scene.h"

namespace tf {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 Normalised(Vec3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector comes back unchanged instead of being divided by zero.
    return len > 0 ? v * (1.0f / len) : v;
}

// Half the view's height at distance 1: a fov of 90 degrees gives 1.
float TanHalfFov(float fovDeg) { return std::tan(fovDeg * kDegToRad * 0.5f); }

}  // namespace

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
            r.at(i, j) = s;
        }
    return r;
}

// Returns x, y and z undivided; a caller working with a projection must ask for `w` and divide by
// it.
Vec3 TransformPoint(const Mat4& a, Vec3 p, float* w) {
    if (w) *w = a.at(3, 0) * p.x + a.at(3, 1) * p.y + a.at(3, 2) * p.z + a.at(3, 3);
    return {a.at(0, 0) * p.x + a.at(0, 1) * p.y + a.at(0, 2) * p.z + a.at(0, 3),
            a.at(1, 0) * p.x + a.at(1, 1) * p.y + a.at(1, 2) * p.z + a.at(1, 3),
            a.at(2, 0) * p.x + a.at(2, 1) * p.y + a.at(2, 2) * p.z + a.at(2, 3)};
}

Vec3 TransformDirection(const Mat4& a, Vec3 v) {
    return {a.at(0, 0) * v.x + a.at(0, 1) * v.y + a.at(0, 2) * v.z,
            a.at(1, 0) * v.x + a.at(1, 1) * v.y + a.at(1, 2) * v.z,
            a.at(2, 0) * v.x + a.at(2, 1) * v.y + a.at(2, 2) * v.z};
}

Mat4 TranslationMatrix(Vec3 t) {
    // The builders fill in only the cells that differ from Mat4's starting value, so they rely on
    // that being the identity.
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 ScaleMatrix(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 RotationMatrix(Vec3 eulerDeg) {
    const float cx = std::cos(eulerDeg.x * kDegToRad), sx = std::sin(eulerDeg.x * kDegToRad);
    const float cy = std::cos(eulerDeg.y * kDegToRad), sy = std::sin(eulerDeg.y * kDegToRad);
    const float cz = std::cos(eulerDeg.z * kDegToRad), sz = std::sin(eulerDeg.z * kDegToRad);
    Mat4 rx, ry, rz;
    rx.at(1, 1) = cx, rx.at(1, 2) = -sx, rx.at(2, 1) = sx, rx.at(2, 2) = cx;
    ry.at(0, 0) = cy, ry.at(0, 2) = sy, ry.at(2, 0) = -sy, ry.at(2, 2) = cy;
    rz.at(0, 0) = cz, rz.at(0, 1) = -sz, rz.at(1, 0) = sz, rz.at(1, 1) = cz;
    // Rolls about z first, then pitches about x, then yaws about y. A yaw of 90 turns forward (0,
    // 0, 1) into (1, 0, 0); a pitch of 90 turns it into (0, -1, 0), so positive pitch looks down.
    return ry * rx * rz;
}

Mat4 ObjectMatrix(Vec3 position, Vec3 eulerDeg, Vec3 scale) {
    return TranslationMatrix(position) * RotationMatrix(eulerDeg) * ScaleMatrix(scale);
}

Mat4 ViewMatrix(Vec3 position, Vec3 eulerDeg) {
    // The inverse of a rotation is its transpose; flipping the forward row turns our +z look
    // into GL's -z.
    const Mat4 r = RotationMatrix(eulerDeg);
    Mat4 inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) inv.at(i, j) = r.at(j, i) * (i == 2 ? -1.0f : 1.0f);
    return inv * TranslationMatrix(position * -1.0f);
}

Mat4 PerspectiveMatrix(float fovDeg, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / TanHalfFov(fovDeg);
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    // With the row below, eye depth maps to -1 at the near plane and 1 at the far one: for planes
    // 1 and 3 the terms are -2 and -3, so z = -3 gives (6 - 3) / 3 = 1.
    p.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    p.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    p.at(3, 2) = -1;
    p.at(3, 3) = 0;
    return p;
}

Mat4 ViewProjection(const CameraView& cam) {
    return PerspectiveMatrix(cam.fov, cam.aspect, cam.nearPlane, cam.farPlane) * ViewMatrix(cam.position, cam.rotation);
}

Vec3 CameraForward(const CameraView& cam) { return TransformDirection(RotationMatrix(cam.rotation), {0, 0, 1}); }

CameraView CameraViewOf(const SceneObject& obj, int w, int h) {
    CameraView v;
    v.position = obj.WorldPosition();
    v.rotation = obj.rotation;
    if (obj.camera) v.fov = obj.camera->fov;
    // An empty surface gets a square aspect, which avoids dividing by zero here and in the
    // projection.
    v.aspect = w > 0 && h > 0 ? float(w) / float(h) : 1.0f;
    return v;
}

Vec3 WorldToViewport(const CameraView& cam, Vec3 world) {
    float w = 0;
    const Vec3 clip = TransformPoint(ViewProjection(cam), world, &w);
    // With this projection w is the eye-space distance along the forward axis.
    if (w == 0) return {0.5f, 0.5f, 0};
    // Viewport y grows upwards from 0 at the bottom. The returned z is negative for a point behind
    // the camera, whose x and y are then mirrored, so check z before using them.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, w};
}

Ray ViewportRay(const CameraView& cam, float vx, float vy) {
    const float t = TanHalfFov(cam.fov);
    // A point on the plane one unit ahead: fov 90, aspect 2 and viewport (1, 0.5) give (2, 0, 1).
    const Vec3 local{(2 * vx - 1) * t * cam.aspect, (2 * vy - 1) * t, 1};
    return {cam.position, Normalised(TransformDirection(RotationMatrix(cam.rotation), local))};
}

Ray PixelRay(const CameraView& cam, float px, float py, int w, int h) {
    if (w <= 0 || h <= 0) return ViewportRay(cam, 0.5f, 0.5f);
    // Pixel rows count down from the top, so y is flipped: row 180 of 720 becomes 0.75.
    return ViewportRay(cam, px / float(w), 1 - py / float(h));
}

bool GroundHit(const Ray& ray, Vec3& hit) {
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    const float t = -ray.origin.y / ray.direction.y;
    // Refuses ground behind the origin and an origin already on the plane; the negated test also
    // catches NaN. `hit` is untouched on every false return.
    if (!(t > 0) || !std::isfinite(t)) return false;
    hit = ray.origin + ray.direction * t;
    // Removes the rounding left by the multiplication, so the point lies exactly on the plane.
    hit.y = 0;
    return true;
}

}  // namespace tf
