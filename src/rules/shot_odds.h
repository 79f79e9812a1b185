#pragma once
// What decides a blast before its two rolls, the outcome those rolls give, and the odds over every
// pair of rolls. The resolution and the previews both go through these, so they cannot disagree.

#include <array>
#include <string>

namespace tf {

// How one kind of attack is made up; s1 and s2 are the strengths for side 1 and side 2 of whichever
// unit the strength depends on.
enum class Strength { Weapon, Fixed, ByTargetSide, ByAttackerSide };

struct AttackKind {
    const char* typ;
    Strength str;
    int s1, s2;
    bool quality;    // the attacker's training and nerve
    bool aimed;      // range and view from the firer
    bool exposure;   // a pinned target or one caught in the open
    bool barrage;    // secondary blasts and wrecked positions; misses are the caller's to report
    bool hitsEmpty;  // an empty hex still takes the blast
    bool lobbed;     // falls into trenches; an empty hex is reported as such
};

// An unknown code gives a kind with no strength and no modifiers.
const AttackKind& FindAttackKind(const std::string& typ);

// Each term as it enters the attack or the defence total.
struct ShotTerms {
    int strength = 0;
    int quality = 0;    // elite +1, green -1
    int nerve = 0;      // -1 for a panicked attacker
    int range = 0;      // +1 close, -1 far
    int view = 0;       // -1 through thick cover
    int secondary = 0;  // +1 when a mine in the hex goes up with a barrage
    int pinned = 0;     // -2 for a pinned target
    int open = 0;       // -2 for a target in the clear or on a trail
    int cover = 0;      // +2 for a target in an entrenched position
    bool launcher = false;
    bool decoy = false;  // any hit eliminates
    int tgtStatus = 1;

    int Attack() const { return strength + quality + nerve + range + view + secondary; }
    int Defence() const { return pinned + open + cover; }
};

enum class ShotResult { NoEffect = 0, Panic = 1, Pin = 2, Eliminate = 3 };

// The terms of an attack of kind typ by unit udx on the unit standing in trgHex, read from the battle
// as it is now; draws nothing. The caller guarantees both units exist and the hex is on the map.
ShotTerms TermsOfAttack(int udx, int trgHex, const std::string& typ);

// rd is the defence roll and ra the attack roll, each 0 to 9.
ShotResult OutcomeOf(const ShotTerms& t, int rd, int ra);

// How many of the 100 equally likely roll pairs give each result, indexed by ShotResult.
struct ShotOdds {
    std::array<int, 4> of{};
    int Percent(ShotResult r) const { return of[static_cast<int>(r)]; }
};

ShotOdds OddsOf(const ShotTerms& t);

}  // namespace tf
