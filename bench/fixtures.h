#pragma once
// Battles for the benchmarks: a started host with the start screen's choices, driven frame by
// frame with the simulator's stand-in for the player, and stopped where a benchmark wants it.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/host.h"
#include "sim/battle_runner.h"

namespace tf::bench {

// The start screen's choices. The default is the busy case: platoon against platoon in dense jungle.
struct BattleSetup {
    int mission = 0;
    int jungle = 2;
    int usTroops = 1;
    int vcTroops = 1;
    uint64_t seed = 1;
};

// What one frame did, and how long the game logic took.
struct FrameStep {
    double frameMs = 0;   // the host's frame alone
    double playerMs = 0;  // the stand-in player's command before it (0 when it had nothing to do)
    bool pulseBegan = false;
    bool computerPulse = false;  // the pulse that began is side 2's
    bool turnBegan = false;
};

class BenchBattle {
public:
    // Set up and started, before the first frame.
    explicit BenchBattle(const BattleSetup& setup);

    Host& GetHost() { return runner_.GetHost(); }
    bool Over() const;
    // Over, or past the simulator's bounds on a battle that never ends.
    bool Done();
    int Turn() const;
    int Pulses();

    // One frame of 1/60 s; the stand-in player moves first when side 1's pulse waits for it.
    FrameStep Step();
    // Frames until the first fire of the battle; false when it ended or stalled before.
    bool AdvanceToContact();
    // Past contact, frames until the end of one in which a computer pulse began; false when the
    // battle ended first.
    bool AdvanceToNextComputerPulse();

    // Units of a side on the map and able to act, in unit order.
    static std::vector<int> LiveUnits(int side);

private:
    sim::BattleRunner runner_;
    int movedInPulse_ = -1;
    bool Stalled();
};

// A battle brought to its first fire. Seeds are tried from `setup.seed` on until one gets there
// (a battle may end before); null when none of `tries` does.
std::unique_ptr<BenchBattle> BattleAtContact(BattleSetup setup = {}, int tries = 20);

}  // namespace tf::bench
