#pragma once
// What must hold of the battle state between any two pulses, and of the way a battle ended.
// The simulator and the soak test read the state through these after every pulse.

#include <string>
#include <vector>

#include "core/records.h"

namespace tf::sim {

class BattleChecks {
public:
    // Every rule the state breaks now, one line each; empty when all hold. Victory points are
    // also compared with those of the last look, since no rule ever takes any away.
    std::vector<std::string> Look();
    // What is wrong with the end code the battle ended with; empty when the code is one the
    // mission can give, its condition holds and no code tested before it applies.
    static std::string EndCodeFault(int code);
    // The points the rules can account for: kills, scoring exits, the objective, a camp held
    // from the start.
    static int ExpectedVictoryPts(int side);

private:
    SideArray lastVP_{};
    bool looked_ = false;
};

}  // namespace tf::sim
