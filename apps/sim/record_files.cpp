/*
 * Saves a battle record under its mission and seed, and replays one by parsing its text and
 * playing it on a fresh Host, with checksums on one stream and failures on the other.
 */
#include "sim/record_files.h"

#include <fstream>
#include <iterator>

#include "interface/record_replay.h"
#include "platform/store_files.h"
#include "storage/battle_checksum.h"

namespace tf::sim {

bool WriteRecordFile(const std::string& dir, const BattleRecord& r, std::string& why) {
    // Mission 3 with seed 42 gives m3-42.tfrec; the same pair again replaces that file.
    const std::string path = dir + "/m" + std::to_string(r.setup.mission) + "-" + std::to_string(r.seed) + ".tfrec";
    if (store_files::ReplaceFile(path, WriteRecord(r))) return true;
    why = "could not write " + path;
    return false;
}

int ReplayRecordFile(const std::string& file, std::ostream& out, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "tanglefire-sim: cannot read " << file << "\n";
        return 2;
    }
    std::string text;
    text.reserve(4096);
    // Stops one byte past kMaxRecordBytes: a huge file isn't held whole, yet its text still
    // exceeds the limit.
    for (char c; text.size() <= kMaxRecordBytes && in.get(c);) text += c;
    const RecordRead read = ReadRecord(text);
    if (!read.Ok()) {
        err << "tanglefire-sim: " << file << ": " << read.error << "\n";
        return 1;
    }
    Host host{HostOptions{read.record.seed, "", false}};
    const ReplayResult r = ReplayRecord(host, read.record);
    // Printed before the error test, so a failed replay still shows the turns it returned.
    for (const TurnMark& t : r.turns) out << "turn " << t.turn << " pulse " << t.pulse << " " << ChecksumText(t.checksum) << "\n";
    if (r.ended) out << "end " << r.end.code << " turn " << r.end.turn << " " << ChecksumText(r.end.checksum) << "\n";
    if (!r.Ok()) {
        err << "tanglefire-sim: " << file << ": " << r.error << "\n";
        return 1;
    }
    out << r.inputsPlayed << " inputs played, every checksum as recorded\n";
    return 0;
}

}  // namespace tf::sim
