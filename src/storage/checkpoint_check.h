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
// or code out of range, or a battle that breaks any of the rules every pulse keeps (an unknown
// weapon, a unit in play off the map, two units in one hex, more command points than the turn
// gave, points nobody earned, ...). `out` is meaningful only on true; its hexes then name the
// units standing on them.
bool ReadCheckPoint(const PrefStore& prefs, CheckPoint& out);

// The running battle's checkpoint keys, set in `prefs` (no commit).
void WriteCheckPoint(PrefStore& prefs);

}  // namespace tf::checkpoint
