#pragma once
// The player's figures across battles, kept in the preference store under TF_Career keys. A
// battle is counted once, by its identity, however often it is loaded and finished.

#include <array>
#include <string>

#include "platform/prefs.h"

namespace tf::career {

enum class Outcome { Won, Drawn, Lost, Abandoned };

inline constexpr int kMissions = 7;     // mission types 0 to 6
inline constexpr int kTroopLevels = 2;  // the platoon's troop level 0 or 1
inline constexpr int kRecent = 50;      // battles kept for the chart

struct Tally {
    int won = 0, drawn = 0, lost = 0, abandoned = 0;
    int Fought() const { return won + drawn + lost + abandoned; }
    int& Of(Outcome o);
};

// One finished or abandoned battle as the career takes it.
struct BattleEnd {
    std::string id;  // the battle's identity; an empty one is never counted
    Outcome outcome = Outcome::Lost;
    int mission = 0;
    int troopLevel = 0;
    int score = 0;
    int eliminations = 0;  // enemy units eliminated
    int losses = 0;        // platoon units lost
};

struct Career {
    std::array<Tally, kMissions> byMission{};
    std::array<Tally, kTroopLevels> byTroopLevel{};
    bool anyScore = false;
    int bestScore = 0;
    int streak = 0;  // wins in a row up to the last battle
    int longestStreak = 0;
    int eliminations = 0;
    int losses = 0;
    std::string recent;     // one letter a battle, W D L or A, oldest first, at most kRecent
    std::string recentIds;  // the identities of those battles, one a line
    Tally Total() const;
};

// Damaged values read as their defaults; `warning` then says so for the player, else is emptied.
Career Read(const PrefStore& prefs, std::string& warning);
void Write(PrefStore& prefs, const Career& c);
// False, changing nothing, for a battle already counted or without an identity.
bool Count(Career& c, const BattleEnd& end);
// Reads, counts and commits; false when nothing was counted.
bool Record(PrefStore& prefs, const BattleEnd& end, std::string& warning);

char Letter(Outcome o);

}  // namespace tf::career
