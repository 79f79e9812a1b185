#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/ui/screen_layout.h"

namespace tf::ui {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

TEST(ScreenLayout, ScaleFitsTheReferenceCanvasWithAFloor) {
    struct Case {
        int w, h;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f},       {3840, 2160, 2.0f},  {1280, 720, 2.0f / 3.0f},
        {2400, 1080, 1.0f},       {1920, 1600, 1.0f},  {800, 600, kMinScale},
        {0, 0, kMinScale},        {-5, 720, kMinScale},
        // Portrait: the 720 x 1280 narrow canvas fits across, or down on a squat screen.
        {1080, 1920, 1.5f},       {1170, 2532, 1.625f}, {390, 844, 390 / 720.0f},
        {600, 900, 900 / 1280.0f},
        // A tiny landscape window is narrow too; it and a very thin portrait one sit at the floor.
        {600, 400, kMinScale},    {300, 844, kMinScale},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(ScreenLayout, TheScreenClassFollowsTheRoomAcross) {
    struct Case {
        int w, h;
        ScreenClass c;
    };
    const Case cases[] = {
        {1920, 1080, ScreenClass::Wide},  {1280, 720, ScreenClass::Wide},    {3840, 2160, ScreenClass::Wide},
        {800, 600, ScreenClass::Medium},  {640, 480, ScreenClass::Medium},   {390, 844, ScreenClass::Narrow},
        {1170, 2532, ScreenClass::Narrow}, {1080, 1920, ScreenClass::Narrow}, {600, 900, ScreenClass::Narrow},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassOf(c.w, c.h), c.c) << c.w << "x" << c.h;
}

TEST(ScreenLayout, EachAnchorMeasuresInwardsFromItsCorner) {
    const Rect parent{100, 50, 1000, 500};
    struct Case {
        int anchor;
        float x, y;
    };
    // Layout {10, 20, 30, 40} at scale 2: offsets 20, 40 and a 60 x 80 box.
    const Case cases[] = {
        {0, 120, 90},          // top-left
        {1, 1100 - 20 - 60, 90},  // top-right
        {2, 120, 550 - 40 - 80},  // bottom-left
        {3, 1100 - 20 - 60, 550 - 40 - 80},
        {4, 600 + 20 - 30, 300 + 40 - 40},  // centre, y downwards
        {9, 120, 90},                       // unknown anchors read as top-left
    };
    for (const Case& c : cases) {
        Layout l{10, 20, 30, 40, c.anchor};
        ExpectRect(Resolve(l, parent, 2), c.x, c.y, 60, 80);
    }
}

TEST(ScreenLayout, ChildrenSitInsideTheNearestAncestorWithALayout) {
    Scene scene;
    SceneRef panel = scene.Create("Panel");
    panel->layout = std::make_unique<Layout>(Layout{20, 20, 620, 300, 2});
    SceneRef group = scene.Create("Group", panel.get());  // no layout of its own
    SceneRef text = scene.Create("Text", group.get());
    text->layout = std::make_unique<Layout>(Layout{150, 20, 460, 32, 0});

    ExpectRect(ScreenRect(*panel, 1920, 1080), 20, 760, 620, 300);
    ExpectRect(ScreenRect(*group, 1920, 1080), 20, 760, 620, 300);
    ExpectRect(ScreenRect(*text, 1920, 1080), 170, 780, 460, 32);
    // At 4K everything doubles, corner included.
    ExpectRect(ScreenRect(*text, 3840, 2160), 340, 1560, 920, 64);
}

TEST(ScreenLayout, ATopLevelObjectWithoutALayoutCoversTheScreen) {
    Scene scene;
    SceneRef plain = scene.Create("Plain");
    ExpectRect(ScreenRect(*plain, 1280, 720), 0, 0, 1280, 720);
}

}  // namespace
}  // namespace tf::ui
