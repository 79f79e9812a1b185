#include "interface/command_reasons.h"

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/command_gate.h"

namespace tf {

namespace {

// A seen enemy unit in play on the hex, or -1.
int SeenEnemyOn(int hex) {
    const MapType* m = HexAt(hex);
    const UnitType* t = m ? UnitAt(m->Unit) : nullptr;
    return t && t->Side != 1 && t->Sighted && t->Status > 0 ? m->Unit : -1;
}

// Beyond the unit's weapon or out of its sight; empty when neither.
std::string OutOfReach(int udx, int target) {
    const int range = GeneralFunctions::GetWpnRng(udx), dist = MapFunctions::UnitDist(udx, target);
    if (dist > range)
        return "out of range: " + std::to_string(dist) + " hexes away, its weapon reaches " + std::to_string(range);
    int blocked = 0, seen = 0;
    if (MapFunctions::CheckLOS(udx, target, blocked, seen) <= 0) return "no line of sight to it";
    return "";
}

}  // namespace

std::string WhyNotThere(int udx, int hex) { return WhyClosed(udx, kGateMove, hex); }

bool HoldsSeenEnemy(int hex) { return SeenEnemyOn(hex) >= 0; }

// What the unit itself lacks comes first; this target's distance or cover only where the gate
// would say no enemy is in reach, or where it may fire at another.
std::string WhyNotFireAt(int udx, int hex) {
    const int t = SeenEnemyOn(hex);
    if (!UnitAt(udx) || t < 0) return "";
    const CommandAnswer attack = AskCommand(udx, kGateAttack);
    if (!attack.open && attack.why != kNoTargetInReach) return attack.why;
    const std::string beyond = OutOfReach(udx, t);
    return beyond.empty() && !attack.open ? attack.why : beyond;
}

std::string MoveHint(int udx, int hex) {
    const CommandAnswer move = AskCommand(udx, kGateMove, hex);
    if (!move.open) return "";
    return "Move to " + MapFunctions::GetHexRowColStr(hex) + ": " + std::to_string(GameManagerCS::Map[hex].costFrom) +
           " movement, " + std::to_string(move.price) + (move.price == 1 ? " command point" : " command points") +
           ". Press again to move.";
}

}  // namespace tf
