#pragma once
// A map no battle would build, for checking fast map queries against their plain forms: every
// terrain code, dense jungle, positions of every kind, units of both sides and a few hills.

#include <cstdint>

#include "tanglefire.h"

namespace tf {

constexpr int kScatterCells = 576;

inline void ScatterMap(uint64_t seed) {
    SeededRandom rng(seed);
    GameManagerCS::Map.assign(kScatterCells, MapType{});
    GameManagerCS::Units.clear();
    for (int cell = 0; cell < kScatterCells; ++cell) {
        MapType& m = GameManagerCS::Map[cell];
        m.Type = rng.Range(0, 20) == 0 ? 7 : rng.Range(0, 5);
        m.Jungle = rng.Range(0, 4) == 0 ? 1 : 0;
        m.IP = rng.Range(0, 6) == 0 ? rng.Range(0, 7) : -1;
        m.Elev = rng.Range(0, 30) == 0 ? 1 : 0;
        m.Unit = -1;
        if (rng.Range(0, 8) == 0) {
            UnitType u;
            u.Side = rng.Range(1, 3);
            u.Cell = cell;
            GameManagerCS::Units.push_back(u);
            m.Unit = static_cast<int>(GameManagerCS::Units.size()) - 1;
        }
    }
}

}  // namespace tf
