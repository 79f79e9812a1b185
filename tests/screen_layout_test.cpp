/*
 * Checks the layout arithmetic with results worked out by hand: the scale and class of a screen,
 * the four corner anchors and the centre, and nesting. Scale and ClassOf take framebuffer sizes
 * and a pixel ratio, Resolve places one layout in a parent rectangle, and ScreenRect does so along
 * a chain of scene objects. Bare Scene objects suffice, without a Host.
 */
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

TEST(ScreenLayout, ScaleFitsTheClassCanvasWithAFloorInCssPixels) {
    struct Case {
        int w, h;
        float ratio, scale;
    };
    // The smaller of the two fits decides. For 1024 x 600 these are 1024/1280 = 0.8 and 600/720 =
    // 0.83, giving 0.8; for 600 x 900 they are 600/720 = 0.83 and 900/1280 = 0.70, giving 0.70.
    const Case cases[] = {
        {1920, 1080, 1, 1.0f},        {3840, 2160, 1, 2.0f},   {1280, 720, 1, 2.0f / 3.0f},
        {2400, 1080, 1, 1.0f},        {1920, 1600, 1, 1.0f},   {0, 0, 1, kMinScale},
        {-5, 720, 1, kMinScale},
        // Short landscape: the 1280 x 720 canvas.
        {1024, 600, 1, 0.8f},         {800, 600, 1, 0.625f},   {844, 390, 1, 390 / 720.0f},
        {600, 300, 1, kMinScale},
        // Portrait: the 720 x 1280 narrow canvas fits across, or down on a squat screen.
        {1080, 1920, 1, 1.5f},        {390, 844, 1, 390 / 720.0f}, {600, 900, 1, 900 / 1280.0f},
        {300, 844, 1, kMinScale},
        // Three pixels to the point: the same layout, three times the pixels.
        {1170, 2532, 3, 3 * 390 / 720.0f}, {2532, 1170, 3, 3 * 390 / 720.0f}, {900, 600, 3, 3 * kMinScale},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Scale(c.w, c.h, c.ratio), c.scale) << c.w << "x" << c.h << "@" << c.ratio;
}

TEST(ScreenLayout, TheScreenClassFollowsTheShapeInCssPixels) {
    struct Case {
        int w, h;
        float ratio;
        ScreenClass c;
    };
    // The ratio is divided out first: 2560 x 1440 is 1280 x 720 at ratio 2, which is Wide, but
    // about 853 x 480 at ratio 3, which is Short. A ratio of 0 gives the class that ratio 1 gives.
    const Case cases[] = {
        {1920, 1080, 1, ScreenClass::Wide},  {1280, 720, 1, ScreenClass::Wide},    {3840, 2160, 1, ScreenClass::Wide},
        {1024, 600, 1, ScreenClass::Short},  {800, 600, 1, ScreenClass::Short},    {844, 390, 1, ScreenClass::Short},
        {2532, 1170, 3, ScreenClass::Short}, {2560, 1440, 2, ScreenClass::Wide},   {2560, 1440, 3, ScreenClass::Short},
        {390, 844, 1, ScreenClass::Narrow},  {1170, 2532, 3, ScreenClass::Narrow}, {1536, 2048, 2, ScreenClass::Narrow},
        {600, 900, 1, ScreenClass::Narrow},  {1280, 720, 0, ScreenClass::Wide},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassOf(c.w, c.h, c.ratio), c.c) << c.w << "x" << c.h << "@" << c.ratio;
}

TEST(ScreenLayout, EachAnchorMeasuresInwardsFromItsCorner) {
    // Its right edge is at 1100, its bottom at 550 and its centre at 600, 300, the figures used in
    // the cases.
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

    // Panel top: 1080 - 20 - 300 = 760. The group passes the panel's rectangle on, and the text
    // adds its own offsets: 20 + 150 = 170 and 760 + 20 = 780.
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
