#pragma once
// Reading a stored checkpoint in full, and checking it, before anything of the battle is touched.

#include <string>
#include <vector>

#include "core/records.h"
#include "platform/prefs.h"

namespace tf::checkpoint {

// A checkpoint as read from the store. Only the stored fields of each record are filled.
struct CheckPoint {
    GameStatsClass stats;
    std::vector<std::string> report;
    std::vector<MapType> map;
    std::vector<UnitType> units;
};

// False for a missing, cut-short or damaged checkpoint: a key absent or of the wrong type, a count
// or code out of range, an unknown weapon, a unit out of play still on the map, two units in one
// hex, an objective that contradicts itself. `out` is meaningful only on true.
bool ReadCheckPoint(const PrefStore& prefs, CheckPoint& out);

}  // namespace tf::checkpoint
