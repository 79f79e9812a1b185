// Name lookups at set-up and on every player pulse, by a walk over the scene (fast:0) and through
// the handles kept beside it (fast:1), on a freshly built battle scene.
#include <benchmark/benchmark.h>

#include "ambient/cursor.h"
#include "core/game_manager.h"
#include "core/host.h"
#include "interface/map_cell.h"
#include "reference/forms.h"

namespace tf::bench {
namespace {

// Every hex cell waking once, in cell order, as at set-up.
void BM_CellsWake(benchmark::State& state) {
    Host host(HostOptions{5, ""});
    host.Start();
    const bool fast = state.range(0) != 0;
    for (auto _ : state)
        for (const SceneRef& h : host.Game().Hexes) {
            MapCell* cell = h->GetComponent<MapCell>();
            if (fast)
                cell->Awake();
            else
                reference::Awake(*cell, host.GetScene());
        }
    state.counters["cells"] = static_cast<double>(host.Game().Hexes.size());
}
BENCHMARK(BM_CellsWake)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pointer's switcher on the main camera, as each player pulse asks for it.
void BM_CursorLookup(benchmark::State& state) {
    Host host(HostOptions{5, ""});
    host.Start();
    Scene& s = host.GetScene();
    const bool fast = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(fast ? HandleCursor::OnMainCamera(s) : reference::OnMainCamera(s));
}
BENCHMARK(BM_CursorLookup)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf::bench
