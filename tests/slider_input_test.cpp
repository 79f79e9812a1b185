#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui/widgets.h"
#include "support/mouse.h"

namespace tf::ui {
namespace {

// A 1920 x 1080 screen (scale 1): a slider 1000 pixels long from x = 100, a button under it.
struct Sliders : ::testing::Test {
    Scene scene;
    Input input;
    WidgetLayer layer;
    SceneRef slider, button;
    std::vector<float> changes;
    int done = 0;

    void SetUp() override {
        input.screenW = 1920;
        input.screenH = 1080;
        slider = scene.Create("Volume");
        slider->layout = std::make_unique<Layout>(Layout{100, 100, 1000, 60, 0});
        slider->slider = std::make_unique<Slider>();
        slider->slider->value = 0.5f;
        slider->slider->onChange = [this](float v) { changes.push_back(v); };
        slider->slider->onDone = [this] { ++done; };
        button = scene.Create("Other");
        button->layout = std::make_unique<Layout>(Layout{100, 300, 200, 60, 0});
        button->button = std::make_unique<Button>();
    }
    float Value() const { return slider->slider->value; }
    void Frame() {
        layer.Update(scene, input, 1.0f / 60);
        input.ClearFrame();
    }
    void Mouse(float x, float y, bool press, bool down, bool release) {
        test::PutMouse(input, x, y, press, down, release);
        Frame();
    }
    void Finger(Touch::Phase phase, float x, float y) {
        input.touches = {Touch{7, x, y, phase}};
        input.pointerX = x;
        input.pointerY = y;
        Frame();
        input.touches.clear();
    }
    void Key(int key) {
        input.keysPressed = {key};
        input.keysDown = {key};
        Frame();
        input.keysDown.clear();
    }
};

TEST_F(Sliders, AMouseDragFollowsThePointerAndEndsOnceWhenLetGo) {
    Mouse(350, 130, true, true, false);
    EXPECT_FLOAT_EQ(Value(), 0.25f);
    EXPECT_EQ(layer.HeldSlider(), slider.get());
    // Off the slider and past its end the drag goes on, up to the end.
    Mouse(900, 500, false, true, false);
    EXPECT_FLOAT_EQ(Value(), 0.8f);
    Mouse(1800, 500, false, true, false);
    EXPECT_FLOAT_EQ(Value(), 1.0f);
    EXPECT_EQ(done, 0);
    Mouse(1800, 500, false, false, true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer.HeldSlider(), nullptr);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.8f, 1.0f}));
    // Moving the pointer afterwards changes nothing.
    Mouse(100, 130, false, false, false);
    EXPECT_FLOAT_EQ(Value(), 1.0f);
}

TEST_F(Sliders, AClickSetsTheValueWhereItLands) {
    Mouse(200, 130, true, false, true);
    EXPECT_FLOAT_EQ(Value(), 0.1f);
    EXPECT_EQ(done, 1);
    // A click at the value it has already is no change.
    Mouse(200, 130, true, false, true);
    EXPECT_EQ(done, 1);
}

TEST_F(Sliders, AFingerDragsItAndTheTapThatEndsItIsNoSecondChange) {
    Finger(Touch::Began, 300, 130);
    EXPECT_FLOAT_EQ(Value(), 0.2f);
    Finger(Touch::Moved, 700, 140);
    EXPECT_FLOAT_EQ(Value(), 0.6f);
    EXPECT_EQ(done, 0);
    // The lift comes with the touch layer's click at the same place.
    input.mousePressed[0] = input.mouseReleased[0] = true;
    Finger(Touch::Ended, 700, 140);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(changes.size(), 2u);
    // A finger that lands elsewhere does not move it.
    Finger(Touch::Began, 150, 320);
    Finger(Touch::Moved, 900, 130);
    Finger(Touch::Ended, 900, 130);
    EXPECT_FLOAT_EQ(Value(), 0.6f);
}

TEST_F(Sliders, TheKeysStepTheSliderPressedOrUnderThePointerAndKeepTheMapStill) {
    const struct {
        int key;
        float value;
    } steps[] = {{keys::Right, 0.6f}, {keys::Up, 0.7f}, {keys::Left, 0.6f}, {keys::Down, 0.5f},
                 {keys::End, 1.0f},   {keys::Right, 1.0f}, {keys::Home, 0.0f}, {keys::Left, 0.0f}};
    input.pointerX = 600;
    input.pointerY = 130;  // resting over it, never pressed
    int wanted = 0;
    for (const auto& s : steps) {
        const float before = Value();
        input.keysPressed = {s.key};
        input.keysDown = {s.key};
        layer.Update(scene, input, 1.0f / 60);
        EXPECT_TRUE(input.keysTaken) << s.key;
        input.ClearFrame();
        input.keysDown.clear();
        EXPECT_FLOAT_EQ(Value(), s.value) << s.key;
        wanted += before != s.value;
    }
    EXPECT_EQ(done, wanted);
    // Pressed once, it keeps the keys with the pointer away; a press elsewhere lets them go.
    Mouse(600, 130, true, false, true);
    input.pointerX = 1500;
    input.pointerY = 900;
    Key(keys::Right);
    EXPECT_FLOAT_EQ(Value(), 0.6f);
    Mouse(150, 330, true, false, true);
    input.keysPressed = {keys::Right};
    layer.Update(scene, input, 1.0f / 60);
    EXPECT_FALSE(input.keysTaken);
    input.ClearFrame();
    EXPECT_FLOAT_EQ(Value(), 0.6f);
}

TEST_F(Sliders, AClosedOrHiddenSliderTakesNothing) {
    slider->slider->interactable = false;
    Mouse(900, 130, true, true, true);
    input.pointerX = 900;
    Key(keys::Right);
    EXPECT_FLOAT_EQ(Value(), 0.5f);
    slider->slider->interactable = true;
    // Hidden in the middle of a drag: the drag ends where it was.
    Mouse(900, 130, true, true, false);
    EXPECT_FLOAT_EQ(Value(), 0.8f);
    slider->SetActive(false);
    Mouse(300, 130, false, true, false);
    EXPECT_FLOAT_EQ(Value(), 0.8f);
    EXPECT_EQ(layer.HeldSlider(), nullptr);
    EXPECT_TRUE(changes == std::vector<float>{0.8f});
}

// A slider's words on one line where they fit, else the label above the whole value.
TEST(SliderText, TheValueIsNeverBrokenAcrossLines) {
    Slider s;
    s.label = "Ambience";
    const auto width = [](const std::string& t) { return 10.0f * float(t.size()); };  // ten pixels a letter
    struct Case {
        float value, room;
        const char* want;
    };
    const Case cases[] = {
        {1, 150, "Ambience: 100 %"},  // 15 letters
        {1, 149, "Ambience\n100 %"},
        {0.5f, 140, "Ambience: 50 %"},
        {0, 60, "Ambience\n0 %"},
        {1.7f, 200, "Ambience: 100 %"},  // clamped, as the track shows it
    };
    for (const Case& c : cases) {
        s.value = c.value;
        EXPECT_EQ(SliderText(s, c.room, width), c.want) << c.value << " in " << c.room;
    }
}

}  // namespace
}  // namespace tf::ui
