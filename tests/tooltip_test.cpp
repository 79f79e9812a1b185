/*
 * Checks the tooltip from the pointer's rest to the box's placement: half a second on a button
 * brings up its text, while movement, a press, a touch, an open list or a hidden owner holds it
 * back or takes it away. The fixture builds a small scene and runs frames through a widget layer,
 * which keeps the wait between calls. The plain tests at the end check the text without its keys,
 * the place of the box beside the pointer or a control, and its size limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/widgets.h"

namespace tf::ui {
namespace {

// A 1920 x 1080 screen (scale 1): two buttons with tooltips side by side on a panel without one.
struct Tooltips : ::testing::Test {
    Scene scene;
    Input input;
    WidgetLayer layer;
    SceneRef panel, attack, rally;
    static constexpr float kFrame = 0.125f;  // exact in binary, so rest times add up exactly

    void SetUp() override {
        input.screenW = 1920;
        input.screenH = 1080;
        panel = Make("Panel", nullptr, {0, 0, 800, 200, 0});
        panel->image = std::make_unique<Image>();
        attack = MakeButton("Attack", {20, 20, 200, 50, 0}, "Attack [A] - 1 pt");
        rally = MakeButton("Rally", {240, 20, 200, 50, 0}, "Rally [R]");
    }
    SceneRef Make(const std::string& name, SceneObject* parent, Layout at) {
        SceneRef o = scene.Create(name, parent);
        o->layout = std::make_unique<Layout>(at);
        return o;
    }
    SceneRef MakeButton(const std::string& name, Layout at, const std::string& tip) {
        // The buttons are children of the panel, so hiding the panel takes them with it.
        SceneRef b = Make(name, panel.get(), at);
        b->button = std::make_unique<Button>();
        b->button->tooltip = tip;
        return b;
    }
    // `frames` frames of the pointer at (x, y); a press in the first of them when asked.
    void Rest(float x, float y, int frames, bool press = false) {
        for (int i = 0; i < frames; ++i) {
            input.pointerX = x;
            input.pointerY = y;
            input.mousePressed[0] = press && i == 0;
            layer.Update(scene, input, kFrame);
            // Clearing after Update, not before, lets an input that a test sets ahead of the call
            // reach the first frame.
            input.ClearFrame();
        }
    }
    std::string Shown() const {
        // Null and an empty text both come out as "" here, so a test that must tell them apart
        // asks Text() itself.
        const std::string* t = layer.Tip().Text();
        return t ? *t : "";
    }
};

TEST_F(Tooltips, ShowAfterHalfASecondOfRestAndNotBefore) {
    // 3 x 0.125 = 0.375 s is short of the wait; the fourth frame brings it to exactly 0.5 s, which
    // is enough.
    Rest(100, 40, 3);
    EXPECT_EQ(Shown(), "");
    Rest(100, 40, 1);
    EXPECT_EQ(Shown(), "Attack [A] - 1 pt");
    EXPECT_FLOAT_EQ(layer.Tip().AnchorX(), 100);
    EXPECT_FLOAT_EQ(layer.Tip().AnchorY(), 40);
    // The text is read afresh each frame.
    attack->button->tooltip = "Attack [A] - 2 pts";
    // No frame has run since the change, so the text comes from the button and not from a copy
    // made when the tooltip appeared.
    EXPECT_EQ(Shown(), "Attack [A] - 2 pts");
}

TEST_F(Tooltips, MovingRestartsTheWaitButAHandsTremorDoesNot) {
    Rest(100, 40, 3);
    // The shift of 3 by 2 pixels leaves the 0.375 s standing, and this frame completes the half
    // second.
    Rest(103, 42, 1);  // within the still distance
    EXPECT_EQ(Shown(), "Attack [A] - 1 pt");

    // A new layer forgets the tooltip and the time gathered above.
    layer = WidgetLayer();
    Rest(100, 40, 3);
    Rest(150, 40, 1);  // same button, but the pointer travelled
    EXPECT_EQ(Shown(), "");
    // The frame of the move counts for nothing: the 3 frames after it give 0.375 s, and one more
    // shows the text.
    Rest(150, 40, 3);
    EXPECT_EQ(Shown(), "");
    Rest(150, 40, 1);
    EXPECT_EQ(Shown(), "Attack [A] - 1 pt");
}

TEST_F(Tooltips, LeavingHidesAndTheNextButtonWaitsAnew) {
    Rest(100, 40, 4);
    Rest(300, 40, 1);
    EXPECT_EQ(Shown(), "");
    // Unlike a move within one button, the frame that enters a new button counts, so 1 + 3 frames
    // are enough.
    Rest(300, 40, 3);
    EXPECT_EQ(Shown(), "Rally [R]");
    Rest(1500, 900, 1);  // off every element
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(layer.Tip().Text(), nullptr);
}

TEST_F(Tooltips, APressHidesItUntilThePointerLeavesTheButton) {
    Rest(100, 40, 4);
    // Eight frames are a full second, twice the wait, so it is the press that holds the text back.
    Rest(100, 40, 8, true);
    EXPECT_EQ(Shown(), "");
    Rest(600, 150, 1);  // onto the panel, then back
    Rest(100, 40, 4);
    EXPECT_EQ(Shown(), "Attack [A] - 1 pt");
}

TEST_F(Tooltips, NothingShowsForElementsWithoutTextOrOnceHidden) {
    Rest(600, 150, 8);  // the panel has no tooltip
    EXPECT_EQ(Shown(), "");
    // An empty text counts as no tooltip, however long the rest.
    rally->button->tooltip.clear();
    Rest(300, 40, 8);
    EXPECT_EQ(Shown(), "");
    Rest(100, 40, 4);
    ASSERT_EQ(Shown(), "Attack [A] - 1 pt");
    // No Update follows, so Text has to look at the state of the owner and its parent when it is
    // asked.
    panel->SetActive(false);  // before the next frame comes round
    EXPECT_EQ(Shown(), "");
    scene.Destroy(attack);
    EXPECT_EQ(layer.Tip().Text(), nullptr);
}

TEST_F(Tooltips, ATouchOrAnOpenListShowsNone) {
    input.touches.push_back(Touch{});
    // Rest is not used here: these frames keep the same input, touch included, with no ClearFrame
    // between them.
    for (int i = 0; i < 8; ++i) {
        input.pointerX = 100;
        input.pointerY = 40;
        layer.Update(scene, input, kFrame);
    }
    EXPECT_EQ(Shown(), "");

    input.touches.clear();
    layer = WidgetLayer();
    SceneRef pick = Make("Pick", panel.get(), {20, 100, 300, 40, 0});
    pick->dropdown = std::make_unique<Dropdown>();
    pick->dropdown->options = {"Low", "High"};
    Rest(100, 120, 1, true);
    // Rest writes the press but not the release, so the release is put in beforehand. The press
    // and release on the dropdown open its list.
    input.mouseReleased[0] = true;
    Rest(100, 120, 1);
    ASSERT_EQ(layer.OpenDropdown(), pick.get());
    Rest(100, 40, 8);  // over the attack button, but the list has the pointer
    EXPECT_EQ(Shown(), "");
}

// A finger's tap pins a tooltip, which names no key: a touch screen has none. A mouse's rest on
// the same button names it.
TEST_F(Tooltips, APinnedTooltipNamesNoKeys) {
    layer.Update(scene, input, kFrame);
    Tooltip tip;
    // Pin needs no rest: the text is there at once, on a tooltip separate from the layer's own.
    tip.Pin(*attack, 100, 40);
    ASSERT_NE(tip.Text(), nullptr);
    EXPECT_EQ(*tip.Text(), "Attack - 1 pt");
    attack->button->tooltip = "Attack [A] - 2 pts\nNot now: out of ammo";
    EXPECT_EQ(*tip.Text(), "Attack - 2 pts\nNot now: out of ammo") << "read afresh";
    Rest(100, 40, 5);
    EXPECT_EQ(Shown(), "Attack [A] - 2 pts\nNot now: out of ammo");
}

TEST(TooltipText, WithoutKeysDropsOnlyTheKeysInBrackets) {
    // The space before the bracket goes with it, so the colon joins "Next Unit" directly. A long
    // phrase in brackets and a bracket left open are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"Rally [R]", "Rally"},
        {"Next Unit [N or Tab]: skips units that have acted", "Next Unit: skips units that have acted"},
        {"Battle log [L]", "Battle log"},
        {"Volume [a note in brackets that is long]", "Volume [a note in brackets that is long]"},
        {"Unclosed [A", "Unclosed [A"},
        {"No keys at all", "No keys at all"},
        {"", ""},
    };
    for (const auto& [tip, want] : cases) EXPECT_EQ(WithoutKeys(tip), want) << tip;
}

TEST(TooltipPlacement, BesideThePointerAndAlwaysInsideTheScreen) {
    struct Case {
        const char* what;
        float px, py, w, h;
        Rect want;
    };
    // Screen 1920 x 1080 at scale 1: 16 x 26 clear of the pointer, 6 from the edges.
    const Case cases[] = {
        {"below and right", 500, 300, 200, 40, {516, 326, 200, 40}},
        {"right edge: left of the pointer", 1850, 300, 200, 40, {1644, 326, 200, 40}},
        {"bottom edge: above the pointer", 500, 1060, 200, 40, {516, 1014, 200, 40}},
        {"bottom-right corner", 1915, 1075, 200, 40, {1709, 1029, 200, 40}},
        {"top-left corner", 0, 0, 200, 40, {16, 26, 200, 40}},
        {"wider than the screen", 900, 300, 2400, 40, {6, 326, 2400, 40}},
        {"pointer off the screen", -50, 5000, 200, 40, {6, 1034, 200, 40}},
    };
    // At the right edge 1850 + 16 + 200 passes 1914, so the box flips to 1850 - 6 - 200 = 1644. A
    // flip that still falls outside is pulled in: for the pointer at 5000, y becomes 1080 - 6 - 40
    // = 1034.
    for (const Case& c : cases) {
        const Rect r = PlaceTooltip(c.px, c.py, c.w, c.h, 1920, 1080, 1);
        EXPECT_FLOAT_EQ(r.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.want.y) << c.what;
        EXPECT_FLOAT_EQ(r.w, c.w) << c.what;
    }
    // Smaller screens scale the gaps with everything else.
    const Rect half = PlaceTooltip(100, 100, 100, 20, 960, 540, 0.5f);
    // The gaps are halved: 100 + 8 across and 100 + 13 down.
    EXPECT_FLOAT_EQ(half.x, 108);
    EXPECT_FLOAT_EQ(half.y, 113);
}

TEST(TooltipPlacement, BesideItsControlAndOffTheNeighbours) {
    struct Case {
        const char* what;
        Rect owner;
        float px, py;
        std::vector<Rect> others;
        Rect want;
    };
    // Screen 1920 x 1080 at scale 1, a tooltip of 300 x 60, 6 from the control.
    const Case cases[] = {
        {"in a bottom row: above it, under the pointer",
         {800, 1000, 100, 60}, 850, 1030, {{690, 1000, 100, 60}, {910, 1000, 100, 60}}, {700, 934, 300, 60}},
        {"in a column at the right edge: to its left",
         {1800, 500, 110, 70}, 1855, 535, {{1800, 424, 110, 70}, {1800, 576, 110, 70}}, {1494, 505, 300, 60}},
        {"at the top edge: below it", {800, 6, 100, 60}, 850, 30, {}, {700, 72, 300, 60}},
        {"near the right edge: pulled inside the screen", {1850, 500, 60, 60}, 1880, 530, {}, {1614, 434, 300, 60}},
        {"in a column two wide: beside the whole column, the shortest step",
         {1700, 500, 100, 70}, 1750, 535,
         {{1594, 348, 100, 70}, {1700, 348, 100, 70}, {1594, 424, 100, 70}, {1700, 424, 100, 70}, {1594, 500, 100, 70},
          {1806, 500, 100, 70}, {1594, 576, 100, 70}, {1700, 576, 100, 70}, {1594, 652, 100, 70}, {1700, 652, 100, 70}},
         {1288, 505, 300, 60}},
    };
    // Above the control, centred on the pointer, gives 850 - 150 = 700 and 1000 - 6 - 60 = 934. In
    // the right-hand column that place would cover the neighbour at 424, so the box goes left:
    // 1800 - 6 - 300 = 1494. In the last case the left is taken too, so it clears the whole
    // column: 1594 - 6 - 300 = 1288.
    for (const Case& c : cases) {
        const Rect r = PlaceTooltipBeside(c.owner, c.px, c.py, 300, 60, c.others, 1920, 1080, 1);
        EXPECT_FLOAT_EQ(r.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.want.y) << c.what;
        EXPECT_FLOAT_EQ(r.w, 300) << c.what;
    }
}

TEST(TooltipPlacement, TextStaysReadableAndPanelsFitNarrowScreens) {
    EXPECT_FLOAT_EQ(TooltipTextPixels(1), 21);
    EXPECT_FLOAT_EQ(TooltipTextPixels(2), 42);
    // 21 x 0.2 = 4.2 falls below the floor of 15 pixels.
    EXPECT_FLOAT_EQ(TooltipTextPixels(0.2f), 15);  // a phone-sized window
    EXPECT_FLOAT_EQ(TooltipMaxWidth(1, 1920), 560);
    // 400 - 2 x 6 = 388 is less than 560, so the screen sets the limit.
    EXPECT_FLOAT_EQ(TooltipMaxWidth(1, 400), 388);  // both edges' margins left free
}

}  // namespace
}  // namespace tf::ui
