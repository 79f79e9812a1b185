// The start screen's Difficulty: a name sets the troop, fire-support and morale choices together, a
// hand change makes it Custom, and the choice comes back in the next game.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/difficulty.h"
#include "platform/file_prefs.h"
#include "sim/args.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// The order is the one Values() compares against, TroopLev[1], TroopLev[2], FireSupport[1],
// FireSupport[2], Morale[2], and the one each table of five in these tests is written in, so a
// reordering here must be made in all of them.
constexpr const char* kSet[] = {"DD_USTroopLvl", "DD_VCTroopLvl", "DD_USFireSupport", "DD_VCFireSupport", "DD_VCMorale"};

// Holds a host that has been started but whose battle has not been begun. Names passed to the
// helpers must be those of scene objects with the needed part, as the result of Find is used
// without a check.
struct StartScreen {
    Host host;
    explicit StartScreen(const std::string& prefs = "") : host(HostOptions{4, prefs}) { host.Start(); }
    Dropdown& Selector(const char* name) { return *host.Find(name)->dropdown; }
    std::string Label(const char* name) { return host.Find(name)->FindInTree("Label")->text->text; }
    // The five selectors' values and the battle's fields they set, which must agree.
    std::array<int, 5> Values() {
        std::array<int, 5> v{};
        for (int i = 0; i < 5; ++i) v[i] = Selector(kSet[i]).value;
        const auto& gs = GM::GameStats;
        // The check sits in the reader, so each test that asks for the values also proves that the
        // selectors and the battle's settings agree. The outer parentheses keep the macro from
        // splitting its arguments at the commas.
        EXPECT_EQ(v, (std::array<int, 5>{gs.TroopLev[1], gs.TroopLev[2], gs.FireSupport[1], gs.FireSupport[2], gs.Morale[2]}));
        return v;
    }
};

TEST(Difficulty, EachNameSetsItsFiveChoicesAndCustomLeavesThem) {
    struct Case {
        int index;
        std::array<int, 5> values;  // US troops, VC troops, US fire, VC fire, VC morale
        const char* label;
    };
    // Regular comes last because the screen opens on it: going 1, 0, 2, 1 makes each choice a real
    // change.
    const Case cases[] = {
        {0, {1, 0, 3, 0, 0}, "Recruit"},
        {2, {0, 1, 1, 2, 2}, "Veteran"},
        {1, {0, 0, 2, 0, 1}, "Regular"},
    };
    StartScreen s;
    EXPECT_EQ(s.Selector("DD_Difficulty").value, kDifficultyRegular);
    EXPECT_EQ(s.Values(), (std::array<int, 5>{0, 0, 2, 0, 1})) << "Regular is the start screen's own opening";
    for (const Case& c : cases) {
        s.Selector("DD_Difficulty").Choose(c.index);
        EXPECT_EQ(s.Values(), c.values) << c.label;
        EXPECT_EQ(s.Label("DD_Difficulty"), c.label);
    }
    // The loop ended on Regular, which equals the opening values, so Recruit is set first: {1, 0,
    // 3, 0, 0} tells keeping the choices from falling back to the opening.
    s.Selector("DD_Difficulty").Choose(0);
    s.Selector("DD_Difficulty").Choose(kDifficultyCustom);
    EXPECT_EQ(s.Values(), (std::array<int, 5>{1, 0, 3, 0, 0})) << "Custom keeps what was set";
}

TEST(Difficulty, AHandChangeToAnyOfTheFiveMakesItCustom) {
    for (const char* name : kSet) {
        // A new screen for each selector, since after one hand change the difficulty is Custom
        // already and a second would prove nothing.
        StartScreen s;
        Dropdown& d = s.Selector(name);
        // Picks a value other than the present one: from the opening 0, 0, 2, 0, 1 the five become
        // 1, 1, 0, 1, 0.
        d.Choose(d.value == 0 ? 1 : 0);
        EXPECT_EQ(s.Selector("DD_Difficulty").value, kDifficultyCustom) << name;
        EXPECT_EQ(s.Label("DD_Difficulty"), "Custom") << name;
    }
    StartScreen s;
    s.Selector("DD_Jungle").Choose(2);
    s.Selector("DD_Mission").Choose(5);
    EXPECT_EQ(s.Selector("DD_Difficulty").value, kDifficultyRegular) << "jungle and mission are no part of it";
}

// The camp under attack faces the enemy's guns, whichever comes first, the mission or the name.
TEST(Difficulty, StaticDefenseKeepsTheEnemyGunsUnderAName) {
    StartScreen s;
    s.Selector("DD_Difficulty").Choose(0);
    s.Selector("DD_Mission").Choose(kDefenseMission);
    EXPECT_EQ(s.Values()[3], kDefenseVCFire);
    EXPECT_EQ(s.Selector("DD_Difficulty").value, 0) << "the mission's own move is no hand change";
    // Leaving Recruit and returning applies the name again with the mission already chosen, the
    // other order of the two. Recruit alone would set the enemy's fire support to 0.
    s.Selector("DD_Difficulty").Choose(1);
    s.Selector("DD_Difficulty").Choose(0);
    EXPECT_EQ(s.Values()[3], kDefenseVCFire);
}

TEST(Difficulty, TheChoiceComesBackInTheNextGame) {
    fixtures::TempDir dir;
    const std::string path = dir / "prefs";
    {
        StartScreen s(path);
        s.Selector("DD_Difficulty").Choose(2);
        // A second store reads the file while the game still runs, so the choice must be written
        // when it is made. The default of -1 would show a missing entry.
        EXPECT_EQ(FilePrefStore(path).GetInt("TF_Difficulty", -1), 2);
    }
    {
        // The first host is gone by the end of its block, so only the preference file can carry
        // the choice over.
        StartScreen s(path);
        EXPECT_EQ(s.Label("DD_Difficulty"), "Veteran");
        EXPECT_EQ(s.Values(), (std::array<int, 5>{0, 1, 1, 2, 2}));
        s.Selector("DD_VCMorale").Choose(0);
        EXPECT_EQ(FilePrefStore(path).GetInt("TF_Difficulty", -1), kDifficultyCustom);
    }
    FilePrefStore bad(path);
    // The names and Custom take small indexes, and 9 is none of them. Save must come before the
    // new screen starts, which reads the file through its own store.
    bad.SetInt("TF_Difficulty", 9);
    bad.Save();
    StartScreen s(path);
    EXPECT_EQ(s.Label("DD_Difficulty"), "Regular") << "a value out of range falls back";
}

TEST(Difficulty, TheSimulatorTakesTheNameUnderItsOwnFlags) {
    struct Case {
        std::vector<std::string> argv;
        std::array<int, 5> values;
    };
    // A name is taken in any of these spellings, lower case or after an equals sign. A flag of its
    // own overrides one value: Veteran's US fire of 1 becomes 3 and the rest stay. Mission 3
    // raises Recruit's VC fire from 0 to 2, and Custom starts from the opening values.
    const Case cases[] = {
        {{"--difficulty", "veteran"}, {0, 1, 1, 2, 2}},
        {{"--vc-morale", "0", "--difficulty=Recruit"}, {1, 0, 3, 0, 0}},
        {{"--difficulty", "Veteran", "--us-fire", "3"}, {0, 1, 3, 2, 2}},
        {{"--difficulty", "Recruit", "--mission", "3"}, {1, 0, 3, 2, 0}},
        {{"--difficulty", "Custom", "--us-troops", "1"}, {1, 0, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        const sim::ParseResult r = sim::ParseArgs(c.argv);
        ASSERT_TRUE(r.Ok()) << r.error;
        const sim::SimArgs& a = r.args;
        EXPECT_EQ((std::array<int, 5>{a.usTroops, a.vcTroops, a.usFire, a.vcFire, a.vcMorale}), c.values) << c.argv[1];
    }
    const sim::ParseResult bad = sim::ParseArgs({"--difficulty", "Hard"});
    EXPECT_EQ(bad.error, "tanglefire-sim: --difficulty must be Recruit, Regular, Veteran or Custom, not 'Hard'");
}

}  // namespace
}  // namespace tf
