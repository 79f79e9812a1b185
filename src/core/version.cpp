/*
 * Joins the version defined by the build to the rules number; without TF_GAME_VERSION compilation
 * stops at the #error.
 */
#include "core/version.h"

#ifndef TF_GAME_VERSION
#error "TF_GAME_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace tf {

const char* GameVersion() { return TF_GAME_VERSION; }

std::string VersionLine() {
    return std::string("Tanglefire: VietNam ") + GameVersion() + " (rules " + std::to_string(kRulesVersion) + ")";
}

}  // namespace tf
