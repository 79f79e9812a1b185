#include "opponent/ai_manager.h"

namespace tf {

// Passes at once until the opponent's own decisions replace this.
std::string AIManagerCS::AI_UnitActions(int sde, bool all) { return "X"; }

// Finds nothing to do until the opponent's assist decisions replace this.
int AIManagerCS::AI_AssistActions(int sde, bool all, std::string& actTkn) { return -1; }

}  // namespace tf
