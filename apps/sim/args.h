#pragma once
// The simulator's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/battle_choices.h"

namespace tf::sim {

// The start screen's choices, as its selectors open, plus how many battles to run and how.
struct SimArgs : BattleChoices {
    std::optional<uint64_t> seed;  // none: drawn from the system
    int battles = 1;
    // The graphics quality (0 low, 1 medium, 2 high; none: the stored one, Medium in a fresh store):
    // it decides how many trees are planted, which changes nothing in the battle.
    std::optional<int> quality;
    std::string recordDir;   // write each battle's record here; side 1 then plays by the player's inputs
    std::string replayFile;  // play this record again instead, printing its checksums
    int difficulty = -1;  // a named difficulty's index, -1 none: it sets the choices not given by flag
    bool setupOnly = false;
    bool json = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    SimArgs args;
    std::string error;  // one line naming the argument and what it allows; empty when fine
    bool Ok() const { return error.empty(); }
};

inline constexpr int kMaxBattles = 1000000;

// Arguments after the program name.
ParseResult ParseArgs(const std::vector<std::string>& argv);
std::string Usage();

}  // namespace tf::sim
