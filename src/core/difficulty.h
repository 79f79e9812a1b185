#pragma once
// The named difficulties: each sets the troop, fire-support and morale choices of the start
// screen together; Custom leaves them as the player sets them.

#include <string>

#include "core/battle_choices.h"

namespace tf {

struct DifficultyPreset {
    const char* name;
    int usTroops, vcTroops, usFire, vcFire, vcMorale;
};

inline constexpr int kDifficultyRegular = 1;  // the start screen's own opening choices
inline constexpr int kDifficultyCustom = 3;
inline constexpr DifficultyPreset kDifficulties[] = {
    {"Recruit", 1, 0, 3, 0, 0},
    {"Regular", 0, 0, 2, 0, 1},
    {"Veteran", 0, 1, 1, 2, 2},
};
inline constexpr int kDifficultyPresets = int(sizeof(kDifficulties) / sizeof(kDifficulties[0]));

// "Recruit", "Regular", "Veteran", "Custom"; "" for any other index.
std::string DifficultyName(int index);
// The index of that name (as spelled, any case), or -1.
int FindDifficulty(const std::string& name);
// The camp under attack faces the enemy's guns: on that mission the preset's enemy fire support is
// at least Moderate.
inline constexpr int kDefenseMission = 3, kDefenseVCFire = 2;
int DifficultyVCFire(const DifficultyPreset& p, int mission);
// The preset's five choices written into c for c.mission; Custom and unknown indices leave c alone.
void ApplyDifficulty(BattleChoices& c, int index);

}  // namespace tf
