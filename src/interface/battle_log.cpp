/*
 * Stores report lines under turn headings and finds the hex a line refers to. Add writes a heading
 * when a line names a turn other than the last one headed; lines naming none go under the current
 * heading.
 */
#include "interface/battle_log.h"

#include "core/game_manager.h"
#include "interface/report_history.h"

namespace tf {

// The last valid match wins, and -1 means none. "0312" is row 3, column 12, or cell 3 * maxCl +
// 12.
int LastHexNamed(const std::string& line) {
    const auto digit = [&line](std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    int found = -1;
    for (std::size_t i = 0; i + 4 <= line.size(); ++i) {
        // Four digits standing alone: not part of a longer number.
        if ((i > 0 && digit(i - 1)) || digit(i + 4)) continue;
        if (!digit(i) || !digit(i + 1) || !digit(i + 2) || !digit(i + 3)) continue;
        const int row = (line[i] - '0') * 10 + line[i + 1] - '0', col = (line[i + 2] - '0') * 10 + line[i + 3] - '0';
        if (row < GameManagerCS::maxRw && col < GameManagerCS::maxCl) found = row * GameManagerCS::maxCl + col;
    }
    return found;
}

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
