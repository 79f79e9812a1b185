#pragma once
// The game's version (the project's, set in CMakeLists.txt) and the version of its rules.

#include <string>

namespace tf {

// Changes exactly when bench/outcome_digest.ref is re-recorded, which records it: a seed or a
// battle record made under another rules version may play out differently.
inline constexpr int kRulesVersion = 2;

// "1.0.0"
const char* GameVersion();
// "Tanglefire: VietNam 1.0.0 (rules 2)"
std::string VersionLine();

}  // namespace tf
