/*
 * Checks the battle's running log at two levels. The first two tests call the text functions
 * directly: report lines go into a bounded list through KeepReportLine, and BattleLog turns that
 * list into lines with turn headings. The other two work a whole screen through LogScreen, which
 * feeds keys, button clicks and frames to the host and reads the panel's text back. Units are
 * static state of GameManagerCS, so these tests reach them without going through the host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/battle_log.h"
#include "interface/log_panel.h"
#include "interface/report_history.h"
#include "lineup_ground.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using Lines = std::vector<std::string>;

TEST(BattleLog, KeepsEachTurnsLineAheadOfItsLinesAndReadsThemAsHeadings) {
    Lines kept;
    const auto keep = [&](const std::string& line, int turn) { KeepReportLine(kept, line, turn, 100); };
    keep("US Turn: 1", 1);
    keep("US-1 [M-16] opens fire...", 1);
    keep(OddsLine("Eliminate 20%  Panic 30%  No effect 50%"), 1);
    keep("VC-2 Panics...", 1);
    // The computer moves first in turn 2: its line comes after turn 2's line, which the turn's
    // announcement later does not repeat.
    keep("VC-3 moves from 0304 to 0305.", 2);
    keep("US Turn: 2", 2);
    keep("", 2);
    EXPECT_EQ(kept, (Lines{"US Turn: 1", "US-1 [M-16] opens fire...", "   odds shown: Eliminate 20%  Panic 30%  No effect 50%",
                           "VC-2 Panics...", "US Turn: 2", "VC-3 moves from 0304 to 0305.", ""}));
    // An empty line counts as the latest one, while a line made by OddsLine is passed over for the
    // line before it.
    EXPECT_EQ(LatestReportLine(kept), "");
    EXPECT_EQ(LatestReportLine({"a", OddsLine("x")}), "a");

    BattleLog log;
    for (const std::string& line : kept) log.Add(line);
    // Seven kept lines become eight: each of the two turn lines gains a heading above it, and the
    // empty line is left out.
    EXPECT_EQ(log.Lines(), (Lines{"-- Turn 1 --", "US Turn: 1", "US-1 [M-16] opens fire...",
                                  "   odds shown: Eliminate 20%  Panic 30%  No effect 50%", "VC-2 Panics...",
                                  "-- Turn 2 --", "US Turn: 2", "VC-3 moves from 0304 to 0305."}));

    // A full history drops its oldest lines.
    for (int i = 0; i < 120; ++i) keep("line " + std::to_string(i), 3);
    // At least 127 lines have gone in by now, 7 before the loop and 120 in it, against the limit
    // of 100 passed by keep.
    EXPECT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.back(), "line 119");
}

TEST(BattleLog, OnlyATurnLineOpensATurn) {
    const struct {
        const char* line;
        // The number must fill the rest of the line and fit an int: "3x" and 99999999999 both give
        // -1, not 3 or a wrapped value.
        int turn;
    } cases[] = {{"US Turn: 7", 7}, {"US Turn: 12", 12}, {"US Turn: ", -1}, {"US Turn: 3x", -1},
                 {"US Turn: 99999999999", -1}, {"VC Turn: 3", -1}, {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(TurnOfLine(c.line), c.turn) << c.line;
}

struct LogScreen : lineup::Lineup {
    // The base class is built first, so host and its objects exist when this reference is bound.
    LogPanel& log = *host.Find("LogKeeper")->GetComponent<LogPanel>();
    void Key(int key) {
        // The key is only set here; the frame that follows lets the panel act on it.
        host.GetInput().keysPressed = {key};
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
    // Cuts out the preview's second line. With newlines at 3 and 13 it starts at 4 and is 13 - 3 -
    // 1 = 9 characters long.
    const std::string chances = preview.substr(preview.find('\n') + 1, preview.find('\n', preview.find('\n') + 1) -
                                                                           preview.find('\n') - 1);
    ASSERT_EQ(chances.rfind("Eliminate ", 0), 0u) << preview;
    s.host.UI().CmdButtons[0]->button->onClick();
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
    // A frame has to pass before the comparison, or an unchanged text would prove nothing about
    // the new line.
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
