#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/log_panel.h"
#include "sim/autoplayer.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using Lines = std::vector<std::string>;

// Seeded battles fought by the autoplayer, the report line watched at every frame.
struct WatchedBattle {
    sim::BattleRunner runner;
    Lines shown;  // each line the report line showed, without its "// "

    WatchedBattle(int mission, uint64_t seed, int turns) : runner(Mission(mission), seed) {
        runner.SetUp();
        Host& h = runner.GetHost();
        int moved = -1;
        std::string last;
        while (GM::GameStats.Status != kStatusOver && GM::GameStats.CurTurn <= turns) {
            if (GM::GameStats.Status == kStatusActive && h.Game().pulseCount != moved) {
                moved = h.Game().pulseCount;
                sim::AutoPlay(h);
            }
            h.Frame(h.GetClock().FrameSeconds());
            const std::string now = h.Find("Txt_Report")->text->text;
            if (now != last) shown.push_back(now.substr(3));
            last = now;
        }
    }
    static sim::SimArgs Mission(int m) {
        sim::SimArgs a;
        a.mission = m;
        return a;
    }
    Host& host() { return runner.GetHost(); }
};

// Where the lines shown fall in the lines reported, in order; -1 from the first one out of order.
bool InOrder(const Lines& shown, const Lines& reported, std::string& first) {
    std::size_t at = 0;
    for (const std::string& line : shown) {
        while (at < reported.size() && reported[at] != line) ++at;
        if (at == reported.size()) {
            first = line;
            return false;
        }
        ++at;
    }
    return true;
}

TEST(ReportOrder, TheReportLineAndTheLogKeepTheOrderThingsHappenedIn) {
    // Seeds whose shots land in the very frame an earlier line's second runs out.
    for (const uint64_t seed : {777u, 778u, 779u}) {
        WatchedBattle b(0, seed, 6);
        const Lines& reported = b.host().Report();
        std::string first;
        EXPECT_TRUE(InOrder(b.shown, reported, first)) << "seed " << seed << ": \"" << first << "\" shown out of turn";

        // The log has every line of the battle from its first turn on, in the order it was reported, even
        // one reported in the very frame the loop stopped.
        Lines logged;
        for (const std::string& line : b.host().Find("LogKeeper")->GetComponent<LogPanel>()->Log().Lines())
            if (line.rfind("-- Turn ", 0) != 0 && line.rfind("   odds shown: ", 0) != 0) logged.push_back(line);
        Lines battle;
        const auto begun = std::find(reported.begin(), reported.end(), "US Turn: 1");
        for (auto line = begun; line != reported.end(); ++line)
            if (!line->empty()) battle.push_back(*line);
        ASSERT_GT(battle.size(), 20u);
        EXPECT_TRUE(InOrder(battle, logged, first)) << "seed " << seed << ": \"" << first << "\" logged out of turn";
    }
}

}  // namespace
}  // namespace tf
