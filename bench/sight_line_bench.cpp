// Line of sight: the walk stepped in place beside the plain form that keeps the walk as a list, on the
// same cell pairs of the same battle map, so the pair's times give the speed-up.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "fixtures.h"
#include "map/map_functions.h"
#include "platform/random.h"

namespace tf::bench {
namespace {

constexpr int kCells = 18 * 32;
constexpr size_t kPairs = 1024;

// Pairs in a fixed scatter no further apart than maxDist.
std::vector<std::pair<int, int>> Pairs(int maxDist) {
    SeededRandom rng(23);
    std::vector<std::pair<int, int>> pairs;
    while (pairs.size() < kPairs) {
        const int a = rng.Range(0, kCells), b = rng.Range(0, kCells);
        if (MapFunctions::HexDistAnyGrid(a, b) <= maxDist) pairs.emplace_back(a, b);
    }
    return pairs;
}

using SightFn = int (*)(int, int, int&, int&);

// Fixture: mission 0, dense jungle, seed 1, just set up; pairs within the argument's distance
// (10 is the sighting range, so 40 mixes in pairs turned away by range alone).
void BM_SightLine(benchmark::State& state, SightFn fn) {
    BenchBattle battle(BattleSetup{});
    const auto pairs = Pairs(static_cast<int>(state.range(0)));
    size_t k = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[k++ & (kPairs - 1)];
        int blk = 0, dist = 0;
        benchmark::DoNotOptimize(fn(a, b, blk, dist));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_SightLine, plain, &MapFunctions::HexLOSAnyGrid)->Arg(10)->Arg(40);
BENCHMARK_CAPTURE(BM_SightLine, fast, &MapFunctions::HexLOS)->Arg(10)->Arg(40);

}  // namespace
}  // namespace tf::bench
