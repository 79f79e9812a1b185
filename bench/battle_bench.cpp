// Whole seeded battles as the simulator fights them (the stand-in player for side 1), without its
// rule checks: platoon against platoon in dense jungle. Each mission ends on its own turn limit
// or sooner; the counters say how many turns the battle lasted.
#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "sim/autoplayer.h"
#include "sim/battle_runner.h"

namespace tf::bench {
namespace {

// Fixture: the mission argument, US and VC troops 1, jungle 2, seed 1; set-up left out.
void BM_Battle(benchmark::State& state) {
    sim::SimArgs choices;
    choices.mission = static_cast<int>(state.range(0));
    choices.jungle = 2;
    choices.usTroops = 1;
    choices.vcTroops = 1;
    sim::BattleOutcome last;
    for (auto _ : state) {
        state.PauseTiming();
        {
            sim::BattleRunner runner(choices, 1);
            runner.SetUp();
            state.ResumeTiming();
            last = runner.Fight(sim::AutoPlay);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["turns"] = last.turns;
    state.counters["max_turn"] = last.maxTurn;
    state.counters["pulses"] = last.pulses;
}
BENCHMARK(BM_Battle)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf::bench
