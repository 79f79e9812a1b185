/*
 * Checks what the player meets on starting the program: the default options, the selectors, the
 * report line, the stored quality, the load button, and the step from the start screen into a
 * battle. Each test builds its own host, sets any preferences before calling Start, and then reads
 * the game's state through the static members of the manager class and the screen through scene
 * objects found by name. The sound tests at the end read the list of plays the audio records, and
 * use scripted random values and advanced time to pin down how long a lock lasts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// A missing object, or one without text, yields a marker naming it, so a failed comparison shows
// which lookup went wrong instead of crashing.
std::string TextOf(Host& host, const std::string& name) {
    SceneObject* o = host.Find(name);
    return o && o->text ? o->text->text : "<missing " + name + ">";
}

TEST(StartUp, PutsUpTheStartScreenWithItsDefaults) {
    Host host(HostOptions{3, ""});
    host.Start();
    const auto& gs = GM::GameStats;
    EXPECT_EQ(gs.Status, "OPTIONS");
    EXPECT_EQ(gs.MissionType, 0);
    EXPECT_EQ(gs.JungleDensity, 1);
    EXPECT_EQ(gs.TroopLev, (SideArray{0, 0, 0}));
    // Index 1 is the US side and index 2 the VC. The selectors agree: DD_VCMorale opens at 1, and
    // DD_USFireSupport at 2 with DD_VCFireSupport at 0.
    EXPECT_EQ(gs.Morale, (SideArray{0, 2, 1}));
    EXPECT_EQ(gs.FireSupport, (SideArray{0, 2, 0}));
    EXPECT_EQ(GM::Weapons.size(), 11u);

    EXPECT_TRUE(host.UI().GameStart->activeSelf());
    EXPECT_FALSE(host.UI().BattleOver->activeSelf());
    ASSERT_EQ(host.UI().UIPnls.size(), 5u);
    for (const SceneRef& p : host.UI().UIPnls) EXPECT_FALSE(p->activeSelf()) << p->name;
    ASSERT_EQ(host.UI().CmdButtons.size(), 11u);
    for (const SceneRef& b : host.UI().CmdButtons) EXPECT_FALSE(b->button->interactable) << b->name;
    EXPECT_FALSE(host.UI().LoadBtn->button->interactable);
    EXPECT_EQ(TextOf(host, "Txt_BtlNam"), "Mission: Search and Destroy");
    EXPECT_EQ(host.GetAudio().loops, std::vector<int>{host.UI().AmbientClip});
}

// The value and the visible label are separate pieces of state, so both are checked: the label
// must equal the option at the selected index. An empty label in the table means the wording is
// not pinned, only its match with that option.
TEST(StartUp, SelectorsOpenAtTheDefaults) {
    Host host(HostOptions{3, ""});
    host.Start();
    struct Case {
        const char* name;
        int value;
        const char* label;
    };
    const Case cases[] = {
        {"DD_Mission", 0, "Search and Destroy"}, {"DD_Jungle", 1, "Normal"},   {"DD_USTroopLvl", 0, "Squad"},
        {"DD_VCTroopLvl", 0, "Squad"},           {"DD_USFireSupport", 2, ""}, {"DD_VCFireSupport", 0, ""},
        {"DD_VCMorale", 1, ""},                  {"DD_Quality", 1, ""},
    };
    for (const Case& c : cases) {
        SceneObject* dd = host.Find(c.name);
        ASSERT_TRUE(dd && dd->dropdown) << c.name;
        EXPECT_EQ(dd->dropdown->value, c.value) << c.name;
        SceneObject* label = dd->FindInTree("Label");
        ASSERT_TRUE(label && label->text) << c.name;
        EXPECT_EQ(label->text->text, dd->dropdown->options[c.value]) << c.name;
        if (*c.label) EXPECT_EQ(label->text->text, c.label);
    }
    EXPECT_EQ(host.Find("DD_Mission")->dropdown->options.size(), 7u);
    EXPECT_EQ(host.Find("DD_USFireSupport")->dropdown->options.size(), 4u);
    EXPECT_EQ(host.Find("DD_VCMorale")->dropdown->options.size(), 3u);
}

// The report holds both lines as soon as Start returns, but the screen shows them one at a time.
// After 0.9 s the blank line is still up, and at 1.1 s the title has replaced it.
TEST(StartUp, WritesABlankLineThenTheTitleASecondApart) {
    Host host(HostOptions{3, ""});
    host.Start();
    EXPECT_EQ(host.Report(), (std::vector<std::string>{"", "Tanglefire: VietNam"}));
    EXPECT_EQ(TextOf(host, "Txt_Report"), "// ");
    host.Advance(0.9f);
    EXPECT_EQ(TextOf(host, "Txt_Report"), "// ");
    host.Advance(0.2f);
    EXPECT_EQ(TextOf(host, "Txt_Report"), "// Tanglefire: VietNam");
}

TEST(StartUp, FirstRunStoresQualityOne) {
    Host host(HostOptions{3, ""});
    host.Start();
    EXPECT_EQ(GM::GameStats.Quality, 1);
    ASSERT_TRUE(host.Prefs().HasKey("TF_GQ"));
    EXPECT_EQ(host.Prefs().GetInt("TF_GQ"), 1);
    EXPECT_EQ(host.Pf().qualityLevel, 2);
}

// The game's qualities 0, 1 and 2 map to engine levels 0, 2 and 4. A stored 7 or -1 is read as 1,
// which gives level 2.
TEST(StartUp, StoredQualityIsAppliedOnTheEngineLevels) {
    struct Case {
        int stored;
        int quality;  // a level the game does not have reads as the default
        int level;    // the engine level after start-up
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 4}, {7, 1, 2}, {-1, 1, 2}};
    for (const Case& c : cases) {
        Host host(HostOptions{3, ""});
        host.Prefs().SetInt("TF_GQ", c.stored);
        // None of the cases expects 3, so a level left untouched by start-up cannot pass.
        host.Pf().qualityLevel = 3;
        host.Start();
        EXPECT_EQ(GM::GameStats.Quality, c.quality) << "stored " << c.stored;
        // The corrected value is also written back: a stored 7 reads as 1 afterwards.
        EXPECT_EQ(host.Prefs().GetInt("TF_GQ"), c.quality) << "stored " << c.stored;
        EXPECT_EQ(host.Pf().qualityLevel, c.level) << "stored " << c.stored;
        EXPECT_EQ(host.Find("DD_Quality")->dropdown->value, c.quality) << "stored " << c.stored;
    }
}

TEST(StartUp, OffersLoadingOnlyWithACheckPoint) {
    Host host(HostOptions{3, ""});
    host.Prefs().SetString("TF_NAM", "Y");  // the marker alone is no checkpoint
    host.Start();
    EXPECT_FALSE(host.IO().HaveCheckPoint());
    EXPECT_FALSE(host.UI().LoadBtn->button->interactable);
    host.UI().StartBattle();
    ASSERT_TRUE(host.IO().SaveGame());
    // The button is looked at again only after returning to the start screen, with the save
    // already made.
    host.UI().ShowGameStartScreen();
    EXPECT_TRUE(host.IO().HaveCheckPoint());
    EXPECT_TRUE(host.UI().LoadBtn->button->interactable);
}

TEST(StartUp, StartButtonStartsABattleAndSelectsASideOneUnit) {
    Host host(HostOptions{11, ""});
    host.Start();
    SceneObject* start = host.Find("Btn_Start");
    ASSERT_TRUE(start && start->button && start->button->onClick);
    start->button->onClick();
    const auto& gs = GM::GameStats;
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_FALSE(host.UI().GameStart->activeSelf());
    for (const SceneRef& p : host.UI().UIPnls) EXPECT_TRUE(p->activeSelf()) << p->name;
    // Must hold before the next lines use the value as an index into the units.
    ASSERT_GE(gs.HotUnit, 0);
    EXPECT_EQ(GM::Units[gs.HotUnit].Side, 1);
    EXPECT_EQ(gs.HotHex, GM::Units[gs.HotUnit].Cell);
    bool huey = false;
    // Searches the whole list, because the start of a battle may play other sounds as well.
    for (auto& p : host.GetAudio().plays) huey = huey || (p.clip == 13 && p.volume == 0.5f);
    EXPECT_TRUE(huey);
}

// Names match exactly, including case: "M-16" plays clip 0 while "m-16" plays nothing, and an
// empty or unknown name is silent too. Different names may share a clip, as M-60 and RPD do.
TEST(Sound, NamesPlayTheirClipAtTheirVolume) {
    Host host(HostOptions{3, ""});
    host.Start();
    struct Case {
        const char* name;
        int clip;  // -1: nothing plays
        float volume;
    };
    const Case cases[] = {
        {"M-16", 0, 0.5f},    {"CAR-15", 0, 0.5f}, {"AK-47", 1, 0.5f},   {"RELOAD", 2, 0.75f}, {"SKS", 4, 0.5f},
        {"SGN", 5, 0.5f},     {"RPG", 6, 0.5f},    {"M-79", 7, 0.5f},    {"EXPL-S", 8, 0.5f},  {"EXPL-L", 9, 0.5f},
        {"M-60", 10, 0.5f},   {"RPD", 10, 0.5f},   {"WIN", 11, 0.75f},   {"LOSS", 12, 0.75f},  {"HUEY", 13, 0.5f},
        {"INCEXP", 14, 0.75f}, {"m-16", -1, 0},    {"", -1, 0},          {"Shot Gun", -1, 0},
    };
    auto& plays = host.GetAudio().plays;
    for (const Case& c : cases) {
        // Cleared for each name, so that the count and the first entry belong to this call alone.
        plays.clear();
        host.UI().AudioEffect(c.name);
        if (c.clip < 0) {
            EXPECT_TRUE(plays.empty()) << c.name;
            // A silent case has to stop here, since there is no first play to inspect.
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << c.name;
        EXPECT_EQ(plays[0].clip, c.clip) << c.name;
        EXPECT_EQ(plays[0].volume, c.volume) << c.name;
    }
}

// A move sound sets a lock, and further move sounds are dropped until it runs out. Of two calls
// made at once only the first plays.
TEST(Sound, MovesWithinTheLockPlayOnce) {
    Host host(HostOptions{3, ""});
    host.Start();
    // The lock's length is a look: the rules' source stays dry.
    host.SetRandom(std::make_unique<ScriptedRandom>(std::vector<double>{}));
    // One value is meant for each lock: 0.5 s for the first, 1.5 s for the second. The dropped
    // calls must not use one up, or the timings below would shift.
    host.SetCosmetic(std::make_unique<ScriptedRandom>(std::vector<double>{0.5, 1.5}));
    auto& plays = host.GetAudio().plays;
    plays.clear();
    host.UI().AudioEffect("MVE");
    host.UI().AudioEffect("MVE");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, 3);
    EXPECT_TRUE(GM::GameStats.MveSndOn);
    // Still locked at 0.45 s, free at 0.55 s.
    host.Advance(0.45f);
    EXPECT_TRUE(GM::GameStats.MveSndOn);
    host.Advance(0.1f);
    EXPECT_FALSE(GM::GameStats.MveSndOn);
    // The next lock draws its own length: 1.5 s, both ends of the range allowed.
    host.UI().AudioEffect("MVE");
    EXPECT_EQ(plays.size(), 2u);
    // At 1.45 s the lock still has 0.05 s to run, so the call that follows adds no play.
    host.Advance(1.45f);
    host.UI().AudioEffect("MVE");
    EXPECT_EQ(plays.size(), 2u);
    host.Advance(0.1f);
    // Free at 1.55 s, which shows that the dropped call did not extend the lock.
    EXPECT_FALSE(GM::GameStats.MveSndOn);
}

}  // namespace
}  // namespace tf
