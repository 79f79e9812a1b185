#pragma once
// The gate's answers as the preview shows them: what a press of a hex the unit cannot move to runs
// into, and the path and price of a move it can make.

#include <string>

namespace tf {

// Empty when the unit can move there.
std::string WhyNotThere(int udx, int hex);

// The path and price of a move to a reachable hex, and how to make it.
std::string MoveHint(int udx, int hex);

}  // namespace tf
