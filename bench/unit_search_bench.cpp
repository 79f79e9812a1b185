// One unit's movement search and its action availability tests.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_manager.h"
#include "fixtures.h"
#include "opponent/ai_manager.h"

namespace tf::bench {
namespace {

// The units of both sides whose movement search runs in full (not pinned, spent or gone).
std::vector<int> MovableUnits(AIManagerCS& ai) {
    std::vector<int> out;
    for (int side = 1; side <= 2; ++side)
        for (int udx : BenchBattle::LiveUnits(side))
            if (ai.GetAllMoves(udx, 0, 0) >= 0) out.push_back(udx);
    return out;
}

// Fixture: mission 0, platoon against platoon, dense jungle, from seed 1 on, at the first fire;
// one call per iteration, taking the movable units in turn.
void BM_GetAllMoves(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    AIManagerCS& ai = battle->GetHost().AI();
    const std::vector<int> units = MovableUnits(ai);
    if (units.empty()) return state.SkipWithError("no unit can move at contact");
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ai.GetAllMoves(units[k++ % units.size()], 0, 0));
    state.counters["units"] = static_cast<double>(units.size());
}
BENCHMARK(BM_GetAllMoves)->Unit(benchmark::kMicrosecond);

// The units of both sides for which every availability test runs: not spent this turn, on a
// side with command points left.
std::vector<int> TestedUnits() {
    std::vector<int> out;
    const auto& gs = GameManagerCS::GameStats;
    for (int side = 1; side <= 2; ++side)
        for (int udx : BenchBattle::LiveUnits(side))
            if (!GameManagerCS::Units[udx].TrnAct && gs.CurCmndPts[side] >= 1) out.push_back(udx);
    return out;
}

// Fixture: as for the movement search; the units that run every test, in turn.
void BM_GetUnitActions(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    AIManagerCS& ai = battle->GetHost().AI();
    const std::vector<int> units = TestedUnits();
    if (units.empty()) return state.SkipWithError("no unit can act at contact");
    size_t k = 0;
    for (auto _ : state) ai.GetUnitActions(units[k++ % units.size()]);
    state.counters["units"] = static_cast<double>(units.size());
}
BENCHMARK(BM_GetUnitActions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
