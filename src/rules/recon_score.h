#pragma once
// What a look at a hidden hex is worth to a side.

#include "core/game_manager.h"

namespace tf {

// -1 means never worth it; every other score is above 0.
inline int ReconScore(int cell, int side) {
    const MapType& m = GameManagerCS::Map[cell];
    if (m.Unit >= 0) return 10;
    if (cell == GameManagerCS::GameStats.VicObj.Hex) return 20;
    const bool enemyIP = side == 1 ? (m.IP == 2 || m.IP == 4) : (m.IP == 1 || m.IP == 3);
    return enemyIP ? 5 : -1;
}

}  // namespace tf
