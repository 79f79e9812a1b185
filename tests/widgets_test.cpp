#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui/widgets.h"

namespace tf::ui {
namespace {

// A 1920 x 1080 screen (scale 1) with a panel holding a button, a disabled button, a text and a
// three-option drop-down.
struct Widgets : ::testing::Test {
    Scene scene;
    Input input;
    WidgetLayer layer;
    // These references turn false once their object is destroyed, which one test checks on the
    // start button.
    SceneRef panel, start, load, note, pick;
    int clicks = 0;
    std::vector<int> changes;

    void SetUp() override {
        input.screenW = 1920;
        input.screenH = 1080;
        // Child positions count from the panel's corner: Start at (20, 20) covers x 120 to 320 and
        // y 120 to 170 on the screen.
        panel = Make("Panel", nullptr, {100, 100, 800, 600, 0});
        panel->image = std::make_unique<Image>();
        start = Make("Start", panel.get(), {20, 20, 200, 50, 0});
        start->button = std::make_unique<Button>();
        start->button->onClick = [this] { ++clicks; };
        load = Make("Load", panel.get(), {240, 20, 200, 50, 0});
        load->button = std::make_unique<Button>();
        load->button->interactable = false;
        // Shares the counter with Start, so a click that got through to the disabled button would
        // be noticed.
        load->button->onClick = [this] { ++clicks; };
        note = Make("Note", nullptr, {1000, 900, 400, 40, 0});
        note->text = std::make_unique<TextElement>();
        note->text->text = "// a report line";
        pick = Make("Pick", panel.get(), {20, 100, 300, 40, 0});  // screen (120, 200)
        pick->dropdown = std::make_unique<Dropdown>();
        pick->dropdown->options = {"Light", "Normal", "Dense"};
        pick->dropdown->value = 1;
        pick->dropdown->onChange = [this](int v) { changes.push_back(v); };
    }
    SceneRef Make(const std::string& name, SceneObject* parent, Layout at) {
        SceneRef o = scene.Create(name, parent);
        o->layout = std::make_unique<Layout>(at);
        return o;
    }
    void Frame(float x, float y, bool press, bool release) {
        input.pointerX = x;
        input.pointerY = y;
        input.mousePressed[0] = press;
        input.mouseReleased[0] = release;
        if (press) input.mouseDown[0] = true;
        // Handled after the press, so a press and release in one frame leave the button up.
        if (release) input.mouseDown[0] = false;
        layer.Update(scene, input);
        // Clears the frame's input after the update, so a press is not seen twice; pointerOverUI
        // and keysTaken can still be read afterwards.
        input.ClearFrame();
    }
    void Click(float x, float y) {
        Frame(x, y, true, false);
        Frame(x, y, false, true);
    }
};

TEST_F(Widgets, ElementsAreCollectedParentsFirstAndOnlyWhenShown) {
    layer.Update(scene, input);
    std::vector<std::string> names;
    for (const Widget& w : layer.Widgets()) names.push_back(w.obj->name);
    // Pick comes before Note although it was created later, because a parent's children are listed
    // before the next root object.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Start", "Load", "Pick", "Note"}));
    panel->SetActive(false);
    layer.Update(scene, input);
    ASSERT_EQ(layer.Widgets().size(), 1u);
    EXPECT_EQ(layer.Widgets()[0].obj, note.get());
}

TEST_F(Widgets, AClickIsAPressAndAReleaseOnTheSameButton) {
    Click(200, 140);
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, released off it: no click.
    Frame(200, 140, true, false);
    EXPECT_EQ(layer.Pressed(), start.get());
    Frame(600, 400, false, true);
    EXPECT_EQ(clicks, 1);
    // Pressed elsewhere, released on the button: no click either.
    Frame(600, 400, true, false);
    Frame(200, 140, false, true);
    EXPECT_EQ(clicks, 1);
    // Press and release within one frame still count.
    Frame(200, 140, true, true);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ADisabledButtonCatchesThePointerButNeverClicks) {
    Click(400, 140);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(input.pointerOverUI);
    EXPECT_EQ(layer.Hovered(), load.get());
}

TEST_F(Widgets, PanelsAndButtonsCatchThePointerButTextsDoNot) {
    struct Case {
        float x, y;
        bool over;
        const char* hovered;
    };
    // The points lie on the button, on a bare part of the panel, on the note and on empty screen.
    // The note counts as nothing hovered.
    const Case cases[] = {
        {200, 140, true, "Start"}, {600, 500, true, "Panel"}, {1100, 910, false, ""}, {1500, 300, false, ""},
    };
    for (const Case& c : cases) {
        Frame(c.x, c.y, false, false);
        EXPECT_EQ(input.pointerOverUI, c.over) << c.x << ", " << c.y;
        EXPECT_EQ(layer.Hovered() ? layer.Hovered()->name : "", c.hovered);
    }
}

TEST_F(Widgets, AButtonThatDestroysItselfOnClickIsSafe) {
    // The handler destroys the object that owns it while it is still running, so the layer must
    // not touch the button once the call returns. The next frame finds the panel under the
    // pointer.
    start->button->onClick = [this] { scene.Destroy(start); };
    Click(200, 140);
    EXPECT_FALSE(start);
    Frame(200, 140, false, false);
    EXPECT_EQ(layer.Hovered(), panel.get());
}

TEST_F(Widgets, ADropdownOpensOnClickAndRaisesItsHandlerOnlyForANewValue) {
    Click(200, 220);
    ASSERT_EQ(layer.OpenDropdown(), pick.get());
    // Rows below the box, one box height each.
    const Rect row2 = layer.OptionRect(2);
    EXPECT_FLOAT_EQ(row2.x, 120);
    // The box spans y 200 to 240, so row 2 starts at 240 + 80 = 320.
    EXPECT_FLOAT_EQ(row2.y, 240 + 2 * 40);
    Click(200, row2.y + 5);
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    EXPECT_EQ(pick->dropdown->value, 2);
    EXPECT_EQ(changes, std::vector<int>{2});

    // Picking the value it already has closes the list quietly.
    Click(200, 220);
    Click(200, layer.OptionRect(2).y + 5);
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(Widgets, AnOpenListTakesEveryPressAndAPressOffItOnlyClosesIt) {
    EXPECT_FALSE(input.keysTaken);
    Click(200, 220);
    Frame(1500, 300, false, false);
    EXPECT_TRUE(input.pointerOverUI);  // even far from any panel
    EXPECT_TRUE(input.keysTaken);      // and the keyboard, so the map and the shortcuts stay still
    // The point lies outside the list, so this press closes it and goes no further; the button
    // below does not receive it.
    Click(200, 140);                   // over the start button
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(pick->dropdown->value, 1);
    Frame(1500, 300, false, false);
    EXPECT_FALSE(input.keysTaken);
}

TEST_F(Widgets, AListNearTheBottomOpensUpwards) {
    pick->layout->y = 1080 - 100 - 60;  // box at screen y 1020..1060
    Click(200, 1030);
    ASSERT_EQ(layer.OpenDropdown(), pick.get());
    // Three rows below the box would reach 1060 + 120 = 1180, past the screen's 1080. Above it
    // they run from 900 to 1020, still in order from the top.
    EXPECT_FLOAT_EQ(layer.OptionRect(0).y, 1020 - 3 * 40);
    EXPECT_FLOAT_EQ(layer.OptionRect(2).y + 40, 1020);
}

std::vector<std::string> Options(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("option " + std::to_string(i));
    return out;
}

// Where there is room for neither all rows below nor all above, the list takes the roomier side
// and as many whole rows as fit there, every shown row on the screen.
TEST_F(Widgets, AListWithoutRoomOpensOnTheRoomierSideAndShortens) {
    struct Case {
        const char* what;
        int options;
        float boxY;  // the box's top on the 1080 rows of the screen; it is 40 high
        bool below;
        int shown;
    };
    const Case cases[] = {
        {"all fit below", 7, 200, true, 7},
        {"all fit above only", 7, 900, false, 7},
        {"more room above", 30, 600, false, 15},
        {"more room below", 30, 300, true, 18},
    };
    for (const Case& c : cases) {
        pick->dropdown->options = Options(c.options);
        pick->layout->y = c.boxY - 100;
        Click(200, c.boxY + 10);
        ASSERT_EQ(layer.OpenDropdown(), pick.get()) << c.what;
        const OpenList& list = layer.List();
        EXPECT_EQ(list.Shown(), c.shown) << c.what;
        const Rect all = list.Frame();
        EXPECT_EQ(all.y >= c.boxY + 40, c.below) << c.what;
        EXPECT_TRUE(all.y >= 0 && all.y + all.h <= 1080) << c.what;
        Click(1900, 5);
        ASSERT_EQ(layer.OpenDropdown(), nullptr) << c.what;
    }
}

// A shortened list (15 rows of 30 above its box) brings every row into view by keys, the wheel,
// a mouse's drag and a finger's, and only a still press chooses.
TEST_F(Widgets, AShortenedListScrollsByKeysWheelAndDrag) {
    pick->dropdown->options = Options(30);
    pick->dropdown->value = 0;
    pick->layout->y = 500;  // box at screen y 600..640
    auto open = [&] {
        Click(200, 610);
        ASSERT_EQ(layer.OpenDropdown(), pick.get());
    };
    auto keys = [&](std::vector<int> k) {
        input.keysPressed = std::move(k);
        Frame(1900, 5, false, false);
    };
    open();
    const OpenList& list = layer.List();
    ASSERT_EQ(list.Shown(), 15);
    EXPECT_EQ(list.First(), 0);
    EXPECT_EQ(layer.HoveredOption(), 0) << "the current value is lit";
    keys({keys::End});
    EXPECT_EQ(layer.HoveredOption(), 29);
    EXPECT_EQ(list.First(), 15) << "the last row scrolled into view";
    keys({keys::PageUp});
    EXPECT_EQ(layer.HoveredOption(), 15);
    keys({keys::Up, keys::Up});
    EXPECT_EQ(layer.HoveredOption(), 13);
    EXPECT_EQ(list.First(), 13);
    keys({keys::Down, keys::PageDown, keys::Home, keys::Down});
    EXPECT_EQ(layer.HoveredOption(), 1);
    EXPECT_EQ(list.First(), 0);
    keys({keys::Escape});
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    EXPECT_TRUE(changes.empty()) << "Esc chooses nothing";

    open();
    keys({keys::End, keys::Up});
    keys({keys::Enter});
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    EXPECT_EQ(pick->dropdown->value, 28);

    pick->dropdown->value = 0;
    open();
    input.wheel = -3;  // three notches down
    Frame(200, 150, false, false);
    EXPECT_EQ(input.wheel, 0) << "the list took the wheel from the map";
    EXPECT_EQ(list.First(), 3);
    input.wheel = 1;
    Frame(200, 150, false, false);
    EXPECT_EQ(list.First(), 2);

    // A mouse's drag up by two rows, let go over a row, scrolls and picks nothing.
    const float y = list.Row(5).y + 20;
    Frame(200, y, true, false);
    Frame(200, y - 40, false, false);
    Frame(200, y - 80, false, false);
    EXPECT_EQ(list.First(), 4);
    Frame(200, y - 80, false, true);
    EXPECT_EQ(layer.OpenDropdown(), pick.get());
    EXPECT_EQ(pick->dropdown->value, 0);
    // A still click on a row now shown picks it.
    Click(200, list.Row(18).y + 20);
    EXPECT_EQ(pick->dropdown->value, 18);

    // A finger: down on the list, slid down a row, lifted without a tap, scrolls back a row.
    open();
    ASSERT_EQ(list.First(), 11) << "the value in the middle";
    const float fy = list.Row(13).y + 20;
    auto finger = [&](Touch::Phase ph, float at) {
        input.touches = {Touch{0, 200, at, ph}};
        Frame(200, at, false, false);
    };
    finger(Touch::Began, fy);
    finger(Touch::Moved, fy + 45);
    finger(Touch::Ended, fy + 45);
    EXPECT_EQ(list.First(), 10);
    EXPECT_EQ(layer.OpenDropdown(), pick.get());
}

TEST_F(Widgets, AListClosesWhenItsDropdownIsHiddenOrDisabled) {
    Click(200, 220);
    panel->SetActive(false);
    Frame(200, 260, false, false);
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    panel->SetActive(true);
    Click(200, 220);
    // Disabled while its list is open, so the press on row 0 must close the list without choosing
    // "Light".
    pick->dropdown->interactable = false;
    Click(200, 265);  // where row 0 was
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Widgets, ADisabledDropdownDoesNotOpen) {
    pick->dropdown->interactable = false;
    Click(200, 220);
    EXPECT_EQ(layer.OpenDropdown(), nullptr);
}

}  // namespace
}  // namespace tf::ui
