// The career: figures across battles in the preference store, each battle counted once by its
// identity however often it is loaded, Continued and finished; Quit counts as abandoned; playback
// counts nothing.
#include <gtest/gtest.h>

#include <string>

#include "interface/record_replay.h"
#include "platform/file_prefs.h"
#include "sim/battle_runner.h"
#include "sim/input_player.h"
#include "storage/career.h"
#include "storage/checkpoint_keys.h"
#include "support/started_battle.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using career::Outcome;

// Reads the career and expects no warning, so each test that goes through here also checks that
// the stored figures are whole. The check is not fatal, and the career is returned even when it
// fails.
career::Career CareerOf(const PrefStore& prefs) {
    std::string warning;
    career::Career c = career::Read(prefs, warning);
    EXPECT_EQ(warning, "");
    return c;
}

// Builds the end of a battle from the few values a test cares about. The identity matters most,
// because Count refuses one it already holds as well as an empty one.
career::BattleEnd End(const std::string& id, Outcome o, int score = 0, int mission = 0, int troops = 0) {
    career::BattleEnd e;
    e.id = id;
    e.outcome = o;
    e.score = score;
    e.mission = mission;
    e.troopLevel = troops;
    return e;
}

TEST(Career, EachBattleMovesItsMissionTroopLevelStreakAndBestScore) {
    struct Step {
        career::BattleEnd end;
        int streak, longest, best;
        const char* recent;
    };
    // The rows build on one another in a single career, so their order matters. The first score
    // sets the best even when negative (-12), 5 then replaces it, 3 leaves it alone, and the 40 of
    // an abandoned battle is passed over.
    const Step steps[] = {
        {End("a", Outcome::Lost, -12, 2, 1), 0, 0, -12, "L"},
        {End("b", Outcome::Won, 5, 2, 0), 1, 1, 5, "LW"},
        {End("c", Outcome::Won, 3, 4, 0), 2, 2, 5, "LWW"},
        {End("d", Outcome::Abandoned, 40, 4, 1), 0, 2, 5, "LWWA"},  // no score, and the run ends
        {End("e", Outcome::Drawn, 0, 6, 1), 0, 2, 5, "LWWAD"},
        {End("f", Outcome::Won, 9, 2, 1), 1, 2, 9, "LWWADW"},
    };
    career::Career c;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.end.id);
        ASSERT_TRUE(career::Count(c, s.end));
        // A win adds one to the streak and any other outcome in the table sets it to 0, while the
        // longest streak keeps its peak. That is why the last win gives a streak of 1 beside a
        // longest of 2.
        EXPECT_EQ(c.streak, s.streak);
        EXPECT_EQ(c.longestStreak, s.longest);
        EXPECT_EQ(c.bestScore, s.best);
        EXPECT_EQ(c.recent, s.recent);
    }
    // Mission 2 was fought in a, b and f: one loss and two wins. Troop level 0 covers b and c, and
    // level 1 the other four, so both groupings add up to the same six battles.
    EXPECT_EQ(c.byMission[2].won, 2);
    EXPECT_EQ(c.byMission[2].lost, 1);
    EXPECT_EQ(c.byMission[4].abandoned, 1);
    EXPECT_EQ(c.byMission[6].drawn, 1);
    EXPECT_EQ(c.byTroopLevel[0].Fought(), 2);
    EXPECT_EQ(c.byTroopLevel[1].Fought(), 4);
    EXPECT_EQ(c.Total().Fought(), 6);
    // Counted already, or with no identity: nothing moves.
    const career::Career before = c;
    // The identity alone decides: "c" was won before, and offering it again as a loss neither adds
    // a battle nor rewrites the old result.
    EXPECT_FALSE(career::Count(c, End("c", Outcome::Lost)));
    EXPECT_FALSE(career::Count(c, End("", Outcome::Won)));
    EXPECT_EQ(c.recent, before.recent);
    EXPECT_EQ(c.Total().Fought(), 6);
}

TEST(Career, TheChartKeepsTheLastFiftyBattles) {
    career::Career c;
    // Multiples of three are losses. Of the battles 0 to 59 the last fifty are 10 to 59, and 10
    // and 11 are wins while 12 is a loss, which gives the opening "WWL".
    for (int k = 0; k < 60; ++k) ASSERT_TRUE(career::Count(c, End(std::to_string(k), k % 3 ? Outcome::Won : Outcome::Lost)));
    ASSERT_EQ(c.recent.size(), 50u);
    EXPECT_EQ(c.recent.substr(0, 3), "WWL");  // battles 10, 11 and 12 are the oldest kept
    // Identities are stored one after another, each closed by a line break, and must be trimmed in
    // step with the result letters.
    EXPECT_EQ(c.recentIds.substr(0, 3), "10\n");
    EXPECT_FALSE(career::Count(c, End("59", Outcome::Won)));
    // The chart is cut to fifty, but the totals go on counting the ten battles that dropped out of
    // it.
    EXPECT_EQ(c.Total().Fought(), 60);
}

TEST(Career, TheFiguresSurviveARestart) {
    fixtures::TempDir dir;
    career::Career c;
    career::Count(c, End("x", Outcome::Won, 7, 3, 1));
    career::Count(c, End("y", Outcome::Abandoned, 0, 5, 0));
    // Set directly, since a BattleEnd as built here carries no such figures and Count could not
    // supply them.
    c.eliminations = 11;
    c.losses = 4;
    {
        // The first store lives only inside this block. The second one opens the same path
        // afterwards, so what it returns must have come from the file and not from memory.
        FilePrefStore store(dir / "prefs");
        career::Write(store, c);
        ASSERT_TRUE(store.Save());
    }
    FilePrefStore again(dir / "prefs");
    const career::Career back = CareerOf(again);
    EXPECT_EQ(back.byMission[3].won, 1);
    EXPECT_EQ(back.byMission[5].abandoned, 1);
    EXPECT_EQ(back.byTroopLevel[1].won, 1);
    EXPECT_EQ(back.bestScore, 7);
    EXPECT_EQ(back.longestStreak, 1);
    EXPECT_EQ(back.eliminations, 11);
    EXPECT_EQ(back.losses, 4);
    EXPECT_EQ(back.recent, "WA");
    EXPECT_EQ(back.recentIds, "x\ny\n");
}

TEST(Career, ADamagedValueReadsAsItsDefaultAndSaysWhich) {
    // The damaged key and the key named in the warning can differ: three result letters against
    // two stored identities are reported under the identities.
    struct Case {
        const char* key;
        PrefStore::Value value;
        const char* named;
    };
    const Case cases[] = {
        {"TF_CareerMission3Won", std::string("many"), "TF_CareerMission3Won"},
        {"TF_CareerLosses", -5, "TF_CareerLosses"},
        {"TF_CareerLongestStreak", 1.5f, "TF_CareerLongestStreak"},
        {"TF_CareerRecent", std::string("WWX"), "TF_CareerRecent"},
        {"TF_CareerRecent", std::string("WWW"), "TF_CareerRecentIds"},  // three results, two identities
        {"TF_CareerRecentIds", 4, "TF_CareerRecentIds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MemoryPrefStore store;
        career::Career good;
        career::Count(good, End("p", Outcome::Won, 3, 3));
        career::Count(good, End("q", Outcome::Won, 3, 3));
        good.losses = 2;
        career::Write(store, good);
        // The value is a variant, and each type needs its own setter so that the store keeps it
        // under that type. A float or a text where an integer belongs is part of the damage being
        // tested.
        std::visit([&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) store.SetInt(c.key, v);
            else if constexpr (std::is_same_v<V, float>) store.SetFloat(c.key, v);
            else store.SetString(c.key, v);
        }, c.value);
        std::string warning;
        const career::Career back = career::Read(store, warning);
        EXPECT_NE(warning.find(c.named), std::string::npos) << warning;
        EXPECT_NE(warning.find("start again from zero"), std::string::npos);
        const std::string key = c.key;
        // Only the damaged figure falls back to 0. The two wins and two losses stored beside it
        // must survive when some other key is the bad one.
        EXPECT_EQ(back.byMission[3].won, key == "TF_CareerMission3Won" ? 0 : 2);
        EXPECT_EQ(back.losses, key == "TF_CareerLosses" ? 0 : 2);
        EXPECT_EQ(back.bestScore, 3) << "what was whole stays";
        // Results and identities stand or fall together: damage to either key clears the chart.
        // The rfind call with position 0 is a test for the prefix the two keys share.
        EXPECT_EQ(back.recent.empty(), key.rfind("TF_CareerRecent", 0) == 0);
    }
    // A store with no career keys is a fresh start and not damage, so it must read as zeros
    // without any warning.
    MemoryPrefStore empty;
    const career::Career none = CareerOf(empty);
    EXPECT_EQ(none.Total().Fought(), 0);
    EXPECT_FALSE(none.anyScore);
}

struct Battle : test::StartedBattle {
    Battle() : StartedBattle(52) {}
    career::Career Figures() { return CareerOf(host.Prefs()); }
    // Fixes the result by writing the victory points just before the battle is closed. The score
    // is the first minus the second, so 30 and 10 make a win by 20; slot 0 belongs to no side.
    void Finish(int vp1, int vp2) {
        GM::GameStats.VictoryPts = {0, vp1, vp2};
        host.UI().EndBattle();
    }
};

TEST(Career, ABattleReloadedAndFinishedAgainCountsOnce) {
    Battle b;
    ASSERT_TRUE(b.host.IO().SaveGame());
    // Both the checkpoint and the resume copy are taken before the first finish, so loading either
    // one brings back the same battle with the same identity.
    ASSERT_TRUE(b.host.IO().SaveResume());
    b.Finish(30, 10);
    ASSERT_TRUE(b.host.IO().LoadGame());
    b.Finish(30, 10);
    ASSERT_TRUE(b.host.IO().LoadResume());
    b.Finish(0, 40);  // Continued and lost this time: the first result stands
    career::Career c = b.Figures();
    EXPECT_EQ(c.Total().Fought(), 1);
    EXPECT_EQ(c.Total().won, 1);
    EXPECT_EQ(c.bestScore, 20);
    EXPECT_EQ(c.recent, "W");
    // The next battle is another one.
    b.host.UI().StartBattle();
    b.Finish(10, 10);
    c = b.Figures();
    EXPECT_EQ(c.Total().Fought(), 2);
    EXPECT_EQ(c.recent, "WD");
}

TEST(Career, ACheckpointWithoutAnIdentityIsKnownByWhatItHolds) {
    Battle b;
    ASSERT_TRUE(b.host.IO().SaveGame());
    // Without the stored key the identity has to be worked out from the checkpoint's contents, and
    // identically on both loads. A fresh one per load would make the total 2.
    b.host.Prefs().DeleteKey(checkpoint::kBattleIdKey);
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(b.host.IO().LoadGame());
        b.Finish(5, 0);
    }
    EXPECT_EQ(b.Figures().Total().Fought(), 1);
}

TEST(Career, QuitInBattleCountsAsAbandonedNotLost) {
    Battle b;
    ASSERT_TRUE(b.host.IO().SaveGame());
    // Quitting goes through the real buttons: open the settings, choose quit, then confirm. The
    // battle counts as abandoned with no score recorded, so anyScore stays false.
    b.host.Find("Btn_Settings")->button->onClick();
    b.host.Find("Btn_SettingsQuit")->button->onClick();
    b.host.Find("Btn_ConfirmYes")->button->onClick();
    ASSERT_TRUE(b.host.GetApp().quitRequested);
    career::Career c = b.Figures();
    EXPECT_EQ(c.Total().abandoned, 1);
    EXPECT_EQ(c.Total().lost, 0);
    EXPECT_FALSE(c.anyScore);
    EXPECT_EQ(c.recent, "A");
    // Loaded again and finished, it stays what it was counted as.
    ASSERT_TRUE(b.host.IO().LoadGame());
    b.Finish(0, 30);
    EXPECT_EQ(b.Figures().Total().Fought(), 1);
}

TEST(Career, PlaybackWritesNoCareerFigures) {
    sim::SimArgs a;
    a.mission = 3;
    sim::BattleRunner runner(a, 901);
    runner.SetUp();
    runner.Fight(sim::InputPlay);
    const BattleRecord rec = runner.GetHost().UI().recorder.Record();
    ASSERT_TRUE(rec.ended);
    // This is the control: the live battle did write a figure, so finding none after the playback
    // means something.
    EXPECT_EQ(CareerOf(runner.GetHost().Prefs()).Total().Fought(), 1) << "the battle itself counts";

    Host host{HostOptions{1, "", false}};
    const ReplayResult r = ReplayRecord(host, rec);
    ASSERT_TRUE(r.Ok()) << r.error;
    // A playback that stopped early would also leave no figures, so it must have reached the end
    // before the keys are checked.
    ASSERT_TRUE(r.ended);
    for (const auto& [key, value] : host.Prefs().Values()) EXPECT_NE(key.rfind("TF_Career", 0), 0u) << key;
}

}  // namespace
}  // namespace tf
