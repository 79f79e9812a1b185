#pragma once
// One headless battle: a fresh host, the start screen's choices, the start button, then the pulse
// loop run on virtual time until the battle is over.

#include <cstdint>
#include <functional>
#include <utility>

#include "core/host.h"
#include "sim/args.h"
#include "sim/battle_outcome.h"

namespace tf::sim {

class BattleRunner {
public:
    // What side 1 does whenever the pulse is its own.
    using PlayerMove = std::function<void(Host&)>;
    // Looks at the battle once after set-up and then after every frame in which a pulse began;
    // it only reads.
    using PulseWatch = std::function<void(Host&)>;
    // The length of the next frame in seconds; unset, the clock's steady frame.
    using FramePace = std::function<float()>;
    // Bounds past which a battle that has not ended is given up: an open turn limit that no attack
    // ever fixes would run for ever. Both lie far beyond the longest limit of 50 turns.
    static constexpr double kMaxGameSeconds = 4 * 3600.0;
    static constexpr int kMaxTurns = 200;

    BattleRunner(const SimArgs& choices, uint64_t seed);

    // Start-up, the start-screen choices, and the battle started as the start button does; without
    // `keepRecord` the battle keeps no record of its inputs and turns.
    void SetUp(bool keepRecord = true);
    BattleOutcome Fight(const PlayerMove& move = EndTurn, const PulseWatch& watch = nullptr);
    // The end-turn command: side 1 gives up its remaining points and hands on the pulse.
    static void EndTurn(Host& host);

    // Frames from here on last as `pace` says, as a display's uneven frames would.
    void SetFramePace(FramePace pace) { pace_ = std::move(pace); }

    Host& GetHost() { return host_; }
    uint64_t Seed() const { return seed_; }

private:
    SimArgs choices_;
    uint64_t seed_;
    Host host_;
    FramePace pace_;

    void ApplyChoices();
    BattleOutcome Tally(int endCode, double ms);
};

}  // namespace tf::sim
