#pragma once
// One number over the battle's records (the battle-wide values, the objective, every hex and every
// unit, as the checkpoint keeps them), for a battle record to check a replay turn by turn. The log's
// lines are left out: they tell the battle, they do not decide it.

#include <cstdint>
#include <string>

namespace tf {

uint64_t BattleChecksum();
// Sixteen hex digits, as records write it.
std::string ChecksumText(uint64_t sum);

}  // namespace tf
