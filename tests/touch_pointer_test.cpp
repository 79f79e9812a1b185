/*
 * Scripted finger events go into a touch pointer through Add, and one Fill per frame turns what
 * has gathered into mouse-like input: a click for a tap, a long press for a held finger, and a
 * phase for each finger. The first tests drive the pointer alone, so the timing and distance rules
 * show up without a game around it. The later ones, on the PhoneBattle fixture, send fingers or a
 * mouse into a battle and look at the selected unit, the camera and the game status. Events that
 * share a frame matter, so the order of Add and Fill is part of what each test says.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "phone_battle.h"
#include "platform/ui/touch_pointer.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using Kind = ui::TouchPointer::Kind;

// With frameAfter false the event stays queued, so it and the next one reach the pointer's Fill
// together.
struct Step {
    Kind kind;
    int finger;
    float x, y;
    bool frameAfter;  // a frame is drawn after this event
};

// The place is that of the last click counted, and stays at -1, -1 when there was none.
struct Clicks {
    int count = 0;
    float x = -1, y = -1;
};

// Plays one script on a fresh pointer with a slop of 10. Each drawn frame gets its own Input, so a
// click left over from an earlier frame can't be counted twice.
Clicks Play(const std::vector<Step>& steps) {
    ui::TouchPointer tp;
    tp.SetSlop(10);
    Clicks out;
    for (const Step& s : steps) {
        tp.Add(s.kind, s.finger, s.x, s.y);
        if (!s.frameAfter) continue;
        Input in;
        tp.Fill(in);
        EXPECT_EQ(in.mousePressed[0], in.mouseReleased[0]) << "a tap is a whole click";
        if (in.mousePressed[0]) {
            ++out.count;
            out.x = in.pointerX;
            out.y = in.pointerY;
        }
    }
    return out;
}

// The slop is measured as a distance from where the finger came down. The little slide ends 7 off
// on both axes, about 9.9 away, so it is still a tap, and its click lands on the lift at 107, 207
// and not on the start. Sliding 40 away spoils the tap for good, even when the finger comes back
// to its first place.
TEST(TouchPointer, OnlyAOneFingerTouchThatStaysPutIsATap) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicks;
        float x, y;
    } cases[] = {
        {"in place", {{Kind::Start, 3, 100, 200, true}, {Kind::End, 3, 100, 200, true}}, 1, 100, 200},
        {"a little slide", {{Kind::Start, 3, 100, 200, true}, {Kind::Move, 3, 106, 206, true}, {Kind::End, 3, 107, 207, true}}, 1, 107, 207},
        {"down and up between frames", {{Kind::Start, 0, 50, 60, false}, {Kind::End, 0, 50, 60, true}}, 1, 50, 60},
        {"slid away and back", {{Kind::Start, 0, 100, 200, true}, {Kind::Move, 0, 140, 200, true}, {Kind::End, 0, 100, 200, true}}, 0, 0, 0},
        {"lifted far off", {{Kind::Start, 0, 100, 200, true}, {Kind::End, 0, 100, 230, true}}, 0, 0, 0},
        {"cancelled", {{Kind::Start, 0, 100, 200, true}, {Kind::Cancel, 0, 100, 200, true}}, 0, 0, 0},
        {"a second finger joined", {{Kind::Start, 0, 100, 200, true}, {Kind::Start, 1, 300, 200, true},
                                    {Kind::End, 1, 300, 200, true}, {Kind::End, 0, 100, 200, true}}, 0, 0, 0},
        {"a move of an unknown finger", {{Kind::Start, 0, 100, 200, true}, {Kind::Move, 7, 400, 400, true},
                                         {Kind::End, 0, 100, 200, true}}, 1, 100, 200},
        {"two taps", {{Kind::Start, 0, 10, 20, true}, {Kind::End, 0, 10, 20, true},
                      {Kind::Start, 0, 30, 40, true}, {Kind::End, 0, 30, 40, true}}, 2, 30, 40},
    };
    for (const Case& c : cases) {
        const Clicks got = Play(c.steps);
        EXPECT_EQ(got.count, c.clicks) << c.what;
        // The place is compared only after the count agrees; for the rows without a click the
        // zeros are just fillers.
        if (c.clicks > 0 && got.count == c.clicks) {
            EXPECT_FLOAT_EQ(got.x, c.x) << c.what;
            EXPECT_FLOAT_EQ(got.y, c.y) << c.what;
        }
    }
}

// A finger held still asks what is there, once; its lift then clicks nothing.
TEST(TouchPointer, AFingerHeldStillIsALongPressAndNoTap) {
    // The finger comes down at 100, 200, slides that far along x and is then held for the given
    // seconds. The rows put the long press somewhere after a 0.3 second touch and no later than
    // 0.6 seconds.
    struct Case {
        const char* what;
        float seconds, slide;
        bool second;  // another finger joins
        int presses, clicks;
    } cases[] = {
        {"held half a second", 0.6f, 0, false, 1, 0},
        {"held long", 3.0f, 0, false, 1, 0},
        {"a quick tap", 0.3f, 0, false, 0, 1},
        {"held but slid away", 0.6f, 40, false, 0, 0},
        {"held with a second finger", 0.6f, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        ui::TouchPointer tp;
        tp.SetSlop(10);
        int presses = 0, clicks = 0;
        // Adds up the flags of every frame, so a long press that stayed set or came again during
        // the 3 second hold would make the count more than 1.
        auto frame = [&](float dt) {
            Input in;
            tp.Fill(in, dt);
            presses += in.longPress;
            clicks += in.mousePressed[0];
            if (in.longPress) {
                EXPECT_FLOAT_EQ(in.pointerX, 100 + c.slide) << c.what;
                EXPECT_FLOAT_EQ(in.pointerY, 200) << c.what;
            }
        };
        tp.Add(Kind::Start, 0, 100, 200);
        // Shows the pointer the finger with no time passing, so the hold is counted from the loop
        // below.
        frame(0);
        // The slide and the second finger come before any time has run, so they have ruled out the
        // long press by the time it would be due.
        if (c.slide > 0) tp.Add(Kind::Move, 0, 100 + c.slide, 200);
        if (c.second) tp.Add(Kind::Start, 1, 300, 200);
        for (float t = 0; t < c.seconds; t += 0.05f) frame(0.05f);
        tp.Add(Kind::End, 0, 100 + c.slide, 200);
        frame(0.05f);
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

// Polls a quarter second apart: the first one to see the finger says nothing of how long it was down.
TEST(TouchPointer, AQuickTapOverSlowFramesStaysATap) {
    ui::TouchPointer tp;
    tp.SetSlop(10);
    int presses = 0, clicks = 0;
    auto frame = [&] {
        Input in;
        // The finger is seen on the first frame, and the quarter second reported there went by
        // before that poll. If it counted, the second frame would already make half a second of
        // holding, and this tap would turn into a long press.
        tp.Fill(in, 0.25f);
        presses += in.longPress;
        clicks += in.mousePressed[0];
    };
    tp.Add(Kind::Start, 0, 100, 200);
    frame();
    frame();
    tp.Add(Kind::End, 0, 100, 200);
    frame();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(clicks, 1);
}

// One Input is kept through the whole test, as a game loop would keep it. The touches are emptied
// before each Fill, while the mouse fields carry over, which is what lets the last part see
// whether Fill wrote to them.
TEST(TouchPointer, FingersCarryTheirPhasesFrameByFrameThenLeaveTheMouseAlone) {
    ui::TouchPointer tp;
    Input in;
    auto frame = [&] {
        in.touches.clear();
        return tp.Fill(in);
    };
    tp.Add(Kind::Start, 4, 10, 10);
    ASSERT_TRUE(frame());
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].finger, 4);
    EXPECT_EQ(in.touches[0].phase, Touch::Began);
    EXPECT_FLOAT_EQ(in.pointerX, 10);

    tp.Add(Kind::Move, 4, 50, 20);
    ASSERT_TRUE(frame());
    EXPECT_EQ(in.touches[0].phase, Touch::Moved);
    EXPECT_FLOAT_EQ(in.pointerX, 50);
    EXPECT_FLOAT_EQ(in.pointerY, 20);
    // No event came since the last frame, so the finger that read Moved now reads Stationary.
    ASSERT_TRUE(frame());
    EXPECT_EQ(in.touches[0].phase, Touch::Stationary);

    tp.Add(Kind::Start, 5, 200, 20);
    ASSERT_TRUE(frame());
    ASSERT_EQ(in.touches.size(), 2u);
    EXPECT_EQ(in.touches[1].phase, Touch::Began);
    EXPECT_FLOAT_EQ(in.pointerX, 50) << "the pointer stays on the first finger";

    // Fingers that leave are still listed for this one frame, with their closing phases, and Fill
    // still returns true, although AnyDown is already false.
    tp.Add(Kind::End, 4, 50, 20);
    tp.Add(Kind::Cancel, 5, 200, 20);
    ASSERT_TRUE(frame());
    EXPECT_EQ(in.touches[0].phase, Touch::Ended);
    EXPECT_EQ(in.touches[1].phase, Touch::Cancelled);
    EXPECT_FALSE(tp.AnyDown());

    // No finger left: the mouse's input of the frame is its own.
    in.mouseDown[0] = in.mousePressed[0] = true;
    in.pointerX = 999;
    // With no finger to report, Fill returns false and writes nothing to the mouse; 999 is a place
    // no finger has been.
    EXPECT_FALSE(frame());
    EXPECT_TRUE(in.mouseDown[0]);
    EXPECT_TRUE(in.mousePressed[0]);
    EXPECT_FLOAT_EQ(in.pointerX, 999);
}

// The mouse fields are set beforehand, a release of button 2 among them, to show that a finger
// clears the state of all three buttons and not just the left one.
TEST(TouchPointer, AFingerOnTheGlassHoldsTheMouseButtonsUp) {
    ui::TouchPointer tp;
    Input in;
    in.mouseDown[0] = in.mousePressed[0] = in.mouseReleased[2] = true;
    tp.Add(Kind::Start, 0, 5, 5);
    ASSERT_TRUE(tp.Fill(in));
    for (int b = 0; b < 3; ++b) {
        EXPECT_FALSE(in.mouseDown[b]) << b;
        EXPECT_FALSE(in.mousePressed[b]) << b;
        EXPECT_FALSE(in.mouseReleased[b]) << b;
    }
}

// A start at NaN makes no finger at all. An end at infinity still lifts its finger, and the last
// good place, 5, 5, is used, since ignoring the whole event would leave the finger down for ever.
TEST(TouchPointer, BadCoordinatesAreDropped) {
    ui::TouchPointer tp;
    tp.Add(Kind::Start, 0, std::nanf(""), 5);
    Input in;
    EXPECT_FALSE(tp.Fill(in));
    tp.Add(Kind::Start, 0, 5, 5);
    tp.Add(Kind::End, 0, 5, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(tp.Fill(in));
    EXPECT_TRUE(in.mousePressed[0]) << "the lift's bad position is ignored, the tap stands";
}

TEST_F(PhoneBattle, ATapOnAUnitsHexSelectsItAndADragFromThereOnlyPans) {
    float x = 0, y = 0;
    const int u = UnitToTap(x, y);
    ASSERT_GE(u, 0) << "a side-1 unit on open map";

    const Vec3 before = CameraAt();
    // The finger moves 200 to the left in two steps, so the press on the unit's hex has become a
    // drag before the lift.
    Touch(Kind::Start, x, y);
    Touch(Kind::Move, x - 100, y);
    Touch(Kind::Move, x - 200, y);
    Touch(Kind::End, x - 200, y);
    EXPECT_NE(GM::GameStats.HotUnit, u) << "a drag is not a press";
    EXPECT_GT(CameraAt().x, before.x) << "dragging left moves the camera east";

    // The drag moved the camera, so the old screen place no longer fits and a unit to tap has to
    // be looked up again.
    const int v = UnitToTap(x, y);
    ASSERT_GE(v, 0);
    Tap(x, y);
    EXPECT_EQ(GM::GameStats.HotUnit, v);
}

TEST_F(PhoneBattle, ATapOnAButtonClicksIt) {
    Frame();
    const ui::Widget* settings = nullptr;
    for (const ui::Widget& w : widgets.Widgets())
        if (w.obj->name == "Btn_Settings") settings = &w;
    ASSERT_NE(settings, nullptr);
    const float x = settings->rect.x + settings->rect.w / 2, y = settings->rect.y + settings->rect.h / 2;
    Touch(Kind::Start, x, y);
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE") << "nothing happens until the finger lifts";
    Touch(Kind::End, x, y);
    EXPECT_EQ(GM::GameStats.Status, "PAUSED");
}

// The events go straight into the fingers so that both move within one frame. The gap grows from
// 200 (540 to 740) to 300 (490 to 790), and those 100 pixels take 10 degrees off the field of
// view.
TEST_F(PhoneBattle, TwoFingersPinchTheMapWithoutPressingAHex) {
    const float fov = host.Find("Main Camera")->camera->fov;
    const int hot = GM::GameStats.HotUnit;
    fingers.Add(Kind::Start, 0, 540, 400);
    fingers.Add(Kind::Start, 1, 740, 400);
    Frame();
    fingers.Add(Kind::Move, 0, 490, 400);
    fingers.Add(Kind::Move, 1, 790, 400);
    Frame();
    fingers.Add(Kind::End, 0, 490, 400);
    fingers.Add(Kind::End, 1, 790, 400);
    Frame();
    EXPECT_NEAR(host.Find("Main Camera")->camera->fov, fov - 10, 1e-3f) << "100 pixels wider: 10 degrees in";
    EXPECT_EQ(GM::GameStats.HotUnit, hot);
}

// With fingerPointer off, a held button drags the map: press at 640, move to 320 with the button
// down, then let go. The 320 pixels to the left move the camera 5 along x.
TEST_F(PhoneBattle, AMouseOnTheSameTouchScreenStillDragsAsAMouse) {
    Input& in = host.GetInput();
    in.fingerPointer = false;
    const Vec3 before = CameraAt();
    auto mouse = [&](float x, bool down, bool pressed) {
        in.pointerX = x;
        in.pointerY = 400;
        in.mouseDown[0] = down;
        in.mousePressed[0] = pressed;
        widgets.Update(host.GetScene(), in);
        host.Frame(1.0f / 60);
    };
    mouse(640, true, true);
    mouse(320, true, false);
    mouse(320, false, false);
    EXPECT_NEAR(CameraAt().x, before.x + 5, 1e-3f);
}

}  // namespace
}  // namespace tf
