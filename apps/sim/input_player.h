#pragma once
// A stand-in for the player that plays side 1 only through the game's own player inputs (hex
// presses, commands, Assist, End Turn), as a person at the screen would, so that the battle record
// it leaves plays again. Weaker than AutoPlay, which calls the rules directly.

#include "core/host.h"

namespace tf::sim {

// One side-1 pulse, called while the battle waits for the player ("ACTIVE"). In order: Assist while
// it finds a target; a unit on the objective or an exit takes or leaves; a unit moves the furthest
// it may toward its nearest enemy; else End Turn.
void InputPlay(Host& host);

}  // namespace tf::sim
