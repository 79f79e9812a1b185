#include <gtest/gtest.h>

#include "sim/autoplayer.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf::sim {

namespace {

SimArgs Choose(int mission, int jungle, int vcFire, bool vcFireGiven) {
    SimArgs a;
    a.mission = mission;
    a.jungle = jungle;
    a.usTroops = 1;
    a.vcTroops = 1;
    a.usFire = 3;
    a.vcFire = vcFire;
    a.vcFireGiven = vcFireGiven;
    a.vcMorale = 2;
    return a;
}

}  // namespace

TEST(SimBattle, SetUpStartsTheBattleWithTheChosenSetUp) {
    BattleRunner runner(Choose(2, 2, 1, true), 41);
    runner.SetUp();
    const GameStatsClass& g = GameManagerCS::GameStats;
    EXPECT_EQ(runner.GetHost().Seed(), 41u);
    EXPECT_EQ(g.Status, "ACTIVE");
    EXPECT_EQ(g.MissionType, 2);
    EXPECT_EQ(g.JungleDensity, 2);
    EXPECT_EQ(g.TroopLev, (SideArray{0, 1, 1}));
    EXPECT_EQ(g.FireSupport, (SideArray{0, 3, 1}));
    EXPECT_EQ(g.Morale[2], 2);
    EXPECT_EQ(g.CurFirePts, (SideArray{0, 6, 2}));
    EXPECT_FALSE(GameManagerCS::Units.empty());
}

// Each dense jungle hex gets one tree more per quality step, and every tree draws its place from
// the rules' source: the quality is part of what a seed replays.
TEST(SimBattle, TheQualityPlantsTheTreesOfTheSeededBattle) {
    for (int q : {0, 1, 2}) {
        SimArgs a = Choose(0, 2, 0, false);
        a.quality = q;
        BattleRunner runner(a, 17);
        runner.SetUp();
        EXPECT_EQ(GameManagerCS::GameStats.Quality, q);
        int dense = 0;
        for (const MapType& m : GameManagerCS::Map) dense += m.Jungle == 1;
        ASSERT_GT(dense, 0);
        EXPECT_EQ(int(runner.GetHost().Game().MapJungle->ChildCount()), dense * (q + 1)) << "quality " << q;
    }
}

TEST(SimBattle, UsStaticDefenceMovesVcFireSupportUnlessItWasChosen) {
    struct Case {
        int vcFire;
        bool given;
        int stored;
    };
    for (const Case& c : {Case{0, false, 2}, Case{0, true, 0}, Case{3, true, 3}}) {
        BattleRunner runner(Choose(3, 1, c.vcFire, c.given), 5);
        runner.SetUp();
        EXPECT_EQ(GameManagerCS::GameStats.FireSupport[2], c.stored) << c.vcFire << " given " << c.given;
        // The choice went through the start screen, so its selector shows it.
        EXPECT_EQ(runner.GetHost().Find("DD_VCFireSupport")->dropdown->value, c.stored);
    }
}

TEST(SimBattle, EndingEveryTurnRunsTheBattleToItsEndOneMovePerTurn) {
    BattleRunner runner(Choose(1, 1, 0, false), 2024);
    runner.SetUp();
    std::vector<int> pulsesAtMove;
    BattleOutcome b = runner.Fight([&](Host& host) {
        pulsesAtMove.push_back(host.Game().pulseCount);
        BattleRunner::EndTurn(host);
    });
    const GameStatsClass& g = GameManagerCS::GameStats;
    EXPECT_EQ(g.Status, "OVER");
    EXPECT_GE(b.endCode, 1);
    EXPECT_EQ(b.turns, g.CurTurn);
    EXPECT_EQ(b.maxTurn, 40);
    EXPECT_LE(b.turns, b.maxTurn);
    // Side 1 opens every turn and, having ended it, is not handed the pulse again that turn.
    EXPECT_EQ(static_cast<int>(pulsesAtMove.size()), b.turns);
    for (size_t i = 1; i < pulsesAtMove.size(); ++i) EXPECT_GT(pulsesAtMove[i], pulsesAtMove[i - 1]);
    EXPECT_EQ(b.pulses, runner.GetHost().Game().pulseCount);
    EXPECT_GE(b.pulses, b.turns);
    EXPECT_EQ(b.victoryPts, g.VictoryPts);
    EXPECT_EQ(b.seed, 2024u);
    EXPECT_EQ(b.mission, 1);
}

TEST(SimBattle, KillsCountTheOtherSidesLossesAndExfilTheLeavers) {
    BattleRunner runner(Choose(2, 0, 0, false), 77);
    runner.SetUp();
    std::vector<UnitType>& units = GameManagerCS::Units;
    std::vector<int> us, vc;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) (units[i].Side == 1 ? us : vc).push_back(i);
    ASSERT_GE(us.size(), 3u);
    ASSERT_GE(vc.size(), 2u);
    BattleOutcome b = runner.Fight([&](Host& host) {
        // The whole US force gone in the first turn, so nobody can add to the losses: two
        // eliminated, one off the map with points, the rest off without; and two VC losses.
        for (int i : us) units[i].Status = -2;
        units[us[0]].Status = 0;
        units[us[1]].Status = 0;
        units[us[2]].Status = -1;
        units[vc[0]].Status = 0;
        units[vc[1]].Status = 0;
        BattleRunner::EndTurn(host);
    });
    EXPECT_EQ(b.kills, (SideArray{0, 2, 2}));
    EXPECT_EQ(b.exfil, (SideArray{0, 1, 0}));
    EXPECT_EQ(b.turns, 1);
    EXPECT_EQ(b.endCode, 5);  // evade and escape ends when side 1 has nobody left
}

// The views only show: a battle nobody watches ends as the watched one does, though the tips of
// its closed commands never say why.
TEST(SimBattle, ABattleNobodyWatchesEndsAsTheWatchedOne) {
    struct Seen {
        BattleOutcome outcome;
        int tipsSayingWhy = 0;
    };
    auto fight = [](bool watched) {
        BattleRunner runner(Choose(3, 1, 1, true), 91);
        if (!watched) runner.GetHost().StopWatching();
        runner.SetUp(watched);
        Seen seen{runner.Fight(AutoPlay)};
        for (const SceneRef& b : runner.GetHost().UI().CmdButtons)
            seen.tipsSayingWhy += b && b->button && b->button->tooltip.find("Not now: ") != std::string::npos;
        return seen;
    };
    const Seen watched = fight(true), unwatched = fight(false);
    ASSERT_GT(watched.outcome.endCode, 0);
    EXPECT_EQ(unwatched.outcome.endCode, watched.outcome.endCode);
    EXPECT_EQ(unwatched.outcome.turns, watched.outcome.turns);
    EXPECT_EQ(unwatched.outcome.pulses, watched.outcome.pulses);
    EXPECT_EQ(unwatched.outcome.victoryPts, watched.outcome.victoryPts);
    EXPECT_EQ(unwatched.outcome.kills, watched.outcome.kills);
    EXPECT_GT(watched.tipsSayingWhy, 0);
    EXPECT_EQ(unwatched.tipsSayingWhy, 0);
}

}  // namespace tf::sim
