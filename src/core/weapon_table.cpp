/*
 * Holds the weapon statistics and answers lookups on them. InitWeapons copies the constant rows
 * into GameManagerCS::Weapons, and range lookups read that copy, so they give 0 until it is
 * filled.
 */
#include "core/game_manager.h"
#include "core/general_functions.h"

#include <iterator>

namespace tf {

namespace {

// The code is the lookup key and can differ from the displayed name, as with "SGN" and "Shot Gun".
struct WeaponRow {
    const char* code;
    WeaponsClass stats;
};

// Row order is the unit's Wpn index; the two generic rows are decoys.
const WeaponRow kWeaponRows[] = {
    {"US", {"US GENERIC ", 0, 0, 5}},
    {"VC", {"VC GENERIC ", 0, 0, 5}},
    {"M-16", {"M-16", 5, 2, 5}},
    {"AK-47", {"AK-47", 4, 2, 5}},
    {"M-60", {"M-60", 6, 4, 4}},
    {"RPD", {"RPD", 6, 4, 4}},
    {"M-79", {"M-79", 3, 4, 5}},
    {"RPG", {"RPG", 5, 3, 4}},
    {"SGN", {"Shot Gun", 2, 5, 5}},
    {"SKS", {"SKS", 5, 1, 5}},
    {"CAR", {"CAR-15", 4, 4, 6}},
};

}  // namespace

void GeneralFunctions::InitWeapons() {
    auto& weapons = GameManagerCS::Weapons;
    // Clearing first keeps a second call from appending the rows again, which would leave
    // duplicates past index 10.
    weapons.clear();
    for (const WeaponRow& row : kWeaponRows) weapons.push_back(row.stats);
}

int GeneralFunctions::GetTextureForWpn(const std::string& wpn) {
    const int rows = static_cast<int>(std::size(kWeaponRows));
    for (int i = 0; i < rows; ++i)
        if (wpn == kWeaponRows[i].code) return i;
    // An unknown code falls back to row 0, the same answer as "US".
    return 0;
}

int GeneralFunctions::GetWpnRng(int udx) {
    const auto& units = GameManagerCS::Units;
    const auto& weapons = GameManagerCS::Weapons;
    // Both the unit index and its weapon index are checked, so a bad one reads as range 0.
    if (udx < 0 || udx >= static_cast<int>(units.size())) return 0;
    const int wpn = units[udx].Wpn;
    if (wpn < 0 || wpn >= static_cast<int>(weapons.size())) return 0;
    return weapons[wpn].Rng;
}

}  // namespace tf
