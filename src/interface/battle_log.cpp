/*
 * Builds one growing list of lines, adding a turn heading whenever the given turn differs from the
 * last one stored.
 */
#include "interface/battle_log.h"

namespace tf {

void BattleLog::Clear() {
    lines_.clear();
    turn_ = -1;
}

void BattleLog::Add(const std::string& line, int turn, const std::string& odds) {
    if (line.empty()) return;
    if (turn != turn_) {
        lines_.push_back("-- Turn " + std::to_string(turn) + " --");
        turn_ = turn;
    }
    lines_.push_back(line);
    if (!odds.empty()) lines_.push_back("   odds shown: " + odds);
}

}  // namespace tf
