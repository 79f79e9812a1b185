/*
 * Exercises the set-up of a new battle, the turn refresh and the restart of a stored battle,
 * mainly by reading the game's static state afterwards. The set-up tests build a Battle, write the
 * settings they care about into GM::GameStats and then run InitGame or the start button, in that
 * order. Integer draws pass through a source that can be scripted at the front and keeps a log, so
 * a test can tie an outcome to the draw behind it. The turn and restart tests place their units by
 * hand.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hand_built_battle.h"
#include "interface/log_panel.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// The first draws come from a script (checked against the range asked for); the rest of the set-up
// draws from a seeded source. Every integer draw is logged with its range.
class FrontScriptedRandom : public Random {
public:
    // One integer draw: the range asked for, a inclusive to b exclusive, and the value v handed
    // out.
    struct Draw {
        int a, b, v;
    };
    // An empty front leaves the draws to the seeded source, so a test without a script still
    // repeats for a given seed.
    FrontScriptedRandom(std::vector<int> front, uint64_t seed) : front_(front.begin(), front.end()), rest_(seed) {}
    int Range(int a, int b) override {
        int v;
        if (!front_.empty()) {
            v = front_.front();
            front_.pop_front();
            // The upper bound is exclusive: for the range -5 to 5 a scripted 4 passes and a 5
            // throws. By then the value has left the queue, and it is not logged.
            if (v < a || v >= b) throw ScriptError("scripted draw outside its range");
        } else {
            v = rest_.Range(a, b);
        }
        log.push_back({a, b, v});
        return v;
    }
    // Float draws use up no scripted value and leave no log entry, so positions in the log count
    // integer draws only.
    float Range(float a, float b) override { return rest_.Range(a, b); }
    std::vector<Draw> log;

private:
    std::deque<int> front_;
    SeededRandom rest_;
};

struct Battle {
    Host host{HostOptions{5, ""}};
    // Borrowed: ownership passes to the host, so this pointer is good only while the host keeps
    // the source.
    FrontScriptedRandom* rng = nullptr;

    explicit Battle(std::vector<int> front = {}, uint64_t seed = 5) {
        // The start comes before the swap, so whatever it draws neither eats the script nor shows
        // in the log.
        host.Start();
        auto r = std::make_unique<FrontScriptedRandom>(std::move(front), seed);
        rng = r.get();
        host.SetRandom(std::move(r));
    }
};

// The expected values follow 30 + 20 * morale + draw: morale 2 with a draw of -5 gives 70 - 5 =
// 65. Side 1 stays at 33 whatever the draw.
TEST(NewBattle, BreakPointFollowsSideTwoMorale) {
    struct Case {
        int morale, draw, expect;
    };
    const Case cases[] = {{0, -5, 25}, {0, 4, 34}, {1, -5, 45}, {1, 4, 54}, {2, -5, 65}, {2, 4, 74}, {1, 0, 50}};
    for (const Case& c : cases) {
        Battle b({c.draw});
        GM::GameStats.Morale[2] = c.morale;
        b.host.Game().InitGame();
        // Stops on an empty log, since the next lines read its first entry to check the range the
        // scripted value was drawn from.
        ASSERT_FALSE(b.rng->log.empty());
        EXPECT_EQ(b.rng->log[0].a, -5);
        EXPECT_EQ(b.rng->log[0].b, 5);
        EXPECT_EQ(GM::GameStats.MrlBrkPt[2], c.expect) << "morale " << c.morale << " draw " << c.draw;
        EXPECT_EQ(GM::GameStats.MrlBrkPt[1], 33);
        EXPECT_EQ(GM::GameStats.MrlBrkPt[0], 0);
    }
}

TEST(NewBattle, FireSupportLevelsGrantPoints) {
    const int points[] = {0, 2, 4, 6};
    for (int level = 0; level <= 3; ++level) {
        Battle b;
        GM::GameStats.FireSupport[1] = level;
        // The two levels add up to 3, so the sides never hold the same one and a mix-up would
        // show: level 1 against 2 must give 2 and 4 points.
        GM::GameStats.FireSupport[2] = 3 - level;
        b.host.Game().InitGame();
        EXPECT_EQ(GM::GameStats.CurFirePts[1], points[level]);
        EXPECT_EQ(GM::GameStats.CurFirePts[2], points[3 - level]);
        EXPECT_EQ(GM::GameStats.CurFirePts[0], 0);
    }
}

TEST(NewBattle, TurnLimitsByMissionAndJungle) {
    struct Case {
        int mission, jungle, maxTurn;
    };
    // Mission 0 has no limit, stored as -1, at both densities tried. Mission 3 gets 50 turns at
    // density 2 but 40 at density 1.
    const Case cases[] = {{0, 2, -1}, {0, 1, -1}, {3, 2, 50}, {3, 1, 40}, {6, 0, 40}};
    for (const Case& c : cases) {
        Battle b;
        GM::GameStats.MissionType = c.mission;
        GM::GameStats.JungleDensity = c.jungle;
        b.host.Game().InitGame();
        EXPECT_EQ(GM::GameStats.MaxTurn, c.maxTurn) << "mission " << c.mission << " jungle " << c.jungle;
        b.host.UI().DisplayGameInfo();
        const std::string turn = b.host.Find("Txt_Turn")->text->text;
        // The slashes belong to the label. A limit of 50 reads "// Turn: 1/50", while -1 reads "//
        // Turn: 1/?".
        EXPECT_EQ(turn, "// Turn: 1/" + (c.maxTurn > 0 ? std::to_string(c.maxTurn) : std::string("?")));
    }
}

TEST(NewBattle, EveryMissionSetsItselfUpThroughTheStartButton) {
    for (int mission = 0; mission <= 6; ++mission) {
        for (int troops = 0; troops <= 1; ++troops) {
            // Each pairing gets its own seed, from 100 for mission 0 with troops 0 to 113 for
            // mission 6 with troops 1.
            Battle b({}, 100 + mission * 2 + troops);
            auto& gs = GM::GameStats;
            gs.MissionType = mission;
            gs.TroopLev[1] = troops;
            gs.TroopLev[2] = troops;
            b.host.Find("Btn_Start")->button->onClick();
            SCOPED_TRACE("mission " + std::to_string(mission) + " troops " + std::to_string(troops));
            EXPECT_EQ(gs.Status, "ACTIVE");
            EXPECT_EQ(GM::Map.size(), 576u);
            EXPECT_EQ(gs.CurTurn, 1);
            EXPECT_EQ(gs.HotSide, 1);
            int side1 = 0, side2 = 0;
            // Adds 1 for a unit with a positive Status and 0 otherwise; a unit that is not on side
            // 1 is counted for side 2.
            for (const UnitType& u : GM::Units) (u.Side == 1 ? side1 : side2) += u.Status > 0;
            EXPECT_GT(side1, 0);
            EXPECT_GT(side2, 0);
            EXPECT_GT(gs.CurCmndPts[1], 0);
            EXPECT_EQ(gs.CurCmndPts[1], gs.MaxCmndPts[1]);
            EXPECT_EQ(gs.CurCmndPts[2], gs.MaxCmndPts[2]);
            // A negative index must end the test here, because the next line uses it to read
            // GM::Units.
            ASSERT_GE(gs.HotUnit, 0);
            EXPECT_EQ(GM::Units[gs.HotUnit].Side, 1);
            // The intro follows whatever the start-up left in the log.
            const auto& rpt = b.host.Report();
            // Guards the end() - 4 below, which would step before the beginning of a shorter
            // report.
            ASSERT_GE(rpt.size(), 4u);
            EXPECT_EQ(std::vector<std::string>(rpt.end() - 4, rpt.end()),
                      (std::vector<std::string>{"", "Tanglefire: VIETNAM", b.host.Find("DD_Mission")->dropdown->options[mission],
                                                "US Turn: 1"}));
        }
    }
}

// Reads the log from its end, so another integer draw after these two in InitGame would break it,
// while extra draws earlier would not. Both thresholds are strict: 75 keeps the tiger hidden and
// 76 shows it, 50 stays dry and 51 rains.
TEST(NewBattle, TigerAndRainComeFromTheLastTwoDraws) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Battle b({}, seed);
        b.host.Game().InitGame();
        const auto& log = b.rng->log;
        ASSERT_GE(log.size(), 3u);
        const auto& tiger = log[log.size() - 2];
        const auto& rain = log.back();
        EXPECT_EQ(tiger.a, 0);
        EXPECT_EQ(tiger.b, 100);
        EXPECT_EQ(rain.a, 0);
        EXPECT_EQ(rain.b, 100);
        EXPECT_EQ(b.host.Game().TheTiger->activeSelf(), tiger.v > 75) << "draw " << tiger.v;
        EXPECT_EQ(b.host.Game().TheRain->activeSelf(), rain.v > 50) << "draw " << rain.v;
    }
}

TEST(NewBattle, TigerWalksToTheWestEdgeAndHides) {
    Battle b;
    GameManagerCS& gm = b.host.Game();
    TigerCntrl* tiger = TigerCntrl::On(gm.TheTiger);
    ASSERT_NE(tiger, nullptr);
    const Vec3 start = tiger->StartPos;
    tiger->Activate(true);
    EXPECT_TRUE(gm.TheTiger->activeSelf());
    EXPECT_EQ(tiger->state, "walk");
    EXPECT_EQ(gm.TheTiger->WorldPosition(), start);
    b.host.Advance(1.0f);
    EXPECT_EQ(gm.TheTiger->animator->state, "walk");
    // The tiger is still out at 49.5 s and gone at 50.5 s, so the walk must end within that
    // second. A change of its speed or path moves the end.
    b.host.Advance(48.5f);
    EXPECT_TRUE(gm.TheTiger->activeSelf());
    b.host.Advance(1.0f);
    EXPECT_FALSE(gm.TheTiger->activeSelf());
    EXPECT_EQ(tiger->state, "idle");
    const Vec3 goal = MapFunctions::GetHexPosVec(257);
    EXPECT_NEAR(gm.TheTiger->WorldPosition().x, goal.x, 1e-3);
    EXPECT_NEAR(gm.TheTiger->WorldPosition().z, goal.z, 1e-3);
    EXPECT_GT(start.x, MapFunctions::GetHexPosVec(31).x);
}

TEST(NewTurn, RefreshesUnitsInPlayAndLeavesTheRestAlone) {
    handbuilt::HandBuiltBattle b;
    // Only the positive statuses are in play. Sides alternate with the index, so those three are
    // two units of side 1 and one of side 2, and the refresh must reach both sides.
    const int statuses[] = {1, 2, 3, 0, -1, -2};
    for (int i = 0; i < 6; ++i) {
        const int side = i % 2 ? 2 : 1;
        const int udx =
            b.Place({.side = side, .cell = statuses[i] > 0 ? handbuilt::CellAt(5, i * 3) : -1, .status = statuses[i]});
        UnitType& u = GM::Units[udx];
        // MVC starts below MVP and TrnAct is set, so a refreshed unit can be told from an
        // untouched one: its MVC goes from 1 to 5.
        u.MVP = 5;
        u.MVC = 1;
        u.TrnAct = true;
    }
    GameManagerCS& gm = b.host.Game();
    Scene& s = b.host.GetScene();
    SceneRef tmp = s.Create("_tmpMark", gm.MapObjects.get());
    SceneRef keep = s.Create("Hex 40 IP", gm.MapObjects.get());
    gm.ReSetTurn();
    // Counts on the units standing in GM::Units from index 0 in the order they were placed.
    for (int i = 0; i < 6; ++i) {
        const UnitType& u = GM::Units[i];
        if (statuses[i] > 0) {
            EXPECT_FALSE(u.TrnAct) << i;
            EXPECT_EQ(u.MVC, 5) << i;
        } else {
            EXPECT_TRUE(u.TrnAct) << i;
            EXPECT_EQ(u.MVC, 1) << i;
            EXPECT_EQ(u.Status, statuses[i]) << i;
        }
    }
    EXPECT_FALSE(tmp);
    EXPECT_TRUE(keep);
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], GM::GameStats.MaxCmndPts[1]);
    EXPECT_GT(GM::GameStats.CurCmndPts[1], 0);
}

TEST(Restart, PutsTheStoredReportBackAtOnceWithoutGrowingIt) {
    handbuilt::HandBuiltBattle b;
    b.Place({.side = 2, .cell = handbuilt::CellAt(3, 3)});
    // Placed after an enemy, so the later check of HotUnit shows that the restart does not simply
    // take the first unit.
    const int own = b.Place({.side = 1, .cell = handbuilt::CellAt(9, 9)});
    auto& gs = GM::GameStats;
    gs.CurTurn = 3;
    // The last entry is indented: the report label must pass over it and show the line before,
    // while the log keeps all three and puts a turn heading in front.
    gs.RptTxt = {"US Turn: 3", "Sgt Bell Entrenches...", "   odds shown: Eliminate 10%"};
    gs.RptQue = {"a line of the battle before"};
    gs.Status = "OPTIONS";
    gs.HotSide = 1;
    // A draw of 60 is high enough to bring rain. It is the only one scripted, and the closing
    // check on Remaining() proves it was used.
    b.Script({60});
    b.host.Game().ReStartGame();
    EXPECT_EQ(gs.RptTxt.size(), 3u);
    // The latest line at once, nothing waiting behind it; the whole history in the log.
    EXPECT_EQ(b.host.Find("Txt_Report")->text->text, "// Sgt Bell Entrenches...");
    EXPECT_TRUE(gs.RptQue.empty());
    EXPECT_EQ(b.host.Find("LogKeeper")->GetComponent<LogPanel>()->Log().Lines(),
              (std::vector<std::string>{"-- Turn 3 --", "US Turn: 3", "Sgt Bell Entrenches...", "   odds shown: Eliminate 10%"}));
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_TRUE(b.host.Game().TheRain->activeSelf());
    EXPECT_FALSE(b.host.Game().TheTiger->activeSelf());
    EXPECT_EQ(gs.HotUnit, own);
    EXPECT_TRUE(b.host.UI().CmdButtons[10]->button->interactable);
    EXPECT_EQ(b.rng->Remaining(), 0u);
}

TEST(Restart, LowRainDrawLeavesTheSkyAsItWas) {
    handbuilt::HandBuiltBattle b;
    b.Place({.side = 1, .cell = handbuilt::CellAt(9, 9)});
    b.Place({.side = 2, .cell = handbuilt::CellAt(3, 3)});
    // A 50 brings no rain where the 60 of the previous test did, in keeping with the strict
    // comparison of a new battle.
    b.Script({50});
    b.host.Game().ReStartGame();
    EXPECT_FALSE(b.host.Game().TheRain->activeSelf());
}

}  // namespace
}  // namespace tf
