#pragma once
// How NVA groups arm and number their men, shared by the squads and the camp garrison.

#include <string>

#include "platform/random.h"

namespace tf {

// The k-th man (from 1) of a group with `heavy` of each crew weapon: machine gunners first,
// then rocket teams, then riflemen who draw their rifle.
inline std::string NVAMemberWpn(Random& rng, int k, int heavy) {
    if (k <= heavy) return "RPD";
    if (k <= 2 * heavy) return "RPG";
    return rng.Range(0, 10) > 7 ? "SKS" : "AK-47";
}

// Numbers read as two digits up to 9 and plain from 10 on.
inline std::string NVAMemberName(const std::string& sqd, int k) {
    return "NVA " + sqd + (k <= 9 ? "-0" : "-") + std::to_string(k);
}

}  // namespace tf
