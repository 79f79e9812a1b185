// The recon choice, in its brute-force form (fast:0) and its fast form (fast:1), side by side on
// the same battle.
#include <benchmark/benchmark.h>

#include <vector>

#include "fixtures.h"
#include "reference/forms.h"
#include "rules/action_manager.h"

namespace tf::bench {
namespace {

bool Fast(const benchmark::State& state) { return state.range(0) != 0; }

// Fixture: mission 0, platoon against platoon, dense jungle, at the first fire; the best recon
// hex of every unit in play, both sides, in turn.
void BM_BestReconHex(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    ActionManagerCS& am = battle->GetHost().Actions();
    std::vector<int> units = BenchBattle::LiveUnits(1);
    for (int u : BenchBattle::LiveUnits(2)) units.push_back(u);
    const bool fast = Fast(state);
    size_t k = 0;
    for (auto _ : state) {
        const int udx = units[k++ % units.size()];
        benchmark::DoNotOptimize(fast ? am.GetBestReconHex(udx) : reference::GetBestReconHex(am, udx));
    }
}
BENCHMARK(BM_BestReconHex)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
