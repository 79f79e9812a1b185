#pragma once
// Every report line of one battle, in order, grouped under the turn it came in, with the odds the
// player was shown before each of the platoon's shots.

#include <string>
#include <vector>

namespace tf {

class BattleLog {
public:
    void Clear();
    // A line reported in the given turn; odds, when not empty, follow it on a line of their own.
    void Add(const std::string& line, int turn, const std::string& odds = "");
    // The log as it reads: a heading for each turn, then that turn's lines.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int turn_ = -1;
};

}  // namespace tf
