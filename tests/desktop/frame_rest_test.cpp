#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "../support/mouse.h"
#include "../support/started_battle.h"
#include "interface/hex_pointer.h"
#include "platform/frame_pacing.h"
#include "platform/key_codes.h"
#include "platform/session/frame_rest.h"
#include "platform/session/keep_awake.h"
#include "platform/session/picture_digest.h"

namespace tf::desktop {
namespace {

// The session's frame loop without the window: real time goes by a display frame at a time, or
// by the whole rest the loop chose when it chose one; each frame runs the interface and the game
// and says whether its picture would be drawn.
struct RestingLoop {
    test::StartedBattle battle{11};
    ui::WidgetLayer widgets;
    ui::HexPointer hexes;
    FrameRest rest;
    float lastX = 0, lastY = 0;
    double now = 0, rested = 0;
    static constexpr double kDisplayFrame = 1.0 / 60;

    Host& host() { return battle.host; }

    // One frame with `in` as the player's input; whether it was drawn.
    bool Frame(const Input& in) {
        const double step = rested > 0 ? rested : kDisplayFrame;
        now += step;
        const float dt = float(FrameRest::FrameSeconds(step, rested));
        Input& live = host().GetInput();
        const std::vector<int> held = live.keysDown;
        live = in;
        if (in.keysDown.empty()) live.keysDown = held;
        widgets.Update(host().GetScene(), live, dt);
        hexes.Update(host().Game(), host().GetScene(), live);
        host().Frame(dt);
        const bool active = PlayerActive(in, lastX, lastY);
        const bool drawn = rest.Draw(PictureDigest(host().GetScene(), widgets, 0), active);
        rested = rest.RestSeconds(DueIn(host().GetClock(), widgets.Tip()));
        return drawn;
    }
    // Still frames until `seconds` of real time have passed; the frames drawn meanwhile.
    int Still(double seconds, const Input& in) {
        const double end = now + seconds;
        int drawn = 0;
        while (now < end) drawn += Frame(in);
        return drawn;
    }
    // Frames until the picture has held and the loop rests; false if it never does.
    bool Settle(const Input& in) {
        for (int i = 0; i < 60 * 60 && rested == 0; ++i) Frame(in);
        return rested > 0;
    }
};

Input PointerAt(float x, float y) {
    Input in;
    test::PutMouse(in, x, y, false, false, false);
    return in;
}

TEST(FrameRest, ABattleAtRestDrawsNothingUntilThePlayerMoves) {
    RestingLoop loop;
    const Input still = PointerAt(5, 700);
    ASSERT_TRUE(loop.Settle(still)) << "the battle never came to rest";
    const int wakes = loop.rest.Drawn() + loop.rest.Skipped();
    EXPECT_EQ(loop.Still(30, still), 0) << "a resting battle drew frames";
    EXPECT_LT(loop.rest.Drawn() + loop.rest.Skipped() - wakes, 30 * 60 / 4) << "the loop woke at the display's rate";

    // The pointer moving over the map lights the hex under it: the very next frame is drawn.
    EXPECT_TRUE(loop.Frame(PointerAt(640, 360)));
    EXPECT_EQ(loop.rested, 0) << "the loop goes on at the display's rate once the player moves";
    ASSERT_TRUE(loop.Settle(PointerAt(640, 360)));

    // A held arrow key pans the map: drawn at once and every frame it is held.
    Input pan = PointerAt(640, 360);
    pan.keysPressed = {keys::Right};
    pan.keysDown = {keys::Right};
    EXPECT_TRUE(loop.Frame(pan));
    pan.keysPressed.clear();
    int drawn = 0;
    for (int i = 0; i < 10; ++i) drawn += loop.Frame(pan);
    EXPECT_EQ(drawn, 10);
}

TEST(FrameRest, ARoutinesWaitEndsOnTimeWithNoInput) {
    RestingLoop loop;
    const Input still = PointerAt(5, 700);
    ASSERT_TRUE(loop.Settle(still));
    SceneObject* cam = loop.host().GetScene().Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    const double begun = loop.now;
    double moved = -1;
    Clock& clock = loop.host().GetClock();
    clock.Invoke([cam] { cam->position.y += 1; }, 1.5f);
    clock.Invoke([&] { moved = loop.now; }, 1.5f);
    int drawn = 0;
    while (loop.now - begun < 3) drawn += loop.Frame(still);
    ASSERT_GE(moved, 0) << "the wait never ended";
    EXPECT_NEAR(moved - begun, 1.5, RestingLoop::kDisplayFrame + 1e-6);
    EXPECT_EQ(drawn, 1) << "the change the wait made is drawn, once";
}

TEST(FrameRest, APointerRestingOnAButtonGetsItsTooltipOnTime) {
    RestingLoop loop;
    ASSERT_TRUE(loop.Settle(PointerAt(5, 700)));
    SceneObject* next = loop.host().Find("Btn_NextUnit");
    ASSERT_NE(next, nullptr);
    ui::Rect at;
    for (const ui::Widget& w : loop.widgets.Widgets())
        if (w.obj == next) at = w.rect;
    ASSERT_GT(at.w, 0) << "Next Unit is not on the screen";
    const Input over = PointerAt(at.x + at.w / 2, at.y + at.h / 2);
    const double arrived = loop.now;
    EXPECT_TRUE(loop.Frame(over)) << "the button lights up under the pointer";
    while (!loop.widgets.Tip().Text() && loop.now - arrived < 2) loop.Frame(over);
    ASSERT_NE(loop.widgets.Tip().Text(), nullptr);
    EXPECT_NEAR(loop.now - arrived, ui::Tooltip::kRestSeconds, 2 * RestingLoop::kDisplayFrame);
}

TEST(FrameRest, ARestCountsInFullAndAStallOnlySoFar) {
    struct Case {
        double elapsed, rested, counts;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.016, 0, 0.016},    // a display frame
        {5, 0, 0.1},          // a stall: a dragged window, a tab in the background
        {1.5, 1.5, 1.5},      // a rest the loop chose, slept in full
        {0.4, 1.5, 0.4},      // woken early by the player
        {9, 1.5, 1.6},        // a rest overslept: the rest and a stall's worth
        {-1, 0, 0},           // a clock that ran back
        {0.016, inf, 0.016},  // no rest worth the name
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FrameRest::FrameSeconds(c.elapsed, c.rested), c.counts) << c.elapsed << " " << c.rested;
}

TEST(FrameRest, ThePictureChangesWithWhatIsDrawnAndNotWithWhatIsHidden) {
    test::StartedBattle battle(11);
    Host& host = battle.host;
    ui::WidgetLayer widgets;
    Input in = PointerAt(5, 700);
    widgets.Update(host.GetScene(), in, 0);
    Scene& scene = host.GetScene();
    SceneObject* next = host.Find("Btn_NextUnit");
    SceneObject* cam = scene.Find("Main Camera");
    ASSERT_TRUE(next && next->button && cam);
    SceneObject& hidden = *scene.Create("hidden").get();
    hidden.SetActive(false);
    SceneObject& under = *scene.Create("under", &hidden).get();
    under.text = std::make_unique<TextElement>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool shows;
    };
    const Case cases[] = {
        {"the camera moves", [&] { cam->position.x += 0.5f; }, true},
        {"a button's label", [&] { next->button->label += "!"; }, true},
        {"a button closes", [&] { next->button->interactable = !next->button->interactable; }, true},
        {"a text under a hidden object", [&] { under.text->text = "now"; }, false},
        {"a hidden object's place", [&] { hidden.position.x += 3; }, false},
        {"the hidden object shows", [&] { hidden.SetActive(true); }, true},
        {"its text then", [&] { under.text->text = "later"; }, true},
    };
    for (const Case& c : cases) {
        const uint64_t before = PictureDigest(scene, widgets, 0);
        c.change();
        EXPECT_EQ(PictureDigest(scene, widgets, 0) != before, c.shows) << c.what;
    }
    EXPECT_NE(PictureDigest(scene, widgets, 1), PictureDigest(scene, widgets, 0)) << "the renderer's size or quality";
}

// The screen stays awake exactly while the computer plays its pulses.
TEST(KeepAwake, WhileTheComputerPlaysAndNotWhileThePlayerThinks) {
    test::StartedBattle battle(11);
    Host& host = battle.host;
    ASSERT_EQ(GameManagerCS::GameStats.HotSide, 1);
    EXPECT_FALSE(KeepScreenAwake()) << "the player's pulse";
    host.IO().askEndTurn = false;
    SceneObject* end = host.Find("Btn_EndTurn");
    ASSERT_TRUE(end && end->button && end->button->onClick);
    end->button->onClick();
    bool awake = false;
    for (int i = 0; i < 60 * 120 && !awake; ++i) {
        host.Frame(1.0f / 60);
        awake = KeepScreenAwake();
    }
    EXPECT_TRUE(awake) << "the computer's pulses never kept the screen awake";
    for (int i = 0; i < 60 * 600 && GameManagerCS::GameStats.HotSide != 1; ++i) host.Frame(1.0f / 60);
    host.Advance(1);
    ASSERT_EQ(GameManagerCS::GameStats.HotSide, 1) << "the computer's turn never ended";
    EXPECT_FALSE(KeepScreenAwake()) << "back to the player";
}

}  // namespace
}  // namespace tf::desktop
