#pragma once
// The simulator's battle records on disk: one written per battle with --record, one played
// again with --replay.

#include <ostream>
#include <string>

#include "storage/battle_record.h"

namespace tf::sim {

// DIR/m<mission>-<seed>.tfrec, replaced whole; false (with why) when it could not be written.
bool WriteRecordFile(const std::string& dir, const BattleRecord& r, std::string& why);
// Reads, checks and plays FILE again, printing each turn's checksum and the end; the exit status.
int ReplayRecordFile(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace tf::sim
