#pragma once
// A file the player hands the game from outside its own folders (dropped on the window, named on
// the command line), read whole for an import.

#include <string>

namespace tf {

// The file's bytes and its name without the folders; false with one line for the player on why
// not (missing, not a file, too large for any save, unreadable).
bool ReadOutsideFile(const std::string& path, std::string& name, std::string& bytes, std::string& why);

}  // namespace tf
