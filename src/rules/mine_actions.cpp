#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/command_gate.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kNorth = 0;
constexpr float kFuseSeconds = 1.0f;

}  // namespace

void ActionManagerCS::PlaceMine(int udx) {
    if (!UnitAt(udx) || GameManagerCS::Units[udx].Mine < 1 || !CommandOpen(udx, kGateMine)) return;
    const int hex = MapFunctions::GetStep(kNorth, GameManagerCS::Units[udx].Cell);
    // At the northern edge there is nowhere to lay it; the unit keeps its mine.
    if (!HexAt(hex)) return;

    UnitType& u = GameManagerCS::Units[udx];
    if (u.Side == 2) {
        PlaceMineInHex("VCMINE", hex);
    } else {
        PlaceMineInHex("USMINE", hex);
        UI().AddToReport(u.Name + " Places Claymore...", true);
    }
    u.Mine = 0;
    CheckActionCost(udx, "MIN", true);
}

Routine ActionManagerCS::DetonateMine(int hex, int udx) {
    if (!HexAt(hex)) co_return;
    UI().AddToReport("Land Mine...", true);
    // Only the mesh: an enemy mine's marker is switched off as a whole and stays unseen.
    SceneObject* marker = GameManagerCS::Map[hex].HexMine.get();
    if (marker && marker->visual) marker->visual->enabled = true;

    co_await Pf().Time().Wait(kFuseSeconds);

    // The blast takes whoever stands on the mine now, not necessarily the one who trod on it.
    AttackResults(udx, hex, "MINE");
    UI().ActivateEffect(udx, hex, Effect::SmallExplosion);
    MapType& m = GameManagerCS::Map[hex];
    if (m.HexMine) Pf().Scn().Destroy(m.HexMine);
    m.BoobyTrap = 0;
    m.HexMine = nullptr;
}

}  // namespace tf
