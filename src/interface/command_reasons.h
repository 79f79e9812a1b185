#pragma once
// Why a command the selected unit cannot give now is closed, in the player's words, and what a
// press of a hex the unit cannot move to runs into. Reading them changes nothing.

#include <string>

namespace tf {

// cmd is the command button's index (Attack 0 to Exfiltrate 9); empty when nothing can be said.
std::string WhyNot(int udx, int cmd);

// Empty when the unit can move there.
std::string WhyNotThere(int udx, int hex);

// The path and price of a move to a reachable hex, and how to make it.
std::string MoveHint(int udx, int hex);

}  // namespace tf
