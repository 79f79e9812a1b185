#pragma once
// Counts an attack as it resolves into GameStats.Tally (core/records.h). Reads the battle and
// draws nothing, so the course of the battle is the same with or without it.

#include <string>

#include "rules/shot_odds.h"

namespace tf {

// Unit udx's attack of kind typ on unit tgt with these terms and this result; tgt -1 and no terms
// for an attack that found its hex empty. The caller guarantees udx is a unit of the battle.
void TallyAttack(int udx, int tgt, const std::string& typ, const ShotTerms* terms, ShotResult result);

}  // namespace tf
