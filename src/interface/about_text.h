#pragma once
// What the About screen and the settings panel tell a player: what the game is, its version and
// licence, and how it is played: by keys, or on a touch screen by finger.

#include <string>

namespace tf {

// The licence the game is given under, as About states it.
const char* LicenceLine();
// How the map and the commands are worked, for a keyboard and mouse or for a finger.
std::string ControlsHelp(bool touch);
std::string AboutText(bool touch);

}  // namespace tf
