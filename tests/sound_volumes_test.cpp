/*
 * Drives the sound volume sliders with simulated pointer and key input and checks two results: the
 * gains the audio holds and the whole percentages kept in the preferences. Input goes through the
 * widget layer and then the host's frame, so one helper call carries a gesture from screen
 * position to gain. A second test skips the widgets and plants stored values before start-up,
 * since that is when they are read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "interface/ui_manager.h"
#include "platform/key_codes.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/widgets.h"
#include "support/mouse.h"
#include "tanglefire.h"

namespace tf {
namespace {

// The game with the front ends' widget layer ahead of each frame, as a window runs it.
struct Played {
    Host host{HostOptions{3, ""}};
    ui::WidgetLayer layer;

    void Frame() {
        layer.Update(host.GetScene(), host.GetInput());
        host.Frame(host.GetClock().FrameSeconds());
    }
    // The rectangle comes from the current screen size, pixel ratio and interface size, in the
    // coordinates the pointer calls use. The name must exist, because the result of the lookup is
    // dereferenced unchecked.
    ui::Rect At(const std::string& name) {
        const Input& in = host.GetInput();
        return ui::ScreenRect(*host.Find(name), in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
    }
    // Runs one frame per call, so a drag needs separate press, move and release calls, while a
    // click can put press and release into one.
    void Pointer(float x, float y, bool press, bool down, bool release) {
        test::PutMouse(host.GetInput(), x, y, press, down, release);
        Frame();
    }
};

// The sliders stand beside the sound switch in the battle's settings panel; a drag sets the
// audio's gains as it goes and stores them once let go.
TEST(SoundVolumes, DraggingASliderSetsTheGainAtOnceAndStoresItWhenLetGo) {
    Played p;
    Host& host = p.host;
    host.Start();
    EXPECT_FLOAT_EQ(host.GetAudio().effects, 1);
    EXPECT_FLOAT_EQ(host.GetAudio().ambience, 1);
    host.UI().StartBattle();
    host.Advance(0.2f);
    host.UI().ShowSettings();
    p.Frame();
    ASSERT_TRUE(host.Find("Sld_Effects")->ActiveInHierarchy());
    const ui::Rect sound = p.At("Btn_Sound"), effects = p.At("Sld_Effects"), amb = p.At("Sld_Ambience");
    EXPECT_NEAR(effects.y, sound.y, 1);
    EXPECT_GT(effects.x, sound.x + sound.w);
    EXPECT_GT(amb.x, effects.x + effects.w);

    p.Pointer(effects.x + effects.w * 0.9f, effects.y + effects.h / 2, true, true, false);
    // Two heights below the slider's top is outside its rectangle, so this also shows that a drag
    // holds on to the slider once the pointer leaves it.
    p.Pointer(effects.x + effects.w * 0.3f, effects.y + 2 * effects.h, false, true, false);
    EXPECT_NEAR(host.GetAudio().effects, 0.3f, 0.011f);
    // The gain has already moved to about 0.3, but nothing is stored while the button is down.
    EXPECT_FALSE(host.Prefs().HasKey("TF_EffectsVolume"));
    p.Pointer(effects.x + effects.w * 0.3f, effects.y + 2 * effects.h, false, false, true);
    EXPECT_NEAR(host.Prefs().GetInt("TF_EffectsVolume", -1), 30, 1);
    EXPECT_EQ(host.Prefs().GetInt("TF_AmbienceVolume", -1), 100);
    EXPECT_FLOAT_EQ(host.GetAudio().ambience, 1);

    // The ambience by a click at its left end, then a key.
    p.Pointer(amb.x, amb.y + amb.h / 2, true, false, true);
    EXPECT_FLOAT_EQ(host.GetAudio().ambience, 0);
    // The key acts on the slider clicked last: one press of Right takes it from 0 to 0.1, which is
    // stored as 10 with no release to wait for.
    host.GetInput().keysPressed = {keys::Right};
    p.Frame();
    EXPECT_FLOAT_EQ(host.GetAudio().ambience, 0.1f);
    EXPECT_EQ(host.Prefs().GetInt("TF_AmbienceVolume", -1), 10);
}

// Percentages from 0 to 100 are kept, so 40 gives a gain of 0.4 and 0 stays silent. 101 and -5
// fall outside and give full volume, as does a string stored under the same key.
TEST(SoundVolumes, StoredVolumesComeBackAndBadOnesAreFull) {
    const struct {
        const char* what;
        int effects, ambience;
        float wantEffects, wantAmbience;
    } cases[] = {{"stored", 40, 0, 0.4f, 0}, {"out of range", 101, -5, 1, 1}, {"the ends", 0, 100, 0, 1}};
    for (const auto& c : cases) {
        Host host{HostOptions{3, ""}};
        host.Prefs().SetInt("TF_EffectsVolume", c.effects);
        host.Prefs().SetInt("TF_AmbienceVolume", c.ambience);
        host.Start();
        EXPECT_FLOAT_EQ(host.GetAudio().effects, c.wantEffects) << c.what;
        EXPECT_FLOAT_EQ(host.GetAudio().ambience, c.wantAmbience) << c.what;
        EXPECT_FLOAT_EQ(host.Find("Sld_Effects")->slider->value, c.wantEffects) << c.what;
    }
    Host text{HostOptions{3, ""}};
    text.Prefs().SetString("TF_EffectsVolume", "20");
    text.Start();
    EXPECT_FLOAT_EQ(text.GetAudio().effects, 1) << "a text";
}

}  // namespace
}  // namespace tf
