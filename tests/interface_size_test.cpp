/*
 * Checks how the Interface size setting becomes a scale and a layout class, and how the choice is
 * stored. The table test calls ui::Scale and ui::ClassOf directly. The setting tests run a Host,
 * where a press on Btn_InterfaceSize changes the label, the stored percentage and
 * Input::interfaceSize, and the button's height is then laid out from that input. A stored size
 * has to be in the preferences before Start, as the result is read straight after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/ui/screen_layout.h"
#include "tanglefire.h"

namespace tf {
namespace {

using ui::ScreenClass;

// Reference pixels per CSS pixel and the layout chosen, for a screen in CSS pixels at an
// Interface size: it grows until the smallest layout's canvas no longer fits, and shrinks down to
// the floor at which the smallest texts read at 12 CSS pixels and controls stay a fingertip tall.
TEST(InterfaceSize, ScalesTheInterfaceAsFarAsTheLayoutsFit) {
    // At 1024 x 600 the short canvas of 1280 x 720 fits at min(1024/1280, 600/720) = 0.8, so 1.5
    // gains nothing and 0.85 gives 0.68, just above the floor of 2/3. At 800 x 600 it fits at
    // 0.625, already below the floor, so shrinking leaves it there.
    const struct Case {
        const char* what;
        int w, h;
        float ui, scale;
        ScreenClass c;
    } cases[] = {
        {"full HD", 1920, 1080, 1, 1, ScreenClass::Wide},
        {"full HD larger: the short layout at 1:1.5", 1920, 1080, 1.5f, 1.5f, ScreenClass::Short},
        {"full HD a little larger: the short layout with room", 1920, 1080, 1.15f, 1.15f, ScreenClass::Short},
        {"full HD smaller", 1920, 1080, 0.85f, 0.85f, ScreenClass::Wide},
        {"4K larger", 3840, 2160, 1.5f, 3, ScreenClass::Short},
        {"laptop smaller: already at the floor", 1280, 720, 0.85f, 2.0f / 3, ScreenClass::Wide},
        {"a larger laptop smaller: down to the floor", 1440, 900, 0.85f, 2.0f / 3, ScreenClass::Wide},
        {"laptop larger: the short canvas exactly", 1280, 720, 1.5f, 1, ScreenClass::Short},
        {"small window larger: no room to grow", 1024, 600, 1.5f, 0.8f, ScreenClass::Short},
        {"small window smaller", 1024, 600, 0.85f, 0.68f, ScreenClass::Short},
        {"old window smaller: keeps its own scale, under the floor", 800, 600, 0.85f, 0.625f, ScreenClass::Short},
        {"phone upright smaller: at the floor already", 360, 640, 0.85f, 0.5f, ScreenClass::Narrow},
        {"phone upright larger: no room across", 390, 844, 1.5f, 390.0f / 720, ScreenClass::Narrow},
        {"phone on its side smaller: keeps its own scale", 844, 390, 0.85f, 390.0f / 720, ScreenClass::Short},
        {"tablet upright smaller", 768, 1024, 0.85f, 0.68f, ScreenClass::Narrow},
        {"tablet upright larger: no room down", 768, 1024, 1.5f, 0.8f, ScreenClass::Narrow},
        {"out of range is taken at the end", 1920, 1080, 9, 1.5f, ScreenClass::Short},
        {"no number is 100 %", 1920, 1080, std::numeric_limits<float>::quiet_NaN(), 1, ScreenClass::Wide},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ui::Scale(c.w, c.h, 1, c.ui), c.scale, 1e-4) << c.what;
        EXPECT_EQ(ui::ClassOf(c.w, c.h, 1, c.ui), c.c) << c.what;
        // The same on a screen of three pixels to the point.
        EXPECT_NEAR(ui::Scale(3 * c.w, 3 * c.h, 3, c.ui), 3 * c.scale, 3e-4) << c.what;
    }
}

// Lays the button out afresh from the current input, so a change of interfaceSize shows in the
// next call.
float SettingsButtonHeight(Host& host) {
    const Input& in = host.GetInput();
    return ui::ScreenRect(*host.Find("Btn_Settings"), in.screenW, in.screenH, in.pixelRatio, in.interfaceSize).h;
}

TEST(InterfaceSizeSetting, ThePressCyclesTheSizesStoresThemAndRescales) {
    Host host{HostOptions{3, ""}};
    // Full HD has scale 1, so 4K has 2 and still has room for 150 %, which gives 3. On a 1280 x
    // 720 screen 85 % would change nothing, as that is already at the floor.
    host.GetInput().screenW = 3840;
    host.GetInput().screenH = 2160;
    host.Start();
    Button& b = *host.Find("Btn_InterfaceSize")->button;
    EXPECT_EQ(b.label, "Interface size: 100 %");
    // The default is not written; the key appears with the first press.
    EXPECT_FALSE(host.Prefs().HasKey("TF_InterfaceSize"));
    const float normal = SettingsButtonHeight(host);
    const struct {
        const char* label;
        int stored;
    } steps[] = {{"Interface size: 115 %", 115},
                 {"Interface size: 130 %", 130},
                 {"Interface size: 150 %", 150},
                 {"Interface size: 85 %", 85},
                 {"Interface size: 100 %", 100}};
    // Declared outside the loop because the last step, back at 100 %, has to give the starting
    // height again.
    float last = 0;
    for (const auto& s : steps) {
        b.onClick();
        host.Frame(host.GetClock().FrameSeconds());
        EXPECT_EQ(b.label, s.label);
        EXPECT_EQ(host.Prefs().GetInt("TF_InterfaceSize", -1), s.stored);
        // The preference holds a whole percentage and the input a factor: 115 becomes 1.15.
        EXPECT_FLOAT_EQ(host.GetInput().interfaceSize, s.stored / 100.0f);
        last = SettingsButtonHeight(host);
        if (s.stored == 85) EXPECT_LT(last, normal);
        if (s.stored == 150) EXPECT_GT(last, 1.2f * normal);
    }
    EXPECT_FLOAT_EQ(last, normal);
}

TEST(InterfaceSizeSetting, AStoredSizeComesBackAndABadOneIs100) {
    // A number that is not one of the choices falls back to 100 % and is not moved to the nearest:
    // 120 gives 1, not 1.15 or 1.3.
    const struct {
        const char* what;
        int stored;
        float size;
    } cases[] = {{"larger", 130, 1.3f}, {"smaller", 85, 0.85f}, {"not a choice", 120, 1}, {"negative", -150, 1}};
    for (const auto& c : cases) {
        Host host{HostOptions{3, ""}};
        host.Prefs().SetInt("TF_InterfaceSize", c.stored);
        host.Start();
        EXPECT_FLOAT_EQ(host.GetInput().interfaceSize, c.size) << c.what;
    }
    // The digits match a real choice, but a value stored as a string is not converted to a number.
    Host text{HostOptions{3, ""}};
    text.Prefs().SetString("TF_InterfaceSize", "150");
    text.Start();
    EXPECT_FLOAT_EQ(text.GetInput().interfaceSize, 1) << "a text";
}

}  // namespace
}  // namespace tf
