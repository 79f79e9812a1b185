// Neighbours, the distance walk and the hex distance: each fast form beside the plain form it must
// agree with, on the same inputs, so the pair's times give the speed-up. Geometry alone: no battle.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "map/map_functions.h"
#include "platform/random.h"

namespace tf::bench {
namespace {

constexpr int kCells = 18 * 32;
constexpr size_t kPairs = 4096;

// Any two cells of the map in a fixed scatter, so that no call repeats the one before it.
std::vector<std::pair<int, int>> Pairs() {
    SeededRandom rng(11);
    std::vector<std::pair<int, int>> pairs;
    for (size_t k = 0; k < kPairs; ++k) pairs.emplace_back(rng.Range(0, kCells), rng.Range(0, kCells));
    return pairs;
}

using AdjFn = void (*)(int, std::vector<int>&);
using WalkFn = int (*)(int, int, std::vector<int>&);
using DistFn = int (*)(int, int);

void BM_GetAdjHexes(benchmark::State& state, AdjFn adj) {
    const auto pairs = Pairs();
    size_t k = 0;
    for (auto _ : state) {
        std::vector<int> out;
        adj(pairs[k++ & (kPairs - 1)].first, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_GetAdjHexes, plain, &MapFunctions::GetAdjHexesAnyGrid);
BENCHMARK_CAPTURE(BM_GetAdjHexes, fast, &MapFunctions::GetAdjHexes);

// A fresh path list per call, as sight and movement callers use it.
void BM_LineDist(benchmark::State& state, WalkFn walk) {
    const auto pairs = Pairs();
    size_t k = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[k++ & (kPairs - 1)];
        std::vector<int> path;
        benchmark::DoNotOptimize(walk(a, b, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_LineDist, plain, &MapFunctions::LineDistAnyGrid);
BENCHMARK_CAPTURE(BM_LineDist, fast, &MapFunctions::LineDist);

void BM_HexDistPair(benchmark::State& state, DistFn dist) {
    const auto pairs = Pairs();
    size_t k = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[k++ & (kPairs - 1)];
        benchmark::DoNotOptimize(dist(a, b));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_HexDistPair, walk, &MapFunctions::HexDistAnyGrid);
BENCHMARK_CAPTURE(BM_HexDistPair, fast, &MapFunctions::HexDist);

}  // namespace
}  // namespace tf::bench
