#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand_built_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;

// Two US teams and two NVA-VC teams in the middle of open ground, the player's pulse under way.
struct PulseBattle : handbuilt::HandBuiltBattle {
    int us0, vc0, us1, vc1;
    PulseBattle() {
        us0 = Place({.side = 1, .cell = CellAt(12, 10)});
        vc0 = Place({.side = 2, .cell = CellAt(3, 10), .wpn = kAK47});
        us1 = Place({.side = 1, .cell = CellAt(12, 12)});
        vc1 = Place({.side = 2, .cell = CellAt(3, 12), .wpn = kAK47});
        for (UnitType& u : GM::Units) {
            u.MVP = u.MVC = 5;
            u.Ammo = u.AmmoMax = 10;  // loaded: nobody needs to reload
        }
        auto& gs = GM::GameStats;
        gs.Status = "ACTIVE";
        gs.MaxTurn = 30;
        gs.MrlBrkPt = {0, 33, 50};
        gs.MaxCmndPts = {0, 4, 4};
        gs.CurCmndPts = {0, 3, 3};
        gs.HotSide = 1;
        host.Game().SelectFirstUnit(1);
    }
    // Both NVA teams have had their go this turn, so the opponent's pulse tries them and passes.
    void OpponentSpent() {
        GM::GameStats.AIUntLst = {vc0, vc1};
        for (UnitType& u : GM::Units)
            if (u.Side == 2) u.TrnAct = true;
    }
    // A pulse of the spent opponent draws only whether to hold back from the far-off enemy.
    void ScriptOpponentPass() { Script({99}); }
    // The assist ranks each US team with a draw of its own: neither has anything better to do.
    void ScriptAssistFindsNothing() { Script({4, 9}); }
    void Pulse(float delay) { host.GetClock().Start(host.Game().RunNextPulse(delay)); }
    void Frame() { host.Frame(host.GetClock().FrameSeconds()); }
    bool Reported(const std::string& line) {
        const auto& r = host.Report();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
};

TEST(Pulse, BothSidesWithPointsSplitTheDrawAtFifty) {
    struct Case {
        int draw, side;
    };
    for (const Case& c : {Case{0, 1}, Case{49, 1}, Case{50, 2}, Case{99, 2}}) {
        PulseBattle b;
        b.OpponentSpent();
        b.Script({double(c.draw)});
        if (c.side == 2) b.ScriptOpponentPass();
        b.Pulse(0);
        b.Frame();
        EXPECT_EQ(GM::GameStats.HotSide, c.side) << "draw " << c.draw;
        EXPECT_EQ(GM::GameStats.Status, c.side == 1 ? "ACTIVE" : "AI");
        EXPECT_EQ(b.rng->Remaining(), 0u);
    }
}

TEST(Pulse, ASpentSideIsNeverHandedThePulse) {
    struct Case {
        int us, vc, draw, side;
    };
    for (const Case& c : {Case{3, 0, 99, 1}, Case{3, -2, 60, 1}, Case{0, 3, 0, 2}, Case{-1, 3, 49, 2}}) {
        PulseBattle b;
        GM::GameStats.CurCmndPts = {0, c.us, c.vc};
        b.OpponentSpent();
        b.Script({double(c.draw)});
        if (c.side == 2) b.ScriptOpponentPass();
        b.Pulse(0);
        b.Frame();
        EXPECT_EQ(GM::GameStats.HotSide, c.side) << c.us << "/" << c.vc << " draw " << c.draw;
        EXPECT_EQ(GM::GameStats.CurTurn, 1);
    }
}

TEST(Pulse, OpponentPassingZeroesItsPointsAndHandsBack) {
    PulseBattle b;
    auto& gs = GM::GameStats;
    b.OpponentSpent();
    b.Script({75});
    b.ScriptOpponentPass();
    b.Script({80});  // would go to the opponent if it still had points
    b.Pulse(0);
    b.Frame();
    EXPECT_EQ(gs.HotSide, 2);
    EXPECT_EQ(gs.CurCmndPts[2], 0);
    EXPECT_EQ(gs.Status, "AI");
    for (const SceneRef& btn : b.host.UI().CmdButtons) EXPECT_FALSE(btn->button->interactable);
    EXPECT_EQ(b.host.GetApp().cursor, "cursor_wait");
    // "X" waits no time: the next pulse comes on the next frame and must go to the player.
    b.Frame();
    EXPECT_EQ(gs.HotSide, 1);
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_EQ(b.host.GetApp().cursor, "");
    EXPECT_EQ(gs.CurTurn, 1);
    EXPECT_EQ(b.rng->Remaining(), 0u);
}

TEST(Pulse, NewTurnAlwaysOpensWithThePlayerAndItsTurnMessage) {
    PulseBattle b;
    auto& gs = GM::GameStats;
    gs.CurCmndPts = {0, 0, 0};
    gs.ActHex = 77;
    b.Script({99});
    b.Pulse(0);
    b.Frame();
    EXPECT_EQ(gs.CurTurn, 2);
    EXPECT_EQ(gs.HotSide, 1);
    EXPECT_EQ(gs.ActHex, -1);
    EXPECT_GT(gs.CurCmndPts[1], 0);
    EXPECT_EQ(gs.CurCmndPts[1], gs.MaxCmndPts[1]);
    EXPECT_EQ(gs.CurCmndPts[2], gs.MaxCmndPts[2]);
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_TRUE(b.Reported("US Turn: 2"));
}

TEST(Pulse, PlayerPulseAfterSpendingShowsNoTurnMessage) {
    PulseBattle b;
    b.Script({10});
    b.Pulse(0);
    b.Frame();
    EXPECT_EQ(GM::GameStats.HotSide, 1);
    EXPECT_FALSE(b.Reported("US Turn: 1"));
}

TEST(Pulse, BattleEndsOnlyWhenBothSidesAreSpent) {
    PulseBattle b;
    auto& gs = GM::GameStats;
    gs.MaxTurn = 1;  // over as soon as anyone asks
    b.Script({20});
    b.Pulse(0);
    b.Frame();
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_EQ(gs.CurTurn, 1);

    gs.CurCmndPts = {0, 0, 0};
    b.Pulse(0);
    b.Frame();  // no draw is made: the script is empty
    EXPECT_EQ(gs.Status, "OVER");
    EXPECT_EQ(gs.CurTurn, 1);
    for (const MapType& m : GM::Map) ASSERT_TRUE(m.Visible);
    EXPECT_FALSE(b.host.UI().BattleOver->activeSelf());
    b.host.Advance(0.95f);
    EXPECT_FALSE(b.host.UI().BattleOver->activeSelf());
    b.host.Advance(0.1f);
    EXPECT_TRUE(b.host.UI().BattleOver->activeSelf());
    EXPECT_EQ(b.host.GetClock().PendingRoutines(), 0u);
}

TEST(Pulse, WaitsItsDelayBeforeActing) {
    for (float delay : {0.0f, 1.0f, 1.5f, 1.75f, 2.0f}) {
        PulseBattle b;
        auto& gs = GM::GameStats;
        gs.ActHex = 40;
        b.Script({10});
        b.Pulse(delay);
        if (delay > 0) {
            b.host.Advance(delay - 0.05f);
            EXPECT_EQ(gs.ActHex, 40) << delay;
        }
        b.host.Advance(0.1f);
        EXPECT_EQ(gs.ActHex, -1) << delay;
    }
}

TEST(Pulse, DelayTableByActionCode) {
    struct Case {
        const char* code;
        float opponent, assist;
    };
    const Case cases[] = {{"FRS", 1.75f, 0}, {"ATK", 2, 2}, {"MVE", 0, 0}, {"X", 0, 0}, {"", 0, 0}, {"atk", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpponentPulseDelay(c.code), c.opponent) << c.code;
        EXPECT_EQ(AssistPulseDelay(c.code), c.assist) << c.code;
    }
}

TEST(Assist, NothingToDoReportsOnceAndHandsBackWithoutTurnMessage) {
    PulseBattle b;
    auto& gs = GM::GameStats;
    gs.CurCmndPts = gs.MaxCmndPts;
    b.ScriptAssistFindsNothing();
    const size_t before = b.host.Report().size();
    b.host.Game().AI_AssistStart();
    const auto& rpt = b.host.Report();
    ASSERT_EQ(rpt.size(), before + 1);
    EXPECT_EQ(rpt.back(), "No targets found...");
    EXPECT_FALSE(gs.AssistOn);
    EXPECT_EQ(gs.Status, "ACTIVE");
}

TEST(Assist, StartsOnlyWhileThePlayerMayAct) {
    PulseBattle b;
    GM::GameStats.Status = "AI";
    const size_t before = b.host.Report().size();
    b.host.Game().AI_AssistStart();
    EXPECT_EQ(b.host.Report().size(), before);
    EXPECT_EQ(GM::GameStats.Status, "AI");
}

TEST(Assist, CarriedOverAssistTakesThePlayerPulseQuietly) {
    PulseBattle b;
    auto& gs = GM::GameStats;
    gs.AssistOn = true;  // left running by an earlier battle
    gs.CurCmndPts = gs.MaxCmndPts;
    b.ScriptAssistFindsNothing();
    const size_t before = b.host.Report().size();
    b.host.Game().PlrPulse(true);
    EXPECT_FALSE(gs.AssistOn);
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_EQ(b.host.Report().size(), before);  // neither "No targets found..." nor a turn line
}

TEST(Stepping, NextUnitSkipsTheEnemyAndWraps) {
    PulseBattle b;
    auto& gs = GM::GameStats;
    // eliminated: never stepped to
    const int us2 = b.Place({.side = 1, .cell = CellAt(14, 14), .status = kEliminated});
    ASSERT_EQ(gs.HotUnit, b.us0);
    b.host.Game().SelectNextUnit();
    EXPECT_EQ(gs.HotUnit, b.us1);
    EXPECT_EQ(gs.HotHex, CellAt(12, 12));
    b.host.Game().SelectNextUnit();
    EXPECT_EQ(gs.HotUnit, b.us0);
    EXPECT_EQ(gs.LstPlrUnt, b.us0);
    EXPECT_NE(gs.HotUnit, us2);
    gs.Status = "AI";
    b.host.Game().SelectNextUnit();
    EXPECT_EQ(gs.HotUnit, b.us0);
}

TEST(Stepping, FirstUnitHonoursTheRememberedUnit) {
    struct Case {
        int lastPlr;  // index into the fixture's units, or beyond them
        int expectHot;
    };
    PulseBattle probe;
    const int vc0 = probe.vc0, us1 = probe.us1, us0 = probe.us0;
    for (const Case& c : {Case{us1, us1}, Case{vc0, -1}, Case{40, us0}, Case{-1, us0}}) {
        PulseBattle b;
        auto& gs = GM::GameStats;
        gs.HotUnit = -1;
        gs.LstPlrUnt = c.lastPlr;
        b.host.Game().SelectFirstUnit(1);
        EXPECT_EQ(gs.HotUnit, c.expectHot) << "remembered " << c.lastPlr;
    }
}

TEST(Stepping, NewBattleKeepsTheRememberedUnitAndAssist) {
    Host host(HostOptions{21, ""});
    host.Start();
    auto& gs = GM::GameStats;
    host.Find("Btn_Start")->button->onClick();
    gs.LstPlrUnt = 999;
    gs.HotUnit = 998;
    gs.AssistOn = true;
    host.Game().InitGame();
    EXPECT_EQ(gs.LstPlrUnt, 999);
    EXPECT_EQ(gs.HotUnit, 998);
    EXPECT_TRUE(gs.AssistOn);
}

TEST(Pulse, TurnsRunOneAfterAnotherUntilTheLastEndsTheBattle) {
    Host host(HostOptions{31, ""});
    host.Start();
    auto& gs = GM::GameStats;
    // The VC hold their camp and nobody of theirs may take it, so only wiping out the US force
    // could end this battle before its last turn.
    gs.MissionType = 4;
    gs.JungleDensity = 1;
    host.Find("Btn_Start")->button->onClick();
    ASSERT_EQ(gs.MaxTurn, 40);
    int guard = 0;
    while (gs.Status != "OVER" && ++guard < 1000) {
        if (gs.Status == "ACTIVE") {
            gs.CurCmndPts[1] = 0;  // the player gives up the rest of the turn
            host.GetClock().Start(host.Game().RunNextPulse(0));
        }
        host.Advance(0.05f);
    }
    EXPECT_EQ(gs.Status, "OVER");
    EXPECT_EQ(gs.CurTurn, 40);
    EXPECT_LE(gs.CurCmndPts[2], 0);  // the opponent was spent too: the battle ended where the turn ran out
    std::vector<std::string> turnLines, expected;
    for (const std::string& line : host.Report())
        if (line.rfind("US Turn: ", 0) == 0) turnLines.push_back(line);
    for (int t = 1; t <= 40; ++t) expected.push_back("US Turn: " + std::to_string(t));
    EXPECT_EQ(turnLines, expected);
    host.Advance(1.05f);
    EXPECT_TRUE(host.UI().BattleOver->activeSelf());
    EXPECT_EQ(host.Find("Txt_AAR_MsnTyp")->text->text, "Type: VC Static Defense");
}

}  // namespace
}  // namespace tf
