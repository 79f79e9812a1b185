#pragma once
// What the selected unit's Attack, Grenade and Fire Support would do if pressed now: whom they
// strike and with what chances, worked out from the battle as the player can know it. Reading it
// draws nothing and changes nothing.

#include <string>
#include <vector>

#include "rules/shot_odds.h"

namespace tf {

struct AttackPreview {
    std::string command;  // "Attack", "Grenade" or "Fire Support"; empty: nothing to preview
    int target = -1;      // the unit struck, -1 when none is known
    int hex = -1;         // where the blast falls
    int tied = 0;         // others at the same range, one of which the game picks at random
    bool unknown = false; // not identified, so it may be a decoy
    ShotTerms terms;
    // Percent of each result; for fire support the scatter is already folded in.
    std::array<int, 4> percent{};
    std::string note;     // what cannot be known or is still missing
};

// The unit Attack would fire at: the one in the action hex when it may be fired at, otherwise the
// nearest it may fire at; tied is the number of others equally near.
int PreviewAttackTarget(int udx, int& tied);

AttackPreview PreviewAttack(int udx);
AttackPreview PreviewGrenade(int udx);
AttackPreview PreviewFireSupport(int udx);

// The preview as lines for the screen: a heading, the chances, the modifiers, any note.
std::string PreviewText(const AttackPreview& p);

}  // namespace tf
