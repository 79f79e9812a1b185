// Sighting, in its brute-force form (fast:0) and its fast form (fast:1), side by side on the same
// battle.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_manager.h"
#include "fixtures.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf::bench {
namespace {

bool Fast(const benchmark::State& state) { return state.range(0) != 0; }

// A side-2 unit with an empty neighbour it can step to and back from.
bool FindStepper(int& udx, int& from, int& to) {
    std::vector<int> adj;
    for (int u : BenchBattle::LiveUnits(2)) {
        MapFunctions::GetAdjHexes(GameManagerCS::Units[u].Cell, adj);
        for (int n : adj)
            if (n >= 0 && GameManagerCS::Map[n].Unit < 0) {
                udx = u;
                from = GameManagerCS::Units[u].Cell;
                to = n;
                return true;
            }
    }
    return false;
}

void Step(int udx, int to) {
    UnitType& u = GameManagerCS::Units[udx];
    GameManagerCS::Map[u.Cell].Unit = -1;
    u.Cell = to;
    GameManagerCS::Map[to].Unit = udx;
}

// Fixture: mission 0, platoon against platoon, dense jungle, at the first fire. Each iteration
// a side-2 unit steps to a neighbour or back, then side 1's sighting is worked out, as after
// every move in play.
void BM_SightingAfterAMove(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    int udx = -1, from = -1, to = -1;
    if (!FindStepper(udx, from, to)) return state.SkipWithError("no side-2 unit can step");
    ActionManagerCS& am = battle->GetHost().Actions();
    const bool fast = Fast(state);
    bool there = false;
    for (auto _ : state) {
        Step(udx, there ? from : to);
        there = !there;
        if (fast)
            am.SetSighting(false, false);
        else
            am.SetSightingAnyGrid(false, false);
    }
    state.counters["side1_units"] = static_cast<double>(BenchBattle::LiveUnits(1).size());
}
BENCHMARK(BM_SightingAfterAMove)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Fixture: as above; the turn reset's pass, which first hides everything, with nothing moved.
void BM_SightingAtTurnReset(benchmark::State& state) {
    auto battle = BattleAtContact();
    if (!battle) return state.SkipWithError("no seed reached contact");
    ActionManagerCS& am = battle->GetHost().Actions();
    const bool fast = Fast(state);
    for (auto _ : state) {
        if (fast)
            am.SetSighting(true, false);
        else
            am.SetSightingAnyGrid(true, false);
    }
}
BENCHMARK(BM_SightingAtTurnReset)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
