#include "interface/command_reasons.h"

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "rules/command_gate.h"

namespace tf {

std::string WhyNotThere(int udx, int hex) { return WhyClosed(udx, kGateMove, hex); }

std::string MoveHint(int udx, int hex) {
    const CommandAnswer move = AskCommand(udx, kGateMove, hex);
    if (!move.open) return "";
    return "Move to " + MapFunctions::GetHexRowColStr(hex) + ": " + std::to_string(GameManagerCS::Map[hex].costFrom) +
           " movement, " + std::to_string(move.price) + (move.price == 1 ? " command point" : " command points") +
           ". Press again to move.";
}

}  // namespace tf
