#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/log_panel.h"
#include "sim/autoplayer.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using Lines = std::vector<std::string>;

Lines LogOf(Host& host) { return host.Find("LogKeeper")->GetComponent<LogPanel>()->Log().Lines(); }
std::string ReportLine(Host& host) { return host.Find("Txt_Report")->text->text; }

// The autoplayer fights the platoon's pulses until the player may command in turn `turn`.
void PlayUntilTurn(Host& host, int turn) {
    int moved = -1;
    for (int frame = 0; frame < 60 * 3600; ++frame) {
        if (GM::GameStats.Status == kStatusOver) break;
        if (GM::GameStats.CurTurn >= turn && host.UI().IsCmndOpen()) return;
        if (GM::GameStats.Status == kStatusActive && host.Game().pulseCount != moved) {
            moved = host.Game().pulseCount;
            sim::AutoPlay(host);
        }
        host.Frame(host.GetClock().FrameSeconds());
    }
    FAIL() << "the battle never came to turn " << turn;
}

int Headings(const Lines& log) {
    return int(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("-- Turn ", 0) == 0; }));
}

TEST(LogComesBack, ASavedOrContinuedBattleHasItsLogLineForLineInANewRun) {
    fixtures::TempDir dir;
    Lines atSave, atResume;
    std::string lineAtSave;
    {
        Host first(HostOptions{777, dir / "prefs"});
        first.Start();
        first.Find("Btn_Start")->button->onClick();
        PlayUntilTurn(first, 4);
        first.UI().ShowSettings();
        first.UI().SaveCheckPoint();
        atSave = LogOf(first);
        lineAtSave = "// " + GM::GameStats.RptTxt.back();
        // The game keeps the resume slot as each turn begins; the window then closes.
        PlayUntilTurn(first, 6);
        atResume = LogOf(first);
    }
    ASSERT_GE(Headings(atSave), 4);
    ASSERT_GT(atResume.size(), atSave.size());

    Host second(HostOptions{5, dir / "prefs"});
    second.Start();
    second.Find("Btn_Continue")->button->onClick();
    EXPECT_EQ(LogOf(second), atResume);
    second.Advance(0.1f);
    EXPECT_EQ(LogOf(second), atResume);

    // A load from the settings panel in the middle of the continued battle.
    second.UI().ShowSettings();
    second.UI().LoadCheckPoint();
    EXPECT_EQ(LogOf(second), atSave);
    // At once: the latest line, with nothing paced behind it.
    EXPECT_EQ(ReportLine(second), lineAtSave);
    EXPECT_TRUE(GM::GameStats.RptQue.empty());
}

TEST(LogComesBack, AnOlderCheckpointLoadsWithTheLinesItHas) {
    const struct {
        const char* what;
        Lines stored;  // an older game kept no history, or lines with no turn lines among them
        Lines log;
    } cases[] = {
        {"no history", {}, {"-- Turn 1 --", "US Turn: 1"}},
        {"lines without turns",
         {"Sgt Bell Entrenches...", "", "Game Saved..."},
         {"Sgt Bell Entrenches...", "Game Saved...", "-- Turn 1 --", "US Turn: 1"}},
    };
    for (const auto& c : cases) {
        Host host(HostOptions{21, ""});
        host.Start();
        host.Find("Btn_Start")->button->onClick();
        host.Advance(0.2f);
        GM::GameStats.RptTxt = c.stored;
        ASSERT_TRUE(host.IO().SaveGame());
        host.UI().LoadCheckPoint();
        ASSERT_EQ(GM::GameStats.Status, kStatusActive) << c.what;
        EXPECT_EQ(LogOf(host), c.log) << c.what;
        EXPECT_EQ(ReportLine(host), "// US Turn: 1") << c.what;

        // Played on, the log carries on under the turn's heading.
        host.UI().AddToReport("Sgt Bell Pinned!", true);
        Lines more = c.log;
        more.push_back("Sgt Bell Pinned!");
        EXPECT_EQ(LogOf(host), more) << c.what;
    }
}

}  // namespace
}  // namespace tf
