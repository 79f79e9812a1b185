#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand_built_battle.h"
#include "platform/key_codes.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;

// The player's pulse of a fresh turn, one VC unit to the north; US units are added per test.
struct AssistBattle : handbuilt::HandBuiltBattle {
    int vc;
    AssistBattle() {
        vc = Place({.side = 2, .cell = CellAt(2, 10), .wpn = kAK47});
        auto& gs = GM::GameStats;
        gs.Status = "ACTIVE";
        gs.HotSide = 1;
        gs.MaxCmndPts = gs.CurCmndPts = {0, 6, 6};
        gs.CurTurn = 3;
        gs.MaxTurn = 20;
    }
    int AddUS(int cell, int status, int ammo) {
        const int u = Place({.side = 1, .cell = cell, .status = status});
        UnitType& t = GM::Units[u];
        t.Ammo = ammo;
        t.AmmoMax = 10;
        t.MVP = t.MVC = 5;
        return u;
    }
    std::vector<std::string> ReportSince(size_t mark) {
        const auto& r = host.Report();
        return std::vector<std::string>(r.begin() + static_cast<long>(mark), r.end());
    }
};

TEST(PlayerAssist, AForceThatCanOnlyMoveHandsBackAtOnce) {
    AssistBattle b;
    b.AddUS(CellAt(14, 8), 1, 10);
    b.AddUS(CellAt(14, 12), 1, 10);
    b.Script({4, 9});  // the ordering draws of the two US units
    const size_t mark = b.host.Report().size();
    b.host.Game().AI_AssistStart();
    EXPECT_EQ(b.ReportSince(mark), (std::vector<std::string>{"No targets found..."}));
    EXPECT_FALSE(GM::GameStats.AssistOn);
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    EXPECT_EQ(b.rng->Remaining(), 0u);
    b.host.Advance(3.0f);  // no pulse was started: nothing more happens
    EXPECT_EQ(b.ReportSince(mark).size(), 1u);
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
}

TEST(PlayerAssist, KeepsPlayingWhileThereIsSomethingToDo) {
    AssistBattle b;
    const int shooter = b.AddUS(CellAt(6, 10), 1, 10);
    b.Script({1});
    const size_t mark = b.host.Report().size();
    b.host.Game().AI_AssistStart();
    EXPECT_TRUE(GM::GameStats.AssistOn);
    EXPECT_EQ(GM::GameStats.Status, "AI");
    EXPECT_TRUE(GM::Units[shooter].TrnAct);
    const auto lines = b.ReportSince(mark);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "No targets found..."), 0);
}

TEST(PlayerAssist, FightsInPlaceOnly) {
    struct Case {
        int status, ammo, row;      // the US unit; row 6 is in range of the VC unit, row 14 is not
        std::vector<double> draws;  // ordering, urge to rally, rally roll
        const char* code;
    };
    const Case cases[] = {
        {1, 10, 6, {1}, "ATK"},
        {1, 0, 14, {1}, "RLD"},     // nothing to shoot at, so it reloads
        {1, 0, 6, {1}, "RLD"},      // an empty weapon cannot fire
        {2, 10, 6, {1, 5}, "ATK"},  // shaken but not urged to rally: it fires
        {3, 10, 6, {1, 1, 9}, "RLY"},
        {3, 10, 6, {1, 0, 9}, "RLY"},  // pinned men can neither fire nor reload: the last try
    };
    for (const Case& c : cases) {
        AssistBattle b;
        const int us = b.AddUS(CellAt(c.row, 10), c.status, c.ammo);
        b.Script(c.draws);
        std::string code = "?";
        EXPECT_EQ(b.host.AI().AI_AssistActions(1, false, code), us) << c.code;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(b.rng->Remaining(), 0u) << c.code;
    }
}

TEST(PlayerAssist, NothingToDoLeavesTheCodeAtX) {
    AssistBattle b;
    const int acted = b.AddUS(CellAt(6, 10), 1, 10);
    GM::Units[acted].TrnAct = true;
    std::string code = "ATK";
    EXPECT_EQ(b.host.AI().AI_AssistActions(1, false, code), -1);
    EXPECT_EQ(code, "X");
    EXPECT_TRUE(GM::GameStats.ASUntLst.empty());  // units that acted drop out
}

TEST(PlayerAssist, ACapturingUnitIsTriedFirstButNeverCaptures) {
    AssistBattle b;
    const int shooter = b.AddUS(CellAt(6, 10), 1, 10);
    const int taker = b.AddUS(CellAt(15, 21), 1, 0);
    auto& gs = GM::GameStats;
    gs.VicObj.Hex = CellAt(15, 20);
    gs.VicObj.Typ = 1;
    gs.VicObj.Cap = 0;
    gs.CapDist = 4;
    b.Script({1, 1});
    std::string code;
    EXPECT_EQ(b.host.AI().AI_AssistActions(1, false, code), taker);
    EXPECT_EQ(code, "RLD");
    EXPECT_EQ(gs.ASUntLst, (std::vector<int>{taker, shooter}));
    EXPECT_EQ(gs.VicObj.Cap, 0);
    EXPECT_EQ(GM::Units[taker].Ammo, 10);
}

// Stop assist, pressed or by key, lets the pulse under way run out and gives the player the next one:
// the second reloader is left for the player.
TEST(PlayerAssist, StopHandsBackTheNextPulse) {
    for (const int key : {0, int('U'), int(keys::Escape)}) {
        AssistBattle b;
        const int first = b.AddUS(CellAt(14, 8), 1, 0);
        const int second = b.AddUS(CellAt(14, 12), 1, 0);
        auto& gs = GM::GameStats;
        b.host.UI().SetUIPnlStatus(true);
        Button& assist = *b.host.Find("Btn_Assist")->button;
        b.Script({4, 9, 10});  // the two units' ordering draws, then the next pulse's side: 1
        assist.onClick();
        ASSERT_TRUE(gs.AssistOn);
        ASSERT_EQ(GM::Units[first].Ammo + GM::Units[second].Ammo, 10) << "one unit reloaded";
        if (key == 0) {
            assist.onClick();
        } else {
            b.host.GetInput().keysPressed = {key};
            b.host.UI().HandleShortcuts();
        }
        EXPECT_FALSE(gs.AssistOn) << key;
        b.host.Advance(1.0f);
        EXPECT_EQ(gs.Status, "ACTIVE") << key;
        EXPECT_EQ(gs.HotSide, 1);
        EXPECT_EQ(GM::Units[first].Ammo + GM::Units[second].Ammo, 10) << "the other is the player's to reload";
        EXPECT_EQ(b.rng->Remaining(), 0u);
        EXPECT_EQ(b.host.Report().back(), "Assist stopped: the platoon's next pulse is yours.");
    }
}

TEST(PlayerAssist, TheButtonSaysWhatAPressWouldDo) {
    AssistBattle b;
    b.host.UI().SetUIPnlStatus(true);
    Button& assist = *b.host.Find("Btn_Assist")->button;
    b.host.Advance(0.05f);
    EXPECT_EQ(assist.label, "Assist");
    EXPECT_NE(assist.tooltip.find("until it finds nothing to do"), std::string::npos) << assist.tooltip;
    GM::GameStats.AssistOn = true;
    b.host.Advance(0.05f);
    EXPECT_EQ(assist.label, "Stop assist");
    EXPECT_NE(assist.tooltip.find("Esc"), std::string::npos) << assist.tooltip;
}

}  // namespace
}  // namespace tf
