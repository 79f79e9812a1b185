/*
 * Checks the camera mathematics in both directions: from a world point to the viewport, and from a
 * pixel back along a ray to the ground at height 0. In the world x points east, y up and z north,
 * and angles are in degrees. Viewport coordinates run from 0 to 1 starting at the bottom left,
 * with the distance along the view direction in z, whereas pixels count down from the top. Most
 * expected values come from plain trigonometry, and a round trip ties the two directions together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/projection.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265358979f;
float Rad(float deg) { return deg * kPi / 180.0f; }

// A camera 25 above the ground, tipped 50 degrees down and facing north. The centre of its view
// meets the ground about 25 / tan(50) = 20.98 north of it, near z = -21.02.
CameraView MapView() {
    CameraView v;
    v.position = {23, 25, -42};
    v.rotation = {50, 0, 0};
    v.fov = 50;
    v.aspect = 16.0f / 9.0f;
    return v;
}

TEST(Projection, MatricesAreColumnMajorWithTheTranslationInTheLastColumn) {
    const Mat4 t = TranslationMatrix({3, 4, 5});
    EXPECT_FLOAT_EQ(t.m[12], 3);
    EXPECT_FLOAT_EQ(t.m[13], 4);
    EXPECT_FLOAT_EQ(t.m[14], 5);
    // The right-hand matrix applies first: the point is doubled and then moved, so x is 1 * 2 + 3
    // = 5. The other order would give (1 + 3) * 2 = 8.
    const Vec3 p = TransformPoint(t * ScaleMatrix({2, 2, 2}), {1, 1, 1});
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 6);
    EXPECT_FLOAT_EQ(p.z, 7);
}

TEST(Projection, TurnsFollowTheDocumentedAxes) {
    struct Case {
        Vec3 rot;
        Vec3 forward;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{90, 0, 0}, {0, -1, 0}},  // tipped straight down
        {{0, 90, 0}, {1, 0, 0}},   // swung to the east
        {{0, 0, 90}, {0, 0, 1}},   // a roll keeps the look
        {{50, 0, 0}, {0, -std::sin(Rad(50)), std::cos(Rad(50))}},
    };
    // Fixes the signs: a positive x angle tips the view down and a positive y angle swings it from
    // north towards east. Roll turns about the view direction and so leaves it unchanged.
    for (const Case& c : cases) {
        CameraView v;
        v.rotation = c.rot;
        const Vec3 f = CameraForward(v);
        EXPECT_NEAR(f.x, c.forward.x, 1e-5f) << c.rot.x << " " << c.rot.y << " " << c.rot.z;
        EXPECT_NEAR(f.y, c.forward.y, 1e-5f) << c.rot.x << " " << c.rot.y << " " << c.rot.z;
        EXPECT_NEAR(f.z, c.forward.z, 1e-5f) << c.rot.x << " " << c.rot.y << " " << c.rot.z;
    }
}

TEST(Projection, ViewMatrixPutsTheCameraAtTheOriginLookingDownGlMinusZ) {
    const CameraView v = MapView();
    const Mat4 view = ViewMatrix(v.position, v.rotation);
    const Vec3 at = TransformPoint(view, v.position);
    EXPECT_NEAR(at.x, 0, 1e-5f);
    EXPECT_NEAR(at.y, 0, 1e-5f);
    EXPECT_NEAR(at.z, 0, 1e-5f);
    // A point 7 ahead lands at z = -7, because view space looks down negative z. WorldToViewport
    // reports the same distance as a positive number.
    const Vec3 ahead = TransformPoint(view, v.position + CameraForward(v) * 7);
    EXPECT_NEAR(ahead.x, 0, 1e-4f);
    EXPECT_NEAR(ahead.y, 0, 1e-4f);
    EXPECT_NEAR(ahead.z, -7, 1e-4f);
}

TEST(Projection, PointStraightAheadIsInTheMiddleAtItsDistance) {
    // Includes a roll and a yaw beyond 180 degrees, since the centre must stay the centre however
    // the camera is turned.
    const Vec3 rotations[] = {{0, 0, 0}, {50, 0, 0}, {30, 45, 10}, {-20, 200, 0}};
    for (Vec3 rot : rotations) {
        CameraView v = MapView();
        v.rotation = rot;
        const Vec3 vp = WorldToViewport(v, v.position + CameraForward(v) * 12);
        EXPECT_NEAR(vp.x, 0.5f, 1e-5f) << rot.x << " " << rot.y;
        EXPECT_NEAR(vp.y, 0.5f, 1e-5f) << rot.x << " " << rot.y;
        EXPECT_NEAR(vp.z, 12, 1e-3f) << rot.x << " " << rot.y;
    }
}

TEST(Projection, EastIsRightUpIsUpAndTheFieldOfViewMeetsTheEdges) {
    CameraView v;  // at the origin, looking north
    v.fov = 50;
    v.aspect = 2;
    // Half the height seen at depth 10, about 4.66, as the field of view is vertical and spans 25
    // degrees either side of the centre. With an aspect of 2, half the width is twice that. A
    // point at (half, half / 2) is thus halfway to both edges, at 0.75 and 0.75.
    const float half = std::tan(Rad(25)) * 10;
    struct Case {
        Vec3 world;
        float x, y;
    } cases[] = {
        {{0, half, 10}, 0.5f, 1},
        {{0, -half, 10}, 0.5f, 0},
        {{2 * half, 0, 10}, 1, 0.5f},
        {{-2 * half, 0, 10}, 0, 0.5f},
        {{half, half / 2, 10}, 0.75f, 0.75f},
    };
    for (const Case& c : cases) {
        const Vec3 vp = WorldToViewport(v, c.world);
        EXPECT_NEAR(vp.x, c.x, 1e-5f) << c.world.x << " " << c.world.y;
        EXPECT_NEAR(vp.y, c.y, 1e-5f) << c.world.x << " " << c.world.y;
        EXPECT_NEAR(vp.z, 10, 1e-4f);
    }
}

TEST(Projection, BehindTheCameraHasNegativeDepth) {
    const CameraView v = MapView();
    EXPECT_NEAR(WorldToViewport(v, v.position - CameraForward(v) * 5).z, -5, 1e-4f);
    // Behind the camera's plane even though it lies ahead on the map, north of the camera.
    EXPECT_LT(WorldToViewport(v, {23, 60, -30}).z, 0);
    // In the camera's own plane.
    const Vec3 side = WorldToViewport(v, v.position + Vec3{4, 0, 0});
    // The depth here is about zero, and projecting divides by depth. Where the point lands
    // sideways is left open, but x must not be NaN.
    EXPECT_NEAR(side.z, 0, 1e-4f);
    EXPECT_FALSE(std::isnan(side.x));
}

TEST(Projection, CentrePixelRayHitsTheGroundPointTheCameraLooksAt) {
    const CameraView v = MapView();
    const Ray r = PixelRay(v, 640, 360, 1280, 720);
    Vec3 hit;
    ASSERT_TRUE(GroundHit(r, hit));
    EXPECT_NEAR(hit.x, 23, 1e-4f);
    EXPECT_NEAR(hit.z, -42 + 25 / std::tan(Rad(50)), 1e-3f);
}

TEST(Projection, GroundPointsComeBackThroughViewportPixelAndRay) {
    const CameraView v = MapView();
    const int w = 1280, h = 720;
    const Vec3 ground[] = {{23, 0, -21}, {0, 0, 0}, {46.5f, 0, -29.75f}, {10, 0, -35}, {40, 0, 5}};
    for (Vec3 g : ground) {
        const Vec3 vp = WorldToViewport(v, g);
        // A point behind the camera would also get viewport coordinates, but the ray through them
        // would not lead back to it.
        ASSERT_GT(vp.z, 0);
        // Viewport y grows upwards and pixel y downwards, hence 1 - vp.y.
        const Ray r = PixelRay(v, vp.x * w, (1 - vp.y) * h, w, h);
        Vec3 hit;
        ASSERT_TRUE(GroundHit(r, hit)) << g.x << " " << g.z;
        EXPECT_NEAR(hit.x, g.x, 1e-3f);
        EXPECT_NEAR(hit.z, g.z, 1e-3f);
    }
}

TEST(Projection, RaysThatNeverReachTheGroundMissIt) {
    CameraView v = MapView();
    v.rotation = {-10, 0, 0};  // looking above the horizon
    Vec3 hit{1, 2, 3};
    EXPECT_FALSE(GroundHit(ViewportRay(v, 0.5f, 0.5f), hit));
    // A level view runs parallel to the ground and never meets it, so this must count as a miss
    // too.
    v.rotation = {0, 0, 0};
    EXPECT_FALSE(GroundHit(ViewportRay(v, 0.5f, 0.5f), hit));
    // With the field of view of 50, the bottom edge points 25 degrees below the horizon and does
    // reach the ground.
    EXPECT_TRUE(GroundHit(ViewportRay(v, 0.5f, 0.0f), hit));  // the bottom edge dips below
    // An empty view has no pixels; it falls back to the centre rather than dividing by zero.
    const Ray r = PixelRay(MapView(), 10, 10, 0, 0);
    EXPECT_FALSE(std::isnan(r.direction.x));
}

}  // namespace
}  // namespace tf
