#pragma once
// The gate's answers as the preview shows them: what a press of a hex the unit cannot move to runs
// into, why it cannot fire at a seen enemy pressed, and the path and price of a move it can make.

#include <string>

namespace tf {

// Empty when the unit can move there.
std::string WhyNotThere(int udx, int hex);

// Why the unit cannot fire at the seen enemy on the hex; empty when it can, or when no enemy is seen there.
std::string WhyNotFireAt(int udx, int hex);
bool HoldsSeenEnemy(int hex);

// Why the unit cannot fire at the seen enemy on the hex; empty when it can, or when no enemy is seen there.
std::string WhyNotFireAt(int udx, int hex);
bool HoldsSeenEnemy(int hex);

// The path and price of a move to a reachable hex, and how to make it.
std::string MoveHint(int udx, int hex);

}  // namespace tf
