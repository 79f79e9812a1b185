#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr float kIncomingSeconds = 1.75f;

// How far the rounds stray from the target for a scatter roll of 0 to 9: half of them land on it.
constexpr int kScatterRange[10] = {0, 0, 0, 0, 0, 1, 1, 2, 3, 4};

int ImpactHex(Random& rng, int target) {
    const int d = kScatterRange[rng.Range(0, 10)];
    if (d == 0) return target;
    return MapFunctions::GetRandomHexAtRange(target, d, 'X', false);
}

}  // namespace

Routine ActionManagerCS::FireSupport(int udx) {
    if (!UnitAt(udx) || !GameManagerCS::Units[udx].canCallFS) co_return;
    GameStatsClass& gs = GameManagerCS::GameStats;
    const int side = GameManagerCS::Units[udx].Side;
    // A stale flag must not buy a barrage the side no longer has.
    if ((side != 1 && side != 2) || gs.CurFirePts[side] < 1) co_return;
    const int target = gs.ActHex;
    if (!CheckActionCost(udx, "FSP", true)) co_return;

    gs.CurFirePts[side] -= 1;
    UI().AddToReport(side == 1 ? "Incoming Fire Support..." : "Incoming Mortar Fire...", true);
    const int impact = ImpactHex(Pf().Rng(), target);
    UI().ActivateEffect(udx, impact, Effect::FireSupportImpact);

    co_await Pf().Time().Wait(kIncomingSeconds);

    int n = AttackResults(udx, impact, "FS");
    // Artillery spreads over the ring around the impact; a mortar strikes its hex alone.
    if (side == 1 && HexAt(impact)) {
        std::vector<int> ring;
        MapFunctions::GetAdjHexes(impact, ring);
        for (int hex : ring)
            if (HexAt(hex)) n += AttackResults(udx, hex, "FS-A");
    }
    if (n == 0) UI().AddToReport("No effect...", true);
}

}  // namespace tf
