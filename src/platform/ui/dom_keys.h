#pragma once
// A browser's physical key names (KeyboardEvent.code) in the game's key numbering, so the web
// build's keys mean what the desktop's do whatever the keyboard layout.

#include <string>

namespace tf::ui {

// The key code of a KeyboardEvent.code such as "KeyA", "Digit7", "ArrowLeft"; -1 for a key the
// game has no number for.
int KeyCodeOfDomCode(const std::string& code);

}  // namespace tf::ui
