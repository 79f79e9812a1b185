#pragma once
// The start screen's set-up choices as command-line flags (--mission, --jungle, ...), shared by
// the simulator and the desktop game so both take the same names and ranges, and the choices made
// on the start screen's selectors as a player would make them.

#include <string>

namespace tf {

class Host;

struct BattleChoices {
    int mission = 0;
    int jungle = 1;
    int usTroops = 0;
    int vcTroops = 0;
    int usFire = 2;
    int vcFire = 0;
    bool vcFireGiven = false;  // the mission 3 selector moves VC fire support unless it is chosen
    int vcMorale = 1;
};

struct ChoiceFlag {
    const char* name;
    int lo, hi;
    int BattleChoices::*field;
};

// The flag of that name ("--jungle"), or null when it is none of the set-up flags.
const ChoiceFlag* FindChoiceFlag(const std::string& name);
// "--mission, --jungle, ..., --vc-morale"
std::string ChoiceFlagNames();
// "0 to 6"
std::string ChoiceAllowed(const ChoiceFlag& f);
// False, changing nothing, unless `value` is a whole number in the flag's range (a sign allowed).
bool SetChoice(BattleChoices& c, const ChoiceFlag& f, const std::string& value);

// The graphics quality as the simulator and the desktop game take it: 0 low, 1 medium, 2 high. It
// decides how many trees are planted, from the cosmetic source: the battle is the same at each.
inline constexpr const char* kQualityAllowed = "0 (low), 1 (medium) or 2 (high)";
// False, changing nothing, unless the whole of `value` is one of those numbers.
bool ParseQuality(const std::string& value, int& quality);
// Picked on the start screen's graphics selector as a player would (so it is also stored), before
// the battle plants its trees.
void ChooseQuality(Host& host, int quality);

// On the start screen after start-up: each selector set as a player would pick it, the mission
// first (it moves the VC fire-support selector, which only a choice of its own moves again).
void ApplyBattleChoices(Host& host, const BattleChoices& c);

}  // namespace tf
