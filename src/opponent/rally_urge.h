#pragma once
// The draw a shaken unit makes before its first try at rallying in a pulse.

#include "core/records.h"
#include "platform/random.h"

namespace tf {

// Pinned men try harder to pull themselves together.
inline bool WantsToRally(Random& rng, const UnitType& u) {
    if (!u.canRally) return false;
    const int d = rng.Range(0, 10) + (u.Status == 3 ? 5 : 0);
    return d >= 6;
}

}  // namespace tf
