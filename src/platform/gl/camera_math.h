#pragma once
// The camera and object transforms of the scene: Euler degrees turned about z, then x, then y;
// a camera looks along its own +z with +y up; perspective with a vertical field of view.

#include "platform/gl/mat4.h"

namespace tf::gl {

constexpr float kNear = 0.3f, kFar = 1000.0f;

inline Mat4 RotationEuler(Vec3 deg) {
    const float k = 3.14159265358979f / 180.0f;
    const float cx = std::cos(deg.x * k), sx = std::sin(deg.x * k);
    const float cy = std::cos(deg.y * k), sy = std::sin(deg.y * k);
    const float cz = std::cos(deg.z * k), sz = std::sin(deg.z * k);
    Mat4 rx, ry, rz;
    rx.at(1, 1) = cx, rx.at(1, 2) = -sx, rx.at(2, 1) = sx, rx.at(2, 2) = cx;
    ry.at(0, 0) = cy, ry.at(0, 2) = sy, ry.at(2, 0) = -sy, ry.at(2, 2) = cy;
    rz.at(0, 0) = cz, rz.at(0, 1) = -sz, rz.at(1, 0) = sz, rz.at(1, 1) = cz;
    return ry * rx * rz;
}

inline Mat4 ObjectMatrix(Vec3 pos, Vec3 rotDeg, Vec3 scale) {
    return Translation(pos) * RotationEuler(rotDeg) * Scaling(scale);
}

// World to GL eye space, which looks along -z.
inline Mat4 ViewMatrix(Vec3 camPos, Vec3 camRotDeg) {
    const Mat4 r = RotationEuler(camRotDeg);
    Mat4 inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) inv.at(i, j) = r.at(j, i) * (i == 2 ? -1.0f : 1.0f);
    return inv * Translation(camPos * -1.0f);
}

inline Mat4 Perspective(float fovDeg, float aspect) {
    const float f = 1.0f / std::tan(fovDeg * 3.14159265358979f / 360.0f);
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    p.at(2, 2) = (kFar + kNear) / (kNear - kFar);
    p.at(2, 3) = 2 * kFar * kNear / (kNear - kFar);
    p.at(3, 2) = -1;
    p.at(3, 3) = 0;
    return p;
}

// The direction in the world of the ray through pixel (px, py) of a w x h view.
inline Vec3 PointerRay(Vec3 camRotDeg, float fovDeg, float px, float py, int w, int h) {
    const float t = std::tan(fovDeg * 3.14159265358979f / 360.0f);
    const float aspect = h > 0 ? float(w) / h : 1.0f;
    const float nx = w > 0 ? 2 * px / w - 1 : 0, ny = h > 0 ? 1 - 2 * py / h : 0;
    const Mat4 r = RotationEuler(camRotDeg);
    const Vec3 local{nx * t * aspect, ny * t, 1};
    return {r.at(0, 0) * local.x + r.at(0, 1) * local.y + r.at(0, 2) * local.z,
            r.at(1, 0) * local.x + r.at(1, 1) * local.y + r.at(1, 2) * local.z,
            r.at(2, 0) * local.x + r.at(2, 1) * local.y + r.at(2, 2) * local.z};
}

}  // namespace tf::gl
