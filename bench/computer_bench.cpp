// The computer opponent at work in a battle past its first fire. A pulse's figure is the game
// logic of the frame in which it began (the opponent's choice and the start of its action); the
// frames between pulses are left out.
#include <benchmark/benchmark.h>

#include <memory>

#include "fixtures.h"

namespace tf::bench {
namespace {

// Battles one after another, each brought to contact, seeds counting up from 1.
class BattleSupply {
public:
    BenchBattle& Current() {
        while (!battle_ || battle_->Done()) {
            battle_.reset();  // one host at a time: the old one's end clears the battle state
            battle_ = BattleAtContact(BattleSetup{.seed = nextSeed_++}, 1);
        }
        return *battle_;
    }

private:
    std::unique_ptr<BenchBattle> battle_;
    uint64_t nextSeed_ = 1;
};

// Fixture: mission 0, platoon against platoon, dense jungle, seeds from 1 on, past contact; one
// computer pulse per iteration, the frame in which it began.
void BM_ComputerPulse(benchmark::State& state) {
    BattleSupply supply;
    for (auto _ : state) {
        double ms = 0;
        for (;;) {
            const FrameStep s = supply.Current().Step();
            if (s.computerPulse) {
                ms = s.frameMs;
                break;
            }
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_ComputerPulse)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Fixture: as for one pulse; one whole turn per iteration: the frames of every computer pulse from
// one turn's start to the next, side 1's pulses and the frames between left out.
void BM_ComputerTurn(benchmark::State& state) {
    BattleSupply supply;
    // Start on a turn's boundary.
    while (!supply.Current().Step().turnBegan) {
    }
    for (auto _ : state) {
        double ms = 0;
        int pulses = 0;
        for (;;) {
            BenchBattle& b = supply.Current();
            const int turn = b.Turn();
            const FrameStep s = b.Step();
            if (s.computerPulse) {
                ms += s.frameMs;
                ++pulses;
            }
            if (b.Done() || b.Turn() != turn) break;
        }
        state.SetIterationTime(ms / 1000.0);
        state.counters["pulses"] += pulses;
    }
    state.counters["pulses"] /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_ComputerTurn)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf::bench
