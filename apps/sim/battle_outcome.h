#pragma once
// What the simulator keeps of a fought battle.

#include <cstdint>

#include "core/records.h"

namespace tf::sim {

struct BattleOutcome {
    int mission = 0;
    uint64_t seed = 0;
    int endCode = 0;  // 0: still going when the time bound ran out
    int turns = 0;
    int maxTurn = 0;
    SideArray victoryPts{};
    SideArray kills{};  // per side: enemy units eliminated
    SideArray exfil{};  // per side: units that left the map with points
    int objectiveCap = -1;
    long long pulses = 0;
    int contact = 0;
    double ms = 0;
};

}  // namespace tf::sim
