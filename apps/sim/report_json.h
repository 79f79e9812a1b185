#pragma once
// The simulator's JSON lines: a battle's set-up, read from the battle state, and a fought battle.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/battle_outcome.h"

namespace tf::sim {

nlohmann::json SetupJson(int mission, uint64_t seed);
nlohmann::json OutcomeJson(const BattleOutcome& b);
// One line, never throwing on odd bytes in a name.
std::string JsonLine(const nlohmann::json& j);

}  // namespace tf::sim
