/*
 * Looks up a unit's weapon for its name, attack strength and range; a bad unit or weapon index
 * gives zeros and an empty name.
 */
#include <string>

#include "core/game_manager.h"

namespace tf {

std::string GameManagerCS::GetFireStrength(int udx, int& fm, int& rng) {
    fm = 0;
    rng = 0;
    if (udx < 0 || udx >= static_cast<int>(Units.size())) return "";
    const int wpn = Units[udx].Wpn;
    if (wpn < 0 || wpn >= static_cast<int>(Weapons.size())) return "";
    fm = Weapons[wpn].Atk;
    rng = Weapons[wpn].Rng;
    return Weapons[wpn].Name;
}

}  // namespace tf
