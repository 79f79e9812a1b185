// libFuzzer target: any bytes as a battle record. The reader must never crash; what it reads must
// write back to a text that reads to the very same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/battle_record.h"

namespace {

bool Same(const tf::BattleRecord& a, const tf::BattleRecord& b) {
    const auto& s = a.setup;
    const auto& t = b.setup;
    return a.game == b.game && a.rules == b.rules && a.seed == b.seed && a.quality == b.quality &&
           s.mission == t.mission && s.jungle == t.jungle && s.usTroops == t.usTroops && s.vcTroops == t.vcTroops &&
           s.usFire == t.usFire && s.vcFire == t.vcFire && s.vcMorale == t.vcMorale && a.turns == b.turns &&
           a.inputs == b.inputs && a.ended == b.ended && (!a.ended || a.end == b.end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tf::RecordRead r = tf::ReadRecord(std::string(reinterpret_cast<const char*>(data), size));
    if (!r.Ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const tf::RecordRead again = tf::ReadRecord(tf::WriteRecord(r.record));
    if (!again.Ok() || !Same(r.record, again.record)) std::abort();
    return 0;
}
