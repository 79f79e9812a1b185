#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

constexpr int kRally = 1, kExfil = 9, kEndTurn = 10;

// A started battle on the player's pulse, a fresh team selected and points enough to act.
struct Battle {
    Host host{HostOptions{8, ""}};
    int team = -1;

    Battle() {
        host.Start();
        host.Find("Btn_Start")->button->onClick();
        host.Advance(6);
        GM::GameStats.CurCmndPts[2] = 0;
        GM::GameStats.MaxCmndPts[1] = GM::GameStats.CurCmndPts[1] = 12;
        // The first match ends the loop; with none, team stays -1, which the tests that index by
        // it rule out first.
        for (int u = 0; u < int(GM::Units.size()) && team < 0; ++u)
            if (GM::Units[u].Side == 1 && GM::Units[u].Status == 1 && !GM::Units[u].TrnAct) team = u;
        host.UI().SelectUnit(team);
        Frame();
    }
    void Frame() { host.Frame(1.0f / 60); }
    std::string Text(const char* name) { return host.Find(name)->text->text; }
    Button& Cmd(int i) { return *host.UI().CmdButtons[i]->button; }
};

TEST(DisplayKeeper, PanelsFollowAUnitThatLeavesTheMap) {
    Battle b;
    ASSERT_GE(b.team, 0);
    ASSERT_EQ(b.Text("Txt_UnitNam"), "// " + GM::Units[b.team].Name);
    // The unit stands on its way home and may leave.
    GM::Units[b.team].canExfil = 1;
    // No frame has run since canExfil was set, so the button is opened by hand.
    b.Cmd(kExfil).interactable = true;
    b.Cmd(kExfil).onClick();
    ASSERT_LE(GM::Units[b.team].Status, 0);
    b.Frame();
    // The points are read after the order, so the check holds whatever leaving cost.
    EXPECT_EQ(b.Text("Txt_Cmnd"), "// Bravo Co 1st Plt Cmnd Pts:" + std::to_string(GM::GameStats.CurCmndPts[1]));
    EXPECT_FALSE(b.Cmd(kExfil).interactable);
    EXPECT_FALSE(b.Cmd(kRally).interactable);
    EXPECT_TRUE(b.Cmd(kEndTurn).interactable);
    EXPECT_EQ(b.Text("Txt_UnitNam"), "");
    EXPECT_EQ(b.Text("Txt_UnitSts"), "");
}

TEST(DisplayKeeper, ScoreAndStatusFollowAShotAtOnce) {
    Battle b;
    ASSERT_GE(b.team, 0);
    int enemy = -1;
    for (int u = 0; u < int(GM::Units.size()) && enemy < 0; ++u)
        if (GM::Units[u].Side == 2 && GM::Units[u].Status > 0) enemy = u;
    ASSERT_GE(enemy, 0);
    // Taken before the shot: from a difference of 0, the text must show 10 afterwards.
    const int score = GM::GameStats.VictoryPts[1] - GM::GameStats.VictoryPts[2];
    b.host.Actions().ZapUnit(enemy, 0);
    // The selected team is struck while it is shown.
    GM::Units[b.team].Status = 3;
    // Status was written straight into the unit with no call to the UI, so this one frame must
    // bring the text up to date.
    b.Frame();
    EXPECT_EQ(b.Text("Txt_Score"), "// Score: " + std::to_string(score + 10));
    EXPECT_EQ(b.Text("Txt_UnitSts"), "// Status: Pinned");
}

TEST(DisplayKeeper, NoCommandOpensBehindTheAfterActionReport) {
    Battle b;
    // End turn is open beforehand, so finding it closed below shows a real change.
    ASSERT_TRUE(b.Cmd(kEndTurn).interactable);
    GM::GameStats.Status = "OVER";
    b.host.UI().EndBattle();
    b.Frame();
    for (int i = 0; i <= kEndTurn; ++i) EXPECT_FALSE(b.Cmd(i).interactable) << i;
}

TEST(DisplayKeeper, ANewCommandShowsItsOwnLineNotTheBacklog) {
    Battle b;
    ASSERT_GE(b.team, 0);
    b.host.Advance(3);  // the opening lines have all been shown
    UIManagerCS& ui = b.host.UI();
    ui.AddToReport("old one", true);
    ui.AddToReport("old two", true);
    ui.AddToReport("old three", true);
    b.Frame();
    ASSERT_EQ(b.Text("Txt_Report"), "// old one");
    GM::Units[b.team].Status = 2;
    // SelectUnit must open the rally button by itself, since no frame runs before the assert.
    ui.SelectUnit(b.team);
    ASSERT_TRUE(b.Cmd(kRally).interactable);
    b.Cmd(kRally).onClick();
    b.Frame();
    b.Frame();
    // Whatever the command and its pulse reported, the line is one of theirs.
    const auto& history = ui.ReportHistory();
    const auto oldThree = std::find(history.begin(), history.end(), "old three");
    ASSERT_NE(oldThree, history.end());
    const std::string line = b.Text("Txt_Report");
    // The search starts past "old three", so a display still showing "// old two" finds no match
    // and fails.
    EXPECT_NE(std::find_if(oldThree + 1, history.end(), [&](const std::string& l) { return "// " + l == line; }),
              history.end())
        << line;
}

Routine PinAfter(Clock& clock, float seconds, int unit) {
    co_await clock.Wait(seconds);
    GM::Units[unit].Status = 3;
}

// The simulator runs its frames quiet, so only the clock's own changes reach the views: a change
// made by a routine on the clock shows as it would on frames driven from outside.
TEST(DisplayKeeper, AChangeOnTheClockShowsOnQuietFrames) {
    Battle b;
    ASSERT_GE(b.team, 0);
    ASSERT_NE(b.Text("Txt_UnitSts"), "// Status: Pinned");
    b.host.GetClock().Start(PinAfter(b.host.GetClock(), 0.5f, b.team));
    for (int i = 0; i < 60; ++i) b.host.QuietFrame(1.0f / 60);
    EXPECT_EQ(b.Text("Txt_UnitSts"), "// Status: Pinned");
}

}  // namespace
}  // namespace tf
