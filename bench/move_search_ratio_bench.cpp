// The movement search, in its brute-force form (fast:0) and its fast form (fast:1), side by side
// on the same battle.
#include <benchmark/benchmark.h>

#include <vector>

#include "fixtures.h"
#include "opponent/ai_manager.h"
#include "reference/forms.h"

namespace tf::bench {
namespace {

// Fixture: mission 0, platoon against platoon, dense jungle, at the first fire; the units of both
// sides whose search runs in full, in turn.
void BM_MoveSearch(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    AIManagerCS& ai = battle->GetHost().AI();
    std::vector<int> units;
    for (int side = 1; side <= 2; ++side)
        for (int udx : BenchBattle::LiveUnits(side))
            if (reference::GetAllMoves(ai, udx, 0, 0) >= 0) units.push_back(udx);
    if (units.empty()) return state.SkipWithError("no unit can move at contact");
    const bool fast = state.range(0) != 0;
    size_t k = 0;
    for (auto _ : state) {
        const int udx = units[k++ % units.size()];
        benchmark::DoNotOptimize(fast ? ai.GetAllMoves(udx, 0, 0) : reference::GetAllMoves(ai, udx, 0, 0));
    }
    state.counters["units"] = static_cast<double>(units.size());
}
BENCHMARK(BM_MoveSearch)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
