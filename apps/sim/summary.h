#pragma once
// The simulator's text for people: a line per battle and the totals of a run.

#include <cstdint>
#include <string>

#include "sim/battle_outcome.h"

namespace tf::sim {

// Read from the battle state just after set-up.
std::string SetupLine(int battle, uint64_t seed);
std::string OutcomeLine(int battle, const BattleOutcome& b);

class RunTotals {
public:
    void Add(const BattleOutcome& b);
    // setupOnly: nothing was fought, so only the run itself is described.
    std::string Text(int battles, int mission, uint64_t firstSeed, bool setupOnly) const;

private:
    int usWins_ = 0, vcWins_ = 0, draws_ = 0, unfinished_ = 0, fought_ = 0;
    double turns_ = 0, pulses_ = 0, ms_ = 0;
};

}  // namespace tf::sim
