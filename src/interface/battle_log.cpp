#include "interface/battle_log.h"

#include "interface/report_history.h"

namespace tf {

void BattleLog::Clear() {
    lines_.clear();
    turn_ = -1;
}

void BattleLog::Add(const std::string& line) {
    if (line.empty()) return;
    if (const int turn = TurnOfLine(line); turn >= 0 && turn != turn_) {
        lines_.push_back("-- Turn " + std::to_string(turn) + " --");
        turn_ = turn;
    }
    lines_.push_back(line);
}

}  // namespace tf
