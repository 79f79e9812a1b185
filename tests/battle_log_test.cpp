/*
 * Covers the battle log at two levels: the plain list of lines grouped by turn, and the panel that
 * shows it in a running battle. The screen tests drive keys, buttons and a real shot through the
 * host, then compare the stored lines or the visible page. The odds kept with a shot must equal
 * those in the preview the player saw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/battle_log.h"
#include "interface/log_panel.h"
#include "lineup_ground.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using Lines = std::vector<std::string>;

// A heading is added when the turn number changes, and the optional third argument becomes an
// indented odds line under its shot.
TEST(BattleLog, GroupsLinesUnderTheirTurnWithEachShotsOdds) {
    BattleLog log;
    log.Add("", 1);  // the blank opening line takes no room
    log.Add("US Turn: 1", 1);
    log.Add("US-1 [M-16] opens fire...", 1, "Eliminate 20%  Panic 30%  No effect 50%");
    log.Add("VC-2 Panics...", 1);
    log.Add("US Turn: 2", 2);
    EXPECT_EQ(log.Lines(), (Lines{"-- Turn 1 --", "US Turn: 1", "US-1 [M-16] opens fire...",
                                  "   odds shown: Eliminate 20%  Panic 30%  No effect 50%", "VC-2 Panics...",
                                  "-- Turn 2 --", "US Turn: 2"}));
    // Clearing also forgets the current turn, so the next line gets its heading again although
    // turn 2 was already open.
    log.Clear();
    log.Add("Grenade...", 2);
    EXPECT_EQ(log.Lines(), (Lines{"-- Turn 2 --", "Grenade..."}));
}

struct LogScreen : lineup::Lineup {
    // Bound once at construction, after the base class has built the host that owns the panel.
    LogPanel& log = *host.Find("LogKeeper")->GetComponent<LogPanel>();
    void Key(int key) {
        host.GetInput().keysPressed = {key};
        // The key is seen by the one frame run here, so a call counts as a single press.
        host.Frame(host.GetClock().FrameSeconds());
    }
    std::string Shown() { return host.Find("Txt_Log")->text->text; }
    bool Open() { return host.Find("UIPnl_Log")->activeSelf(); }
    void Click(const char* name) { host.Find(name)->button->onClick(); }
};

TEST(BattleLog, KeepsTheShotWithTheOddsThePlayerWasShown) {
    LogScreen s;
    ASSERT_GE(s.shooter, 0);
    GM::Units[s.nearer].IsKnown = true;
    s.Press(GM::Units[s.shooter].Cell);
    const std::string preview = s.Preview();
    // Cuts out the preview's second line: it starts after the first newline and its length is the
    // distance to the second, less one.
    const std::string chances = preview.substr(preview.find('\n') + 1, preview.find('\n', preview.find('\n') + 1) -
                                                                           preview.find('\n') - 1);
    ASSERT_EQ(chances.rfind("Eliminate ", 0), 0u) << preview;
    s.host.UI().CmdButtons[0]->button->onClick();
    // The shot plays out over game time, so the clock is moved on before the log is read.
    s.host.Advance(2.2f);
    const Lines& lines = s.log.Log().Lines();
    const auto fired = std::find(lines.begin(), lines.end(),
                                 GM::Units[s.shooter].Name + " [" + GM::Units[s.shooter].WpnName + "] opens fire...");
    ASSERT_NE(fired, lines.end());
    ASSERT_NE(fired + 1, lines.end());
    EXPECT_EQ(*(fired + 1), "   odds shown: " + chances);
    EXPECT_EQ(lines.front(), "-- Turn 1 --");
}

TEST(BattleLog, OpensByKeyAndButtonAndPagesBack) {
    LogScreen s;
    EXPECT_TRUE(s.host.Find("Btn_Log")->ActiveInHierarchy());
    s.Key('L');
    ASSERT_TRUE(s.Open());
    for (int i = 0; i < 40; ++i) s.host.UI().AddToReport("line " + std::to_string(i), true);
    s.host.Frame(1.0f / 60);
    const std::string newest = s.Shown();
    EXPECT_NE(newest.find("line 39"), std::string::npos);
    EXPECT_EQ(newest.find("line 20"), std::string::npos);

    s.Click("Btn_LogOlder");
    const std::string older = s.Shown();
    EXPECT_EQ(older.find("line 39"), std::string::npos);
    EXPECT_NE(older.find("line 20"), std::string::npos);
    // Lines arriving while paged back leave the page where it is.
    s.host.UI().AddToReport("line 40", true);
    // The frame gives the panel its chance to redraw; the page must come out unchanged even so.
    s.host.Frame(1.0f / 60);
    EXPECT_EQ(s.Shown(), older);
    s.Click("Btn_LogNewer");
    s.Click("Btn_LogNewer");
    EXPECT_NE(s.Shown().find("line 40"), std::string::npos);

    s.Click("Btn_LogClose");
    EXPECT_FALSE(s.Open());
    s.Click("Btn_Log");
    EXPECT_TRUE(s.Open());
    s.Key('L');
    EXPECT_FALSE(s.Open());
}

}  // namespace
}  // namespace tf
