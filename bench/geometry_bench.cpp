// Hex geometry and line of sight on the map of a freshly set-up battle.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "fixtures.h"
#include "map/map_functions.h"
#include "platform/random.h"

namespace tf::bench {
namespace {

constexpr int kCells = 18 * 32;

// Cell pairs in a fixed scatter, so that no call repeats the one before it.
std::vector<std::pair<int, int>> CellPairs(int count, int maxDist) {
    SeededRandom rng(7);
    std::vector<std::pair<int, int>> pairs;
    while (static_cast<int>(pairs.size()) < count) {
        const int a = rng.Range(0, kCells);
        const int b = rng.Range(0, kCells);
        if (MapFunctions::HexDist(a, b) <= maxDist) pairs.emplace_back(a, b);
    }
    return pairs;
}

// Fixture: any two cells of the map (geometry alone, no battle needed).
void BM_HexDist(benchmark::State& state) {
    const auto pairs = CellPairs(4096, 1000);
    size_t k = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[k++ & 4095];
        benchmark::DoNotOptimize(MapFunctions::HexDist(a, b));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HexDist);

// Fixture: mission 0, dense jungle, seed 1, just set up; cell pairs within sighting range (10).
void BM_HexLOS(benchmark::State& state) {
    BenchBattle battle(BattleSetup{});
    const auto pairs = CellPairs(1024, GameManagerCS::GameStats.SightingRange);
    size_t k = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[k++ & 1023];
        int blk = 0, dist = 0;
        benchmark::DoNotOptimize(MapFunctions::HexLOS(a, b, blk, dist));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HexLOS);

// Fixture: mission 0, dense jungle, seed 1, just set up; every cell within the range argument of
// a cell of the scatter; "OPN" keeps open ground only.
void BM_GetCellsWithinRange(benchmark::State& state, const std::string& typ) {
    BenchBattle battle(BattleSetup{});
    const auto pairs = CellPairs(256, 1000);
    const int rng = static_cast<int>(state.range(0));
    std::vector<int> out;
    size_t k = 0;
    for (auto _ : state) {
        MapFunctions::GetCellsWithinRange(pairs[k++ & 255].first, rng, typ, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_GetCellsWithinRange, all, std::string(""))->Arg(1)->Arg(4)->Arg(10);
BENCHMARK_CAPTURE(BM_GetCellsWithinRange, open, std::string("OPN"))->Arg(4)->Arg(10);

}  // namespace
}  // namespace tf::bench
