#pragma once
// The battle log as it reads: the battle's report history (interface/report_history.h) with a
// heading before each turn's line, and no empty lines.

#include <string>
#include <vector>

namespace tf {

// The hex a line names last, written as the log writes hexes ("0617": row, then column), or -1.
int LastHexNamed(const std::string& line);

class BattleLog {
public:
    void Clear();
    void Add(const std::string& line);
    // The log as it reads: a heading for each turn, then that turn's lines.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int turn_ = -1;
};

}  // namespace tf
