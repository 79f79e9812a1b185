/*
 * Drives the battle camera with simulated fingers, mouse, wheel, keys and game calls, and checks
 * where it ends up. CameraGround turns each gesture into a series of input frames, and the tests
 * then read the camera's position and field of view, or cast a ray through a pixel to find the
 * ground seen there. Gestures depend on earlier frames, so a drag or pinch needs its opening frame
 * before the one that moves. Pixel figures assume a 1280 x 720 view unless a test sets another
 * size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/camera_sweep.h"
#include "command_ground.h"
#include "interface/hex_pointer.h"
#include "platform/key_codes.h"
#include "platform/projection.h"
#include "platform/ui/screen_layout.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;

// The battle's screen with the player to command, and a player's fingers and mouse on it.
struct CameraGround : handbuilt::CommandGround {
    // Open map in the middle of the 1280 x 720 view, away from every panel.
    static constexpr float kX = 640, kY = 400;

    // Measured from the widest start view; the narrower one that keeps the counters' lettering
    // legible has a test of its own.
    CameraGround() {
        // Cleared before the start view is taken again, which gives the field of view of 50 that
        // the tests start from.
        Zc().labelHeight = 0;
        Zc().InitCameraPosition();
    }

    Input& In() { return host.GetInput(); }
    ZCam& Zc() { return *ZCam::OnMainCamera(host.GetScene()); }
    SceneObject& Cam() { return *host.Find("Main Camera"); }
    Vec3 Pos() { return Cam().WorldPosition(); }
    float& Fov() { return Cam().camera->fov; }
    // The ground seen at a pixel of the 1280 x 720 view.
    Vec3 GroundAt(float x, float y) {
        // Should the ray miss and leave this untouched, NaN makes the caller's nearness checks
        // fail too, since no comparison with NaN holds.
        Vec3 hit{NAN, NAN, NAN};
        EXPECT_TRUE(GroundHit(PixelRay(CameraViewOf(Cam(), 1280, 720), x, y, 1280, 720), hit));
        return hit;
    }

    // The web flag is cleared as well, because a web build ignores fingers even on a touch device.
    void UseTouch(bool on) {
        In().touchSupported = on;
        In().isWeb = false;
    }
    // One frame with these fingers down; the pointer follows the first, as on a touch screen.
    void Fingers(std::vector<Touch> touches) {
        In().touches = std::move(touches);
        // With no fingers down the pointer stays where the last one left it.
        if (!In().touches.empty()) {
            In().pointerX = In().touches[0].x;
            In().pointerY = In().touches[0].y;
        }
        Frame();
    }
    void Lift() { Fingers({}); }
    // Goes through the midpoint, so the pan is built from two moves and has to add up to the whole
    // distance. The lift ends the gesture before another one starts.
    void Drag(float fromX, float fromY, float toX, float toY) {
        Fingers({{0, fromX, fromY, Touch::Began}});
        Fingers({{0, (fromX + toX) / 2, (fromY + toY) / 2, Touch::Moved}});
        Fingers({{0, toX, toY, Touch::Moved}});
        Lift();
    }
    // The fingers lie evenly about (kX, kY), so their midpoint stays put and only their distance
    // changes. The first frame gives the distance to measure from, the second carries the whole
    // change.
    void Pinch(float from, float to) {
        Fingers({{0, kX - from / 2, kY, Touch::Began}, {1, kX + from / 2, kY, Touch::Began}});
        Fingers({{0, kX - to / 2, kY, Touch::Moved}, {1, kX + to / 2, kY, Touch::Moved}});
        Lift();
    }

    // Sets the pointer, left button and wheel anew on each call, so a wheel turn does not leak
    // into the next frame. Down is the button's state; pressed is true just in the frame it goes
    // down.
    void Mouse(float x, float y, bool down, bool pressed, float wheel = 0) {
        In().pointerX = x;
        In().pointerY = y;
        In().mouseDown[0] = down;
        In().mousePressed[0] = pressed;
        In().wheel = wheel;
        Frame();
    }
    // Pressed is set in the first frame alone, which marks where the drag starts. The last frame
    // releases at the end point and so adds no travel.
    void MouseDrag(float fromX, float fromY, float toX, float toY) {
        Mouse(fromX, fromY, true, true);
        Mouse((fromX + toX) / 2, (fromY + toY) / 2, true, false);
        Mouse(toX, toY, true, false);
        Mouse(toX, toY, false, false);
    }
};

void ExpectAt(Vec3 p, float x, float y, float z, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-3f) << what;
    EXPECT_NEAR(p.y, y, 1e-3f) << what;
    EXPECT_NEAR(p.z, z, 1e-3f) << what;
}

TEST(MapCamera, StartsOnTheStartViewAndCentreMapReturnsThereKeepingTheTilt) {
    CameraGround g;
    ExpectAt(g.Pos(), 23, 25, -42, "start");
    EXPECT_FLOAT_EQ(g.Fov(), 50);
    ASSERT_FALSE(g.Zc().IsPointerOverUIObject()) << "the drag point must lie on open map";

    // The arguments are x and z; the height stays at 25.
    g.Zc().SetCameraPosition(-300, 7);  // no bounds here
    ExpectAt(g.Pos(), -300, 25, 7, "placed");
    g.Fov() = 20;
    // A tilt and turn unlike the start view's, so that centring the map can be seen to restore
    // position and zoom but leave the rotation.
    g.Cam().rotation = {60, 10, 0};
    g.host.UI().CenterMap();
    ExpectAt(g.Pos(), 23, 25, -42, "centred");
    EXPECT_FLOAT_EQ(g.Fov(), 50);
    EXPECT_FLOAT_EQ(g.Cam().rotation.x, 60);
    EXPECT_FLOAT_EQ(g.Cam().rotation.y, 10);
}

// A full view's travel is worth 20 units on either axis: 320 of 1280 pixels gives 5, and 90 of 720
// gives 2.5. Pixel y grows downward, so dragging down moves the camera north.
TEST(MapCamera, DragsMoveTheCameraAgainstThePointerByTwentyPerView) {
    struct Case {
        float dx, dy;    // pixels the pointer travels
        float east, north;
    } cases[] = {
        {-640, 0, 10, 0},    // half the width to the left
        {640, 0, -10, 0},
        {0, -360, 0, -10},   // half the height up: south
        {0, 180, 0, 5},
        {-320, 90, 5, 2.5f},
    };
    for (bool touch : {true, false}) {
        for (const Case& c : cases) {
            CameraGround g;
            g.UseTouch(touch);
            const std::string what = std::string(touch ? "touch " : "mouse ") + std::to_string(c.dx) + "," + std::to_string(c.dy);
            if (touch)
                g.Drag(g.kX, g.kY, g.kX + c.dx, g.kY + c.dy);
            else
                g.MouseDrag(g.kX, g.kY, g.kX + c.dx, g.kY + c.dy);
            ExpectAt(g.Pos(), 23 + c.east, 25, -42 + c.north, what);
        }
    }
}

// Hex centres run from x 0 to 46.5 and z 0 to -29.75; the view's centre may go a row's pitch
// (1.7) beyond them.
constexpr float kWest = -1.7f, kEast = 48.2f, kNorth = 1.7f, kSouth = -31.45f;

TEST(MapCamera, PanningStopsWithTheViewsCentreAtTheMapsEdge) {
    enum class Way { Mouse, Finger, Keys };
    struct Case {
        float dx, dy;  // a drag in pixels, three times over; keys the same way for 10 s
        // NaN marks an axis the case does not push; the view's centre must keep its starting value
        // there.
        float centreX, centreZ;
    } cases[] = {
        {-1280, 0, kEast, NAN},
        {1280, 0, kWest, NAN},
        {0, 720, NAN, kNorth},
        {0, -720, NAN, kSouth},
        {1280, -720, kWest, kSouth},
    };
    for (Way way : {Way::Mouse, Way::Finger, Way::Keys}) {
        for (const Case& c : cases) {
            CameraGround g;
            const Vec3 start = g.GroundAt(640, 360);
            const std::string what = std::to_string(int(way)) + ": " + std::to_string(c.dx) + "," + std::to_string(c.dy);
            // Each drag covers half of dx and dy, so a 1280 case asks for 10 units a time and 30
            // in all. Eastward from x 23 that would be 53, past the edge at 48.2. Starting at y
            // 360 keeps a half-height drag within the view.
            for (int k = 0; k < 3; ++k) {
                if (way == Way::Mouse) g.MouseDrag(g.kX, 360, g.kX + c.dx / 2, 360 + c.dy / 2);
                if (way == Way::Finger) {
                    g.UseTouch(true);
                    g.Drag(g.kX, 360, g.kX + c.dx / 2, 360 + c.dy / 2);
                }
            }
            if (way == Way::Keys) {
                // A drag to the left moves the view east: the key for east.
                std::vector<int> held;
                if (c.dx < 0) held.push_back(keys::Right);
                if (c.dx > 0) held.push_back(keys::Left);
                if (c.dy > 0) held.push_back(keys::Up);
                if (c.dy < 0) held.push_back(keys::Down);
                g.In().keysDown = held;
                // Ten seconds at 20 units a second ask for 200, far more than the map's extent, so
                // the edge must be what stops the camera.
                for (int f = 0; f < 600; ++f) g.host.Frame(1.0f / 60);
                g.In().keysDown.clear();
            }
            const Vec3 centre = g.GroundAt(640, 360);
            EXPECT_NEAR(centre.x, std::isnan(c.centreX) ? start.x : c.centreX, 1e-2f) << what;
            EXPECT_NEAR(centre.z, std::isnan(c.centreZ) ? start.z : c.centreZ, 1e-2f) << what;
            EXPECT_NEAR(g.Pos().y, 25, 1e-6f) << what;
        }
    }
}

// The measured pan: a held key's pace, edge to edge and back, never past the edges nor off its row.
TEST(MapCamera, ASweepCrossesTheMapEdgeToEdgeAtAStepAFrame) {
    CameraGround g;
    CameraSweep sweep;
    const float startZ = g.GroundAt(640, 360).z;
    // Starting beyond any real position, so the first frame's centre replaces both.
    float west = 1e9f, east = -1e9f;
    int turns = 0, full = 0;
    for (int f = 0; f < 600; ++f) {
        const float before = g.Pos().x;
        // Read before the step, because the step itself may turn the sweep round.
        const int heading = sweep.Heading();
        sweep.Step(g.Zc());
        const float moved = g.Pos().x - before;
        // A frame that turns may fall short of a full step, as it can meet the edge partway, so it
        // is counted apart from the others.
        if (sweep.Heading() != heading) ++turns;
        else full += std::fabs(moved - heading * CameraSweep::kStep) < 1e-4f;
        const Vec3 centre = g.GroundAt(640, 360);
        west = std::min(west, centre.x);
        east = std::max(east, centre.x);
        EXPECT_NEAR(centre.z, startZ, 1e-4f);
    }
    EXPECT_NEAR(east, kEast, 1e-3f);
    EXPECT_NEAR(west, kWest, 1e-3f);
    EXPECT_GE(turns, 3);
    // Holds only if each frame that did not turn moved exactly one step in its heading, with no
    // pause or short step in mid-map.
    EXPECT_EQ(full + turns, 600);
}

TEST(MapCamera, ACameraPlacedBeyondTheEdgeComesBackButGoesNoFurther) {
    CameraGround g;
    g.Zc().SetCameraPosition(90, -42);  // no bounds for a placed camera
    g.MouseDrag(g.kX, 360, g.kX - 320, 360);  // a quarter view further east
    // A quarter view is 5 units. Past the edge, outward motion is refused, yet the camera is not
    // pulled back to the edge.
    EXPECT_NEAR(g.Pos().x, 90, 1e-3f);
    g.MouseDrag(g.kX, 360, g.kX + 320, 360);  // and back west
    // The way back is an ordinary pan from 90 to 85, allowed although 85 is still beyond the edge.
    EXPECT_NEAR(g.Pos().x, 85, 1e-3f);
}

// Spreading from 200 to 300 pixels takes off 10 degrees. The limits are 10 and 85: from 80,
// closing by 100 pixels asks for 90 and stops at 85.
TEST(MapCamera, PinchZoomsByATenthOfADegreePerPixelWithinBounds) {
    struct Case {
        float fov, from, to, expected;
    } cases[] = {
        {50, 200, 300, 40},  // spreading zooms in
        {50, 300, 200, 60},
        {15, 200, 300, 10},
        {12, 100, 600, 10},
        {80, 300, 200, 85},
        {50, 250, 250, 50},
    };
    for (const Case& c : cases) {
        CameraGround g;
        g.UseTouch(true);
        g.Fov() = c.fov;
        g.Pinch(c.from, c.to);
        EXPECT_NEAR(g.Fov(), c.expected, 1e-3f) << c.fov << " " << c.from << "->" << c.to;
    }
}

TEST(MapCamera, FirstTwoFingerFrameOnlyRecords) {
    CameraGround g;
    g.UseTouch(true);
    g.Pinch(100, 150);  // leaves 150 apart as the last pair
    ASSERT_NEAR(g.Fov(), 45, 1e-3f);
    // The new pair is 600 apart. Measured against the 150 left over, it would take off 45 degrees
    // and hit the lower limit; as a fresh start it must change nothing.
    g.Fingers({{0, g.kX - 300, g.kY, Touch::Began}, {1, g.kX + 300, g.kY, Touch::Began}});
    EXPECT_NEAR(g.Fov(), 45, 1e-3f);
    // From 600 to 500 is 100 pixels closer, so 10 degrees wider: 45 becomes 55.
    g.Fingers({{0, g.kX - 250, g.kY, Touch::Moved}, {1, g.kX + 250, g.kY, Touch::Moved}});
    EXPECT_NEAR(g.Fov(), 55, 1e-3f);
}

// Half a unit gives 1.5 degrees, so the step is not rounded to whole notches. From 84, one unit
// outward asks for 87 and stops at 85.
TEST(MapCamera, WheelZoomsThreeDegreesPerUnitWithinBounds) {
    struct Case {
        float fov, wheel, expected;
    } cases[] = {
        {50, 1, 47}, {50, -1, 53}, {50, 0.5f, 48.5f}, {84, -1, 85}, {60, -20, 85}, {11, 1, 10},
    };
    for (const Case& c : cases) {
        CameraGround g;
        g.Fov() = c.fov;
        g.Mouse(g.kX, g.kY, false, false, c.wheel);
        EXPECT_NEAR(g.Fov(), c.expected, 1e-3f) << c.fov << " wheel " << c.wheel;
    }
}

// The ground under the pointer, or under the fingers' midpoint, stays there through a zoom, in
// the view's middle and near its corners; so does the hex under it.
TEST(MapCamera, WheelAndPinchZoomAboutThePointer) {
    struct Case {
        float x, y;
        float wheel;   // 0: a pinch instead, 200 to 300 pixels apart about (x, y)
        float fov;
    } cases[] = {
        {640, 400, 1, 50},   {200, 250, 1, 50},  {1000, 480, -1, 50}, {300, 650, 2, 30},
        {900, 250, -3, 70}, {500, 300, 0, 50},  {900, 500, 0, 50},   {640, 360, 1, 50},
    };
    for (const Case& c : cases) {
        CameraGround g;
        g.Fov() = c.fov;
        const std::string what = std::to_string(c.x) + "," + std::to_string(c.y) + " wheel " + std::to_string(c.wheel);
        // Sampled after the field of view is set, since that decides which ground the pixel shows.
        const Vec3 before = g.GroundAt(c.x, c.y);
        const int hex = ui::CellUnderPointer(g.host.GetScene(), c.x, c.y, 1280, 720);
        // Without a real hex here, the later comparison could pass on two misses.
        ASSERT_GE(hex, 0) << what;
        if (c.wheel != 0) {
            g.Mouse(c.x, c.y, false, false, c.wheel);
        } else {
            g.UseTouch(true);
            // The pointer follows the first finger, 100 pixels left of (x, y), so the ground stays
            // put only if the zoom works about the fingers' midpoint and not about the pointer.
            g.Fingers({{0, c.x - 100, c.y, Touch::Began}, {1, c.x + 100, c.y, Touch::Began}});
            g.Fingers({{0, c.x - 150, c.y, Touch::Moved}, {1, c.x + 150, c.y, Touch::Moved}});
        }
        // An unchanged view would meet the checks below trivially, so the zoom must have taken
        // effect.
        ASSERT_NE(g.Fov(), c.fov) << what;
        const Vec3 after = g.GroundAt(c.x, c.y);
        EXPECT_NEAR(after.x, before.x, 1e-3f) << what;
        EXPECT_NEAR(after.z, before.z, 1e-3f) << what;
        EXPECT_EQ(ui::CellUnderPointer(g.host.GetScene(), c.x, c.y, 1280, 720), hex) << what;
        // The camera slides level to hold the ground in place; it does not rise or sink.
        EXPECT_NEAR(g.Pos().y, 25, 1e-6f) << what;
    }
}

// Finger 0 goes down at x 640, then a finger appears at 300. Followed as a drag, that would pan
// about 5.3 units; the finger's phase, its id or the number of fingers must prevent it.
TEST(MapCamera, TouchFramesThatDoNotPan) {
    struct Case {
        const char* what;
        std::vector<std::vector<Touch>> frames;
    } cases[] = {
        {"a stationary finger", {{{0, 640, 400, Touch::Began}}, {{0, 300, 400, Touch::Stationary}}}},
        {"a finger that is not the dragging one", {{{0, 640, 400, Touch::Began}}, {{1, 300, 400, Touch::Moved}}}},
        {"three fingers", {{{0, 640, 400, Touch::Began}},
                           {{0, 300, 400, Touch::Moved}, {1, 500, 400, Touch::Moved}, {2, 700, 400, Touch::Moved}}}},
        {"an ended finger", {{{0, 640, 400, Touch::Began}}, {{0, 300, 400, Touch::Ended}}}},
    };
    for (const Case& c : cases) {
        CameraGround g;
        g.UseTouch(true);
        for (const auto& f : c.frames) g.Fingers(f);
        ExpectAt(g.Pos(), 23, 25, -42, c.what);
    }
}

TEST(MapCamera, TouchBegunOnAPanelNeverPans) {
    CameraGround g;
    g.UseTouch(true);
    // Moves the camera from 23 to 28 and leaves a finished drag by finger 0 behind, which the
    // touch on the panel with the same id must not continue.
    g.Drag(640, 400, 320, 400);  // an earlier drag by the same finger, a quarter view west
    ASSERT_NEAR(g.Pos().x, 28, 1e-3f);
    g.In().pointerOverUI = true;
    g.Fingers({{0, 900, 400, Touch::Began}});
    g.Fingers({{0, 800, 400, Touch::Moved}});
    g.In().pointerOverUI = false;  // slid off the panel onto the map
    // Where the touch began decides: leaving the panel does not turn it into a drag.
    g.Fingers({{0, 700, 400, Touch::Moved}});
    EXPECT_NEAR(g.Pos().x, 28, 1e-3f);

    // A panel the widget layer has not reported this frame still holds the finger.
    g.Lift();
    // The interface flag stays false here, so the button's own rectangle has to claim the finger.
    // Even the one-pixel move would pan about 0.016, well above the tolerance.
    const ui::Rect btn = ui::ScreenRect(*g.host.Find("Btn_Settings"), 1280, 720);
    g.Fingers({{0, btn.x + 2, btn.y + 2, Touch::Began}});
    g.Fingers({{0, btn.x + 1, btn.y + 1, Touch::Moved}});
    EXPECT_NEAR(g.Pos().x, 28, 1e-3f);
}

// Unlike a finger, the mouse may start its drag with the interface flag set: a quarter view still
// moves the camera 5 units.
TEST(MapCamera, MouseDragOverAPanelPans) {
    CameraGround g;
    g.In().pointerOverUI = true;
    g.MouseDrag(640, 400, 320, 400);
    EXPECT_NEAR(g.Pos().x, 28, 1e-3f);
}

TEST(MapCamera, WebBuildOnATouchDeviceUsesTheMouse) {
    CameraGround g;
    // Set directly, because UseTouch would clear the web flag.
    g.In().touchSupported = true;
    g.In().isWeb = true;
    // This also moves the pointer, but no mouse button is down, so nothing pans.
    g.Drag(640, 400, 320, 400);
    ExpectAt(g.Pos(), 23, 25, -42, "fingers ignored");
    g.MouseDrag(640, 400, 320, 400);
    ExpectAt(g.Pos(), 28, 25, -42, "mouse drag");
}

TEST(MapCamera, OutsideThePlayersCommandInputIsIgnored) {
    for (const char* status : {"OPTIONS", "AI", "PAUSED", "OVER"}) {
        for (bool touch : {true, false}) {
            CameraGround g;
            GM::GameStats.Status = status;
            g.UseTouch(touch);
            // Finger and mouse gestures are both sent whatever the touch setting, so neither input
            // path may react in these states.
            g.Drag(640, 400, 320, 400);
            g.Pinch(100, 300);
            g.MouseDrag(640, 400, 320, 400);
            g.Mouse(640, 400, false, false, 3);
            ExpectAt(g.Pos(), 23, 25, -42, status);
            EXPECT_FLOAT_EQ(g.Fov(), 50) << status;
        }
    }
}

// A camera at the origin looking north: a point (a, b, f) with f the perspective's own focal
// factor lands exactly on the edge of a square view when a or b is 1 or -1.
TEST(MapCamera, UnitOnTheViewsEdgeIsNotOnScreen) {
    CameraGround g;
    // A square view has an aspect of 1, so the same offset reaches the edge across and up.
    g.In().screenW = g.In().screenH = 720;
    g.Cam().position = {0, 0, 0};
    g.Cam().rotation = {0, 0, 0};
    // The matrix entry is the cotangent of half the field of view. At depth f, an offset of 1 is
    // scaled by f and divided by f, which lands on exactly 1, the edge.
    const float f = PerspectiveMatrix(g.Fov(), 1, 0.3f, 1000).at(1, 1);
    const int u = g.Team(1, CellAt(5, 5));
    SceneRef fig = g.GiveFigure(u);
    struct Case {
        Vec3 at;
        bool on;
    } cases[] = {
        {{0, 0, f}, true},       {{1, 0, f}, false},       {{-1, 0, f}, false},
        {{0, 1, f}, false},      {{0, -1, f}, false},      {{0.999f, 0.999f, f}, true},
        {{-0.999f, -0.5f, f}, true}, {{0, 0, -f}, false},  {{1.2f, 0, f}, false},
    };
    for (const Case& c : cases) {
        fig->position = c.at;
        // The edge cases need the depth to come through without rounding. Its sign matters too:
        // the point at -f projects to the middle but lies behind the camera.
        ASSERT_EQ(WorldToViewport(CameraViewOf(g.Cam(), 720, 720), c.at).z, c.at.z);
        EXPECT_EQ(g.host.Game().IsUnitOnScreen(u), c.on) << c.at.x << "," << c.at.y << "," << c.at.z;
    }
}

TEST(MapCamera, MoveCameraToUnitStopsTwentySouthOfItsFigure) {
    // Opposite corners, the middle and a cell near one end, with the map's bounds not altering the
    // result.
    for (int cell : {CellAt(0, 0), CellAt(9, 16), CellAt(17, 31), CellAt(4, 27)}) {
        CameraGround g;
        const int u = g.Team(1, cell);
        SceneRef fig = g.GiveFigure(u);
        const Vec3 hex = MapFunctions::GetHexPosVec(cell);
        // The figure stands a little above the ground, which must not change the camera's height
        // of 25.
        fig->position = {hex.x, 0.7f, hex.z};
        g.host.Game().MoveCameraToUnit(u);
        ExpectAt(g.Pos(), hex.x, 25, hex.z - 20, "cell " + std::to_string(cell));
        EXPECT_TRUE(g.host.Game().IsUnitOnScreen(u)) << cell;
    }
}

TEST(MapCamera, UnitWithoutAFigureLeavesTheCameraAlone) {
    CameraGround g;
    const int u = g.Team(1, -1);
    // None of these has a figure. Each counts as on screen, so bringing it into view finds nothing
    // to do.
    for (int udx : {u, -1, 99}) {
        g.host.Game().MoveCameraToUnit(udx);
        EXPECT_TRUE(g.host.Game().IsUnitOnScreen(udx)) << udx;
        g.host.UI().BringUnitIntoView(udx);
        ExpectAt(g.Pos(), 23, 25, -42, "unit " + std::to_string(udx));
    }
}

TEST(MapCamera, SteppingToAUnitOffScreenBringsItIntoView) {
    CameraGround g;
    const int first = g.Team(1, CellAt(9, 16));
    const int far = g.Team(1, CellAt(9, 30));
    for (int u : {first, far}) {
        const Vec3 hex = MapFunctions::GetHexPosVec(GM::Units[u].Cell);
        // Both units need figures, since one without a figure counts as on screen and would not
        // draw the camera.
        g.GiveFigure(u)->position = {hex.x, 0.7f, hex.z};
    }
    g.Zc().SetCameraPosition(-60, -42);  // looking at ground far west of the map
    ASSERT_FALSE(g.host.Game().IsUnitOnScreen(far));
    GM::GameStats.HotUnit = first;
    g.host.Game().SelectNextUnit();
    EXPECT_EQ(GM::GameStats.HotUnit, far);
    const Vec3 hex = MapFunctions::GetHexPosVec(CellAt(9, 30));
    ExpectAt(g.Pos(), hex.x, 25, hex.z - 20, "moved to the far unit");
    // A unit already in view does not move the camera.
    g.Zc().SetCameraPosition(hex.x + 3, hex.z - 22);
    // The camera stands 3 east and 2 south of the spot a move to this unit would choose, so a
    // needless move would show.
    g.host.UI().BringUnitIntoView(far);
    ExpectAt(g.Pos(), hex.x + 3, 25, hex.z - 22, "already in view");
}

TEST(MapCamera, RestartFromACheckpointResetsTheView) {
    CameraGround g;
    g.Zc().SetCameraPosition(-50, -70);
    g.Fov() = 80;
    g.Script({10});  // no rain
    // The restart must undo both the displaced camera and the widened view.
    g.host.Game().ReStartGame();
    ExpectAt(g.Pos(), 23, 25, -42, "restart");
    EXPECT_FLOAT_EQ(g.Fov(), 50);
}

TEST(MapCamera, MapButtonsHoldTheirDirectionUntilReleased) {
    CameraGround g;
    UIManagerCS& ui = g.host.UI();
    EXPECT_FALSE(ui.IsMapMoving());
    struct Case {
        void (UIManagerCS::*handler)();
        const char* scroll;
        const char* zoom;
        bool moving;
    } cases[] = {
        {&UIManagerCS::SetScrollLeft, "L", "X", true}, {&UIManagerCS::XScroll, "X", "X", false},
        {&UIManagerCS::SetScrollRight, "R", "X", true}, {&UIManagerCS::SetZoomIn, "R", "I", true},
        {&UIManagerCS::XScroll, "X", "I", true},        {&UIManagerCS::SetZoomOff, "X", "X", false},
        {&UIManagerCS::SetScrollUp, "U", "X", true},    {&UIManagerCS::SetScrollDn, "D", "X", true},
        {&UIManagerCS::SetZoomOut, "D", "O", true},     {&UIManagerCS::XScroll, "X", "O", true},
        {&UIManagerCS::SetZoomOff, "X", "X", false},
    };
    for (const Case& c : cases) {
        (ui.*c.handler)();
        EXPECT_EQ(ui._scrollDir, c.scroll);
        EXPECT_EQ(ui._zoomDir, c.zoom);
        EXPECT_EQ(ui.IsMapMoving(), c.moving) << c.scroll << c.zoom;
        // Called while a direction may still be held, to show that the held letters are only
        // recorded and do not move or zoom the camera.
        ui.ScrollMap();
        ui.ZoomMap();
        ui.ZoomMap(5, 1);
        ExpectAt(g.Pos(), 23, 25, -42, "the buttons never move the view");
        EXPECT_FLOAT_EQ(g.Fov(), 50);
    }
}

}  // namespace
}  // namespace tf
