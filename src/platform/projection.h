#pragma once
// Camera maths shared by the rules (is a unit in view?), hex picking and the renderer.
//
// World: x east, y up, z north; the map lies in the plane y = 0 (see vec.h).
// Rotation: Euler degrees applied about z first, then x, then y: R = Ry * Rx * Rz, so an object's
// local axes are +x right, +y up, +z forward before it is turned.
// A camera looks along its local +z with its local +y up. A positive turn about x tips the forward
// axis down, so a camera turned (50, 0, 0) looks north and down onto the map; a positive turn
// about y swings it from north towards east.
// Matrices are 4 x 4, column-major (element (row, col) at m[col * 4 + row]), for column vectors,
// as GL takes them. The view matrix maps into GL eye space, which looks along -z; the perspective
// matrix maps eye space to GL clip space with a vertical field of view.
// Viewport: x from 0 (left edge) to 1 (right edge), y from 0 (bottom) to 1 (top); depth is the
// distance along the camera's forward axis, negative behind the camera.
// Pixels: origin at the top-left corner, rows growing downward, as the platform's input gives them.

#include "platform/vec.h"

namespace tf {

class SceneObject;

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);
// a * (p, 1) before the divide by w; w is returned separately.
Vec3 TransformPoint(const Mat4& a, Vec3 p, float* w = nullptr);
// a * (v, 0): directions ignore the translation.
Vec3 TransformDirection(const Mat4& a, Vec3 v);

Mat4 TranslationMatrix(Vec3 t);
Mat4 ScaleMatrix(Vec3 s);
Mat4 RotationMatrix(Vec3 eulerDeg);
// Where an object's local points land in the world.
Mat4 ObjectMatrix(Vec3 position, Vec3 eulerDeg, Vec3 scale);
// World to GL eye space for a camera at `position` turned by `eulerDeg`.
Mat4 ViewMatrix(Vec3 position, Vec3 eulerDeg);
Mat4 PerspectiveMatrix(float fovDeg, float aspect, float nearPlane, float farPlane);

// Everything a perspective camera needs to place a point on the screen.
struct CameraView {
    Vec3 position;
    Vec3 rotation;  // Euler degrees
    float fov = 60;  // vertical, degrees
    float aspect = 16.0f / 9.0f;  // width / height
    float nearPlane = 0.3f, farPlane = 1000.0f;
};

Mat4 ViewProjection(const CameraView& cam);
// The unit vector the camera looks along, in the world.
Vec3 CameraForward(const CameraView& cam);
// The view of a scene object's camera part seen in a w x h view (a w or h of 0 reads as square).
CameraView CameraViewOf(const SceneObject& cam, int w, int h);

// A world point in the camera's viewport (x, y) with its depth in z. When the depth is 0 the
// point is in the camera's own plane and has no place on the screen: x and y read 0.5.
Vec3 WorldToViewport(const CameraView& cam, Vec3 world);

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

// The ray from the camera through a viewport point, or through a pixel of a w x h view.
Ray ViewportRay(const CameraView& cam, float vx, float vy);
Ray PixelRay(const CameraView& cam, float px, float py, int w, int h);
// Where the ray meets the ground plane y = 0 ahead of its origin; false when it runs parallel to
// the ground or away from it.
bool GroundHit(const Ray& ray, Vec3& hit);

}  // namespace tf
