/*
 * Checks how keys held or pressed over simulated frames pan and zoom the battle camera. Each case
 * builds a fresh ground, notes the camera's position and field of view, feeds key codes into the
 * host's input, runs frames and compares the change. Distances are world units, x to the east and
 * z to the north, and a smaller field of view means a closer view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_ground.h"
#include "platform/key_codes.h"
#include "tanglefire.h"

namespace tf {
namespace {

// The battle's screen with keys held down for a while.
struct KeyGround : handbuilt::CommandGround {
    // Measured from the widest start view, as the camera's own tests are.
    KeyGround() {
        // The label height is cleared before the start view is taken again, since the tests below
        // count on x 23 and a field of view of 50.
        ZCam& zc = *ZCam::OnMainCamera(host.GetScene());
        zc.labelHeight = 0;
        zc.InitCameraPosition();
    }
    SceneObject& Cam() { return *host.Find("Main Camera"); }
    Vec3 Pos() { return Cam().WorldPosition(); }
    float& Fov() { return Cam().camera->fov; }

    // Runs as many whole frames as fit in the time. The 1e-4 slack absorbs float rounding in the
    // running sum: half a second at 1/60 must give 30 frames, not a 31st.
    void Hold(std::vector<int> held, float seconds, float dt = 1.0f / 60) {
        host.GetInput().keysDown = std::move(held);
        for (float t = 0; t < seconds - 1e-4f; t += dt) host.Frame(dt);
        host.GetInput().keysDown.clear();
    }
};

TEST(CameraKeys, HeldKeysPanAViewPerSecondAndZoomTenWheelStepsPerSecond) {
    struct Case {
        std::vector<int> held;
        // Panning runs at 20 units a second and zooming at 30 degrees, so half a second gives 10
        // and 15.
        float east, north, narrower;  // after half a second
    } cases[] = {
        {{keys::Right}, 10, 0, 0},
        {{keys::Left}, -10, 0, 0},
        {{keys::Up}, 0, 10, 0},
        {{keys::Down}, 0, -10, 0},
        {{keys::Keypad6}, 10, 0, 0},
        {{keys::Keypad8, keys::Keypad4}, -10, 10, 0},
        {{keys::Right, keys::Keypad6}, 10, 0, 0},  // two keys one way: no faster
        {{keys::Left, keys::Right}, 0, 0, 0},
        {{keys::Equal}, 0, 0, 15},
        {{keys::KeypadAdd}, 0, 0, 15},
        {{keys::PageUp}, 0, 0, 15},
        {{keys::Minus}, 0, 0, -15},
        {{keys::KeypadSubtract}, 0, 0, -15},
        {{keys::PageDown}, 0, 0, -15},
        {{'A', 'W', 'S', 'D'}, 0, 0, 0},  // letters belong to the commands
    };
    for (const Case& c : cases) {
        KeyGround g;
        const Vec3 p0 = g.Pos();
        const float fov0 = g.Fov();
        g.Hold(c.held, 0.5f);
        const std::string what = "first key " + std::to_string(c.held[0]);
        EXPECT_NEAR(g.Pos().x - p0.x, c.east, 1e-3f) << what;
        EXPECT_NEAR(g.Pos().z - p0.z, c.north, 1e-3f) << what;
        EXPECT_NEAR(g.Pos().y, p0.y, 1e-6f) << what;
        EXPECT_NEAR(fov0 - g.Fov(), c.narrower, 1e-3f) << what;
    }
}

// The first frame's step is worth 0.2 s of holding: 4 units at 20 a second, 6 degrees at 30.
TEST(CameraKeys, ASinglePressMovesAVisibleStepAndHoldingGoesOnAtTheHeldPace) {
    struct Case {
        int key;
        float east, north, narrower;  // after the press's own frame
    } cases[] = {
        {keys::Right, 4, 0, 0},
        {keys::Up, 0, 4, 0},
        {keys::PageUp, 0, 0, 6},
        {keys::Minus, 0, 0, -6},
    };
    for (const Case& c : cases) {
        KeyGround g;
        const Vec3 p0 = g.Pos();
        const float fov0 = g.Fov();
        g.host.GetInput().keysPressed = {c.key};
        // Exactly one frame runs, and the step replaces that frame's held motion instead of adding
        // to it. The press is not cleared here, so the half-size figures below also need the frame
        // to have used it up.
        g.Hold({c.key}, 1.0f / 60);
        EXPECT_NEAR(g.Pos().x - p0.x, c.east, 1e-3f) << c.key;
        EXPECT_NEAR(g.Pos().z - p0.z, c.north, 1e-3f) << c.key;
        EXPECT_NEAR(fov0 - g.Fov(), c.narrower, 1e-3f) << c.key;
        // Held on, the next frames go at the held pace, not a step each.
        const Vec3 p1 = g.Pos();
        const float fov1 = g.Fov();
        g.Hold({c.key}, 0.1f);
        EXPECT_NEAR(g.Pos().x - p1.x, c.east / 2, 1e-3f) << c.key;
        EXPECT_NEAR(g.Pos().z - p1.z, c.north / 2, 1e-3f) << c.key;
        EXPECT_NEAR(fov1 - g.Fov(), c.narrower / 2, 1e-3f) << c.key;
    }
}

TEST(CameraKeys, MotionFollowsTimeNotFrames) {
    KeyGround slow, fast;
    // 12 long frames against 72 short ones, both covering 0.6 s.
    slow.Hold({keys::Right, keys::PageUp}, 0.6f, 1.0f / 20);
    fast.Hold({keys::Right, keys::PageUp}, 0.6f, 1.0f / 120);
    EXPECT_NEAR(slow.Pos().x, fast.Pos().x, 1e-3f);
    EXPECT_NEAR(slow.Fov(), fast.Fov(), 1e-3f);
    // Equal results could also mean that neither camera moved, so the distance itself is checked:
    // 0.6 s at 20 a second is 12.
    EXPECT_NEAR(fast.Pos().x - 23, 12, 1e-3f);
}

// Panning by keys stops at the map's edge as a drag does: MapCamera.PanningStopsWithTheViewsCentreAtTheMapsEdge.
TEST(CameraKeys, KeysStopAtTheSameZoomBoundsAsTheWheel) {
    struct Case {
        int key;
        float x, z, fov;
    } cases[] = {
        {keys::PageUp, 23, -42, ZCam::ZoomBounds[0]},
        {keys::PageDown, 23, -42, ZCam::ZoomBounds[1]},
    };
    for (const Case& c : cases) {
        KeyGround g;
        // Ten seconds ask for 300 degrees, far past either bound. Zooming by key leaves the camera
        // where it stands.
        g.Hold({c.key}, 10);
        EXPECT_NEAR(g.Pos().x, c.x, 1e-3f) << c.key;
        EXPECT_NEAR(g.Pos().z, c.z, 1e-3f) << c.key;
        EXPECT_NEAR(g.Fov(), c.fov, 1e-3f) << c.key;
    }
}

TEST(CameraKeys, StillOffTheBattleScreenOrWhileAListHasTheKeyboard) {
    struct Case {
        const char* status;
        bool listOpen;
    } cases[] = {{"OPTIONS", false}, {"PAUSED", false}, {"AI", false}, {"OVER", false}, {"ACTIVE", true}};
    for (const Case& c : cases) {
        KeyGround g;
        GameManagerCS::GameStats.Status = c.status;
        g.host.GetInput().keysTaken = c.listOpen;
        // One pan key and one zoom key together, so a single run shows that both are ignored.
        g.Hold({keys::Right, keys::PageUp}, 0.5f);
        EXPECT_NEAR(g.Pos().x, 23, 1e-6f) << c.status;
        EXPECT_NEAR(g.Fov(), 50, 1e-6f) << c.status;
    }
}

}  // namespace
}  // namespace tf
