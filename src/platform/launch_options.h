#pragma once
// The desktop game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/battle_choices.h"

namespace tf {

struct LaunchOptions {
    std::optional<uint64_t> seed;  // none: seeded from the system
    std::string prefsPath;         // empty: the data folder's file
    bool frameStats = false;       // print frame times on exit
    int smokeFrames = 0;           // > 0: run this many frames, save a screenshot, quit
    bool smokePan = false;         // with smoke frames of a battle begun at once: the camera sweeps the map
    std::string shotPath = "smoke.png";
    std::string stateFile;         // written on exit: a one-line summary of the battle
    std::string openFile;          // a file to import at start
    int width = 1280, height = 720;
    bool sizeGiven = false;        // --size named it: it wins over the size stored at the last quit
    bool help = false;
    bool version = false;          // print the game's and the rules' versions and exit
    bool startBattle = false;      // past the start screen at once, with these choices
    BattleChoices choices;
    std::optional<int> quality;    // with --start-battle: picked on the start screen first
    bool choiceGiven = false;
};

struct LaunchParse {
    LaunchOptions opts;
    std::string error;  // one line naming the argument and what it allows; empty when fine
    bool Ok() const { return error.empty(); }
};

inline constexpr int kMaxSmokeFrames = 1000000;
// A 4K screen: a window beyond it takes long to open and to fill where the GPU is slow (an 8K one
// takes 19 s and 1.9 GB under software rendering).
inline constexpr int kMaxWidth = 3840, kMaxHeight = 2160;

// Arguments after the program name.
LaunchParse ParseLaunchOptions(const std::vector<std::string>& args);
std::string LaunchUsage();
// The usage line and a line for every option: what it does and what it takes.
std::string LaunchHelp();

}  // namespace tf
