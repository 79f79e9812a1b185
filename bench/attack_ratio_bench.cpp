// The fire test, in its brute-force form (fast:0) and its fast form (fast:1), side by side on the
// same battle.
#include <benchmark/benchmark.h>

#include <vector>

#include "fixtures.h"
#include "opponent/ai_manager.h"
#include "reference/forms.h"

namespace tf::bench {
namespace {

// Fixture: mission 0, platoon against platoon, dense jungle, at the first fire; every unit in
// play of both sides in turn, asked for any target.
void BM_CanAttack(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    AIManagerCS& ai = battle->GetHost().AI();
    std::vector<int> units = BenchBattle::LiveUnits(1);
    for (int u : BenchBattle::LiveUnits(2)) units.push_back(u);
    const bool fast = state.range(0) != 0;
    size_t k = 0;
    for (auto _ : state) {
        const int udx = units[k++ % units.size()];
        benchmark::DoNotOptimize(fast ? ai.CanAttack(udx, -1) : reference::CanAttack(ai, udx, -1));
    }
}
BENCHMARK(BM_CanAttack)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
