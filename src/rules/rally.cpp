#include "core/game_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Training counts for more when pulling a unit together than when shooting.
int RallyQualityMod(int cls) {
    switch (cls) {
        case 0: return -2;
        case 1: return 1;
        case 2: return 2;
        default: return 0;
    }
}

bool InOwnOrAnyPosition(int cell) {
    const auto& map = GameManagerCS::Map;
    if (cell < 0 || cell >= static_cast<int>(map.size())) return false;
    return map[cell].IP == 1 || map[cell].IP == 2;
}

}  // namespace

void ActionManagerCS::RallyUnit(int udx) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return;
    UnitType& u = units[udx];
    if (!u.canRally) return;

    // An enemy the player has not identified rallies unseen.
    const bool reported = u.Side == 1 || u.IsKnown;
    const int r = Pf().Rng().Range(0, 10);
    const int total = r + RallyQualityMod(u.Class) + (u.InCmnd ? 1 : 0) + (InOwnOrAnyPosition(u.Cell) ? 1 : 0) - 1;

    if (total >= 6) {
        u.Status = 1;
        if (reported) UI().AddToReport(u.Name + " Rallies ", true);
    } else {
        if (reported) UI().AddToReport(u.Name + " Rally Fails", true);
        CheckActionCost(udx, "RLY", true);
    }
    UI().SetUnitDisplay(udx);
}

}  // namespace tf
