// Range queries: the box of rows and columns around the centre beside the plain scan of the whole
// map with a walk per cell, on the same centres, so the pair's times give the speed-up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "map/map_functions.h"
#include "platform/random.h"

namespace tf::bench {
namespace {

constexpr int kCells = 18 * 32;
constexpr size_t kCentres = 256;

std::vector<int> Centres() {
    SeededRandom rng(17);
    std::vector<int> cells;
    for (size_t k = 0; k < kCentres; ++k) cells.push_back(rng.Range(0, kCells));
    return cells;
}

using RangeFn = void (*)(int, int, const std::string&, std::vector<int>&);
using AtRangeFn = int (*)(int, int, char, bool);

// Fixture: mission 0, dense jungle, seed 1, just set up; range and ground kind as named.
void BM_CellsWithinRange(benchmark::State& state, RangeFn fn, const std::string& typ) {
    BenchBattle battle(BattleSetup{});
    const auto centres = Centres();
    const int rng = static_cast<int>(state.range(0));
    std::vector<int> out;
    size_t k = 0;
    for (auto _ : state) {
        fn(centres[k++ & (kCentres - 1)], rng, typ, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_CellsWithinRange, any_plain, &MapFunctions::GetCellsWithinRangeAnyGrid, std::string("ANY"))
    ->Arg(1)->Arg(4)->Arg(10);
BENCHMARK_CAPTURE(BM_CellsWithinRange, any_fast, &MapFunctions::GetCellsWithinRange, std::string("ANY"))
    ->Arg(1)->Arg(4)->Arg(10);
BENCHMARK_CAPTURE(BM_CellsWithinRange, open_plain, &MapFunctions::GetCellsWithinRangeAnyGrid, std::string("OPN"))
    ->Arg(4)->Arg(10);
BENCHMARK_CAPTURE(BM_CellsWithinRange, open_fast, &MapFunctions::GetCellsWithinRange, std::string("OPN"))
    ->Arg(4)->Arg(10);

// Fixture: as above; a cell at exactly the range argument, level with or south of the centre, empty.
void BM_RandomHexAtRange(benchmark::State& state, AtRangeFn fn) {
    BenchBattle battle(BattleSetup{});
    const auto centres = Centres();
    const int rng = static_cast<int>(state.range(0));
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(fn(centres[k++ & (kCentres - 1)], rng, '+', true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_RandomHexAtRange, plain, &MapFunctions::GetRandomHexAtRangeAnyGrid)->Arg(2)->Arg(6);
BENCHMARK_CAPTURE(BM_RandomHexAtRange, fast, &MapFunctions::GetRandomHexAtRange)->Arg(2)->Arg(6);

}  // namespace
}  // namespace tf::bench
