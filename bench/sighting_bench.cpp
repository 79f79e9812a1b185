// Sighting from every side-1 unit over the whole map.
#include <benchmark/benchmark.h>

#include "fixtures.h"
#include "rules/action_manager.h"

namespace tf::bench {
namespace {

// Fixture: mission 0, platoon against platoon, dense jungle, from seed 1 on, at the first fire.
// The argument 1 clears the map's sighting first, as the turn reset does.
void BM_SetSighting(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    const bool init = state.range(0) != 0;
    const auto seers = BenchBattle::LiveUnits(1).size();
    ActionManagerCS& actions = battle->GetHost().Actions();
    for (auto _ : state) actions.SetSighting(init, false);
    state.counters["side1_units"] = static_cast<double>(seers);
    state.counters["per_side1_unit"] = benchmark::Counter(static_cast<double>(state.iterations() * seers),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetSighting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
