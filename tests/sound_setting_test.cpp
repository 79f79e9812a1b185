/*
 * Presses the sound switch as a player would and checks that four views of one setting agree: the
 * IO flag, the stored integer TF_SND, the audio mute and the button's label. A started Host reads
 * the setting from its preferences, and the switch then changes all four together.
 * ClickSoundSwitch needs a battle under way. The restart case passes one file through two Hosts in
 * turn, while the last test plants odd values before Start.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "tanglefire.h"

namespace tf {
namespace {

std::string SoundLabel(Host& host) { return host.Find("Btn_Sound")->button->label; }

// The switch sits on the settings panel, which opens only in the player's pulse.
void ClickSoundSwitch(Host& host) {
    host.Find("Btn_Settings")->button->onClick();
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(host.UI().GameSettings->activeSelf());
    Button& b = *host.Find("Btn_Sound")->button;
    // onClick is called directly and does not consult interactable, so the flag has to be checked
    // separately.
    ASSERT_TRUE(b.interactable);
    b.onClick();
    host.Find("Btn_CloseSettings")->button->onClick();
}

TEST(SoundSetting, OnByDefaultAndStored) {
    Host host(HostOptions{3, ""});
    host.Start();
    EXPECT_TRUE(host.IO().soundOn);
    // The fallback -1 is neither setting, so a key that was never written fails here.
    EXPECT_EQ(host.Prefs().GetInt("TF_SND", -1), 1);
    EXPECT_FALSE(host.GetAudio().muted);
    EXPECT_EQ(SoundLabel(host), "Sound: On");
    // The jungle loop is asked for as always.
    EXPECT_FALSE(host.GetAudio().loops.empty());
}

TEST(SoundSetting, TheSwitchStoresMutesAndUnmutes) {
    Host host(HostOptions{5, ""});
    host.Start();
    host.UI().StartBattle();
    ASSERT_EQ(GameManagerCS::GameStats.Status, "ACTIVE");

    ClickSoundSwitch(host);
    EXPECT_FALSE(host.IO().soundOn);
    EXPECT_EQ(host.Prefs().GetInt("TF_SND", -1), 0);
    EXPECT_TRUE(host.GetAudio().muted);
    EXPECT_EQ(SoundLabel(host), "Sound: Off");
    EXPECT_EQ(GameManagerCS::GameStats.Status, "ACTIVE");

    ClickSoundSwitch(host);
    EXPECT_TRUE(host.IO().soundOn);
    EXPECT_EQ(host.Prefs().GetInt("TF_SND", -1), 1);
    EXPECT_FALSE(host.GetAudio().muted);
    EXPECT_EQ(SoundLabel(host), "Sound: On");
}

TEST(SoundSetting, ASecondRunOnTheSameFileStartsMuted) {
    // The process id keeps test processes running at the same time off each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tf_sound_" + std::to_string(::getpid()) + ".prefs")).string();
    std::filesystem::remove(path);
    {
        // The inner scope destroys the first Host before the second opens the same file. The test
        // asks for no save itself.
        Host first(HostOptions{7, path});
        first.Start();
        first.UI().StartBattle();
        ClickSoundSwitch(first);
        ASSERT_TRUE(first.GetAudio().muted);
    }
    {
        Host second(HostOptions{8, path});
        ASSERT_TRUE(second.PrefsWarning().empty()) << second.PrefsWarning();
        EXPECT_FALSE(second.GetAudio().muted);  // nothing is read before the game starts
        second.Start();
        EXPECT_FALSE(second.IO().soundOn);
        EXPECT_TRUE(second.GetAudio().muted);
        EXPECT_EQ(SoundLabel(second), "Sound: Off");
    }
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".corrupt");
}

// Only a stored 0 turns sound off; whatever else is there reads as on and is written back as 1.
TEST(SoundSetting, AStoredValueOtherThanZeroReadsAsOn) {
    struct Case {
        const char* name;
        void (*store)(PrefStore&);
        bool on;
    };
    // The last two rows hold a zero of another type: text "0" and float 0.0 still mean on, and
    // both are replaced by the integer 1.
    const Case cases[] = {
        {"off", [](PrefStore& p) { p.SetInt("TF_SND", 0); }, false},
        {"on", [](PrefStore& p) { p.SetInt("TF_SND", 1); }, true},
        {"the int limit", [](PrefStore& p) { p.SetInt("TF_SND", INT_MAX); }, true},
        {"the int floor", [](PrefStore& p) { p.SetInt("TF_SND", INT_MIN); }, true},
        {"text", [](PrefStore& p) { p.SetString("TF_SND", "0"); }, true},
        {"a float", [](PrefStore& p) { p.SetFloat("TF_SND", 0.0f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(HostOptions{4, ""});
        // The value has to be in place before Start, which is when the setting is read.
        c.store(host.Prefs());
        host.Start();
        EXPECT_EQ(host.IO().soundOn, c.on);
        EXPECT_EQ(host.GetAudio().muted, !c.on);
        EXPECT_EQ(host.Prefs().GetInt("TF_SND", -1), c.on ? 1 : 0);
    }
}

}  // namespace
}  // namespace tf
