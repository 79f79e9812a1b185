#pragma once
// What must hold of a battle between any two pulses. One list serves the checkpoint loader, which
// refuses a stored battle that breaks any of it, and the simulator's checks after every pulse, so
// the two cannot come to disagree about what a broken battle is.

#include <string>
#include <vector>

#include "core/records.h"

namespace tf {

struct BattleState {
    const GameStatsClass& stats;
    const std::vector<MapType>& map;
    const std::vector<UnitType>& units;
};

// The running battle's own collections.
BattleState RunningBattle();

// Every rule the state breaks, one line each; empty when all hold.
std::vector<std::string> BattleFaults(const BattleState& b);

// The points the rules can account for: kills, scoring exits, the objective, a camp held from the
// start.
int ExpectedVictoryPts(const BattleState& b, int side);

}  // namespace tf
