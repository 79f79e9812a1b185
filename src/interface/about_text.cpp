/*
 * Assembles the text that introduces the game to a player. AboutText joins the version line, a
 * summary and the licence line, then passes its touch flag on to ControlsHelp, which returns one
 * of two fixed texts.
 */
#include "interface/about_text.h"

#include "core/version.h"

namespace tf {

// No licence has been chosen for the game yet; until one is, it is said plainly.
const char* LicenceLine() { return "Licence: not yet chosen; until it is, all rights are reserved by its makers."; }

std::string ControlsHelp(bool touch) {
    if (touch)
        return "Touch: drag the map to pan it and pinch to zoom. Tap a unit to select it; tap a hex to mark it and "
               "tap it again to go there. Hold a finger on a hex to see what is there. A tap on a closed command "
               "says why; Hide panels folds the unit panel and the commands away.";
    // The keys are spelled out here and not read from any binding, so a changed key needs this
    // text changed too.
    return "Keys: arrows pan the map, + and - or PgUp and PgDn zoom, Home centres it. Enter ends the turn, N or "
           "Tab selects the next unit, U assists, S saves a screenshot, L opens the battle log, Esc resumes. Each "
           "command button shows its own key.";
}

std::string AboutText(bool touch) {
    return VersionLine() +
           "\nA turn-based tactical wargame of small-unit jungle fighting: you lead a US platoon against an "
           "NVA-VC force played by the computer, one pulse and one command at a time. Help opens How to play.\n" +
           LicenceLine() + "\n\n" + ControlsHelp(touch);
}

}  // namespace tf
