#pragma once
// How long the next pulse waits after a pulse of the computer, so the action's effects can play.

#include <string>

namespace tf {

// A computer pulse of side 2, by the action code it returned.
inline float OpponentPulseDelay(const std::string& code) {
    if (code == "FRS") return 1.75f;
    if (code == "ATK") return 2.0f;
    return 0.0f;
}

// An assist pulse for side 1, by its action code.
inline float AssistPulseDelay(const std::string& code) { return code == "ATK" ? 2.0f : 0.0f; }

}  // namespace tf
