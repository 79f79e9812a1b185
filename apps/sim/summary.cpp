/*
 * Words the lines meant for people: a set-up, a fought battle and the closing totals. SetupLine
 * reads the live battle state and must be called while that battle is current, whereas OutcomeLine
 * works from the outcome alone. RunTotals gathers sums through Add, and Text divides them by the
 * number of fought battles only when the run is done.
 */
#include "sim/summary.h"

#include <cstdio>

#include "core/game_manager.h"

namespace tf::sim {

namespace {

// Slot 0 is left out because the sides are numbered 1 and 2.
std::string Pair(const SideArray& a) { return std::to_string(a[1]) + "/" + std::to_string(a[2]); }

std::string Head(int battle, uint64_t seed) {
    // The index counts from 0 and is shown from 1, so index 0 reads "battle 1".
    return "battle " + std::to_string(battle + 1) + ", seed " + std::to_string(seed) + ": ";
}

std::string Fixed1(double v) {
    char buf[32];
    // Bounded by the buffer: a text longer than 31 characters would be cut short, not written past
    // the end.
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

std::string SetupLine(int battle, uint64_t seed) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    SideArray units{};
    for (const UnitType& u : GameManagerCS::Units)
        if (u.Side == 1 || u.Side == 2) ++units[u.Side];
    return Head(battle, seed) + "mission " + std::to_string(g.MissionType) + ", " + std::to_string(units[1]) +
           " US and " + std::to_string(units[2]) + " NVA-VC units, MaxTurn " + std::to_string(g.MaxTurn) +
           ", command points " + Pair(g.CurCmndPts) + ", break points " + Pair(g.MrlBrkPt) +
           ", fire support points " + Pair(g.CurFirePts) + ", objective hex " + std::to_string(g.VicObj.Hex);
}

std::string OutcomeLine(int battle, const BattleOutcome& b) {
    std::string end = b.endCode > 0 ? "end code " + std::to_string(b.endCode) : "not over";
    return Head(battle, b.seed) + "mission " + std::to_string(b.mission) + ", " + end + " after " +
           std::to_string(b.turns) + " turns, victory points " + Pair(b.victoryPts) + ", kills " + Pair(b.kills) +
           ", exfiltrated " + Pair(b.exfil) + ", " + std::to_string(b.pulses) + " pulses, " + Fixed1(b.ms) + " ms";
}

void RunTotals::Add(const BattleOutcome& b) {
    ++fought_;
    int score = b.victoryPts[1] - b.victoryPts[2];
    // Tested before the score, so a lead in a battle that never ended is not a victory. For an
    // ended battle the points decide, whatever the end code: 30 against 25 counts for the US side.
    if (b.endCode <= 0) ++unfinished_;
    else if (score > 0) ++usWins_;
    else if (score < 0) ++vcWins_;
    else ++draws_;
    // Unfinished battles add to these sums too, so they weigh in the means.
    turns_ += b.turns;
    pulses_ += static_cast<double>(b.pulses);
    ms_ += b.ms;
}

std::string RunTotals::Text(int battles, int mission, uint64_t firstSeed, bool setupOnly) const {
    std::string run = std::to_string(battles) + (setupOnly ? " set-ups" : " battles") + " of mission " +
                      std::to_string(mission) + " from seed " + std::to_string(firstSeed) +
                      " (battle k uses seed " + std::to_string(firstSeed) + " + k)";
    // Also guards the divisions below, since fought_ stays 0 when no battle was added.
    if (setupOnly || fought_ == 0) return run;
    return run + ": US victories " + std::to_string(usWins_) + ", NVA-VC victories " + std::to_string(vcWins_) +
           ", draws " + std::to_string(draws_) + ", not over " + std::to_string(unfinished_) + "; mean " +
           Fixed1(turns_ / fought_) + " turns, " + Fixed1(pulses_ / fought_) + " pulses, " + Fixed1(ms_ / fought_) +
           " ms";
}

}  // namespace tf::sim
