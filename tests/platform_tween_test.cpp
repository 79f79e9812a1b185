/*
 * Drives glides by advancing a clock by hand and checks where objects are along the way and which
 * callbacks have run. A tweener built on the clock moves its objects as the clock advances, so
 * nothing moves between calls to Advance. An object has at most one glide at a time, and Active
 * counts those still running.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween.h"

namespace tf {
namespace {

// The clock is declared before the tweener because members are built in order and the tweener's
// constructor takes the clock.
struct TweenRig {
    Clock clock;
    Scene scene;
    Tweener tween{clock};
};

bool Near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

TEST(PlatformTween, GlidesInAStraightLineAndLandsExactlyOnTime) {
    TweenRig rig;
    auto unit = rig.scene.Create("Unit");
    unit->position = {0.1f, 0, 0.3f};
    const Vec3 target{6.1f, 0.2f, -2.9f};
    int arrivals = 0;
    uint64_t arrivedOn = 0;
    rig.tween.MoveTo(unit, target, 1.0f, [&] {
        ++arrivals;
        arrivedOn = rig.clock.FrameCount();
    });
    rig.clock.Advance(0.5f);
    // Halfway, each axis has covered half its distance: x is 0.1 + 6 / 2 = 3.1 and z is 0.3 - 3.2
    // / 2 = -1.3.
    EXPECT_TRUE(Near(unit->position, {3.1f, 0.1f, -1.3f}));
    rig.clock.Advance(0.25f);
    EXPECT_TRUE(Near(unit->position, {4.6f, 0.15f, -2.1f}));
    rig.clock.Advance(1.0f);
    // Compared exactly: the last step must put the object on the target itself, not on a sum with
    // rounding error.
    EXPECT_EQ(unit->position, target);
    EXPECT_EQ(arrivals, 1);
    // One second is 60 frames. The last Advance runs on to 1.75 seconds, but the arrival belongs
    // to the frame in which it fell due.
    EXPECT_EQ(arrivedOn, 60u);
    EXPECT_EQ(rig.tween.Active(), 0u);
}

TEST(PlatformTween, GlidesInWorldSpaceUnderAParent) {
    TweenRig rig;
    auto box = rig.scene.Create("Box");
    box->position = {10, 0, 10};
    auto unit = rig.scene.Create("Unit", box.get());
    rig.tween.MoveTo(unit, {2, 0, 2}, 0.5f);
    rig.clock.Advance(1);
    EXPECT_TRUE(Near(unit->WorldPosition(), {2, 0, 2}));
    EXPECT_TRUE(Near(unit->position, {-8, 0, -8}));
}

TEST(PlatformTween, ANewGlideReplacesTheOldOneWhoseCallbackNeverRuns) {
    TweenRig rig;
    auto unit = rig.scene.Create("Unit");
    int first = 0, second = 0;
    rig.tween.MoveTo(unit, {10, 0, 0}, 1, [&] { ++first; });
    rig.clock.Advance(0.5f);
    rig.tween.MoveTo(unit, {0, 0, 4}, 0.5f, [&] { ++second; });
    EXPECT_EQ(rig.tween.Active(), 1u);
    // Long enough for both glides to have ended, so a surviving first one would have been counted.
    rig.clock.Advance(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(unit->position, (Vec3{0, 0, 4}));
}

TEST(PlatformTween, ACallbackMayStartTheNextLeg) {
    TweenRig rig;
    auto unit = rig.scene.Create("Unit");
    int legs = 0;
    rig.tween.MoveTo(unit, {1, 0, 0}, 0.25f, [&] {
        ++legs;
        // Starting a glide here changes the tweener's set of glides while it is reporting a
        // finished one. Both quarter-second legs fit into the single Advance.
        rig.tween.MoveTo(unit, {1, 0, 1}, 0.25f, [&] { ++legs; });
    });
    rig.clock.Advance(1);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(unit->position, (Vec3{1, 0, 1}));
}

TEST(PlatformTween, TheGlideOfADestroyedObjectEndsSilently) {
    TweenRig rig;
    auto unit = rig.scene.Create("Unit");
    auto other = rig.scene.Create("Other");
    int calls = 0;
    rig.tween.MoveTo(unit, {5, 0, 0}, 1, [&] { ++calls; });
    rig.tween.MoveTo(other, {0, 5, 0}, 1, [&] { ++calls; });
    rig.clock.Advance(0.25f);
    rig.scene.Destroy(unit);
    // Frees the object's memory in mid-glide, so the tweener must notice that its reference is
    // null before moving it.
    rig.scene.EndFrame();
    rig.clock.Advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig.tween.Active(), 0u);
    // The reference is null by now, so no glide is started.
    rig.tween.MoveTo(unit, {1, 1, 1}, 1, [&] { ++calls; });
    EXPECT_EQ(rig.tween.Active(), 0u);
}

}  // namespace
}  // namespace tf
