#pragma once
// The simulator's stand-in for the player: plays side 1's pulses with the computer's own tests, so
// that headless battles are fought by both sides.

#include "core/host.h"

namespace tf::sim {

// One side-1 pulse, called while the battle waits for the player ("ACTIVE"). In order: the
// assist's fight in place (rally, fire, reload); taking the objective or leaving the map, which
// keep the pulse; a move toward the nearest enemy; else the end of the turn. Every branch but
// the second hands on the pulse as the matching player command would.
void AutoPlay(Host& host);

}  // namespace tf::sim
