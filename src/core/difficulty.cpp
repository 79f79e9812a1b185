/*
 * Finds a difficulty by index or name and copies a preset's five values into the start screen's
 * choices, raising the enemy fire support on one mission.
 */
#include "core/difficulty.h"

#include <cctype>

namespace tf {

std::string DifficultyName(int index) {
    if (index >= 0 && index < kDifficultyPresets) return kDifficulties[index].name;
    return index == kDifficultyCustom ? "Custom" : "";
}

int FindDifficulty(const std::string& name) {
    for (int i = 0; i <= kDifficultyCustom; ++i) {
        const std::string own = DifficultyName(i);
        if (own.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < own.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(own[k])) == std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return i;
    }
    return -1;
}

int DifficultyVCFire(const DifficultyPreset& p, int mission) {
    // On mission 3 Recruit's 0 becomes 2 while Veteran's 2 stays; on other missions the preset's
    // own value passes through.
    return mission == kDefenseMission && p.vcFire < kDefenseVCFire ? kDefenseVCFire : p.vcFire;
}

void ApplyDifficulty(BattleChoices& c, int index) {
    if (index < 0 || index >= kDifficultyPresets) return;
    const DifficultyPreset& p = kDifficulties[index];
    c.usTroops = p.usTroops;
    c.vcTroops = p.vcTroops;
    c.usFire = p.usFire;
    // c.mission must already be set here. Marking the value as given keeps the mission 3 selector
    // from moving it afterwards.
    c.vcFire = DifficultyVCFire(p, c.mission);
    c.vcFireGiven = true;
    c.vcMorale = p.vcMorale;
}

}  // namespace tf
