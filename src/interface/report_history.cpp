/*
 * Builds and recognises the lines of a report history that is nothing but a list of strings. A
 * line's kind is told by its prefix alone, so the same constants serve for writing and reading,
 * and a changed prefix would leave lines in saved histories unrecognised. KeepReportLine is the
 * way in: it uses the last turn line kept to decide whether a new one is due.
 */
#include "interface/report_history.h"

#include <cstdlib>

namespace tf {

namespace {
const std::string kTurnPrefix = "US Turn: ";
const std::string kOddsPrefix = "   odds shown: ";

// Searching backwards from position 0 can match only at the start, so the rest of the line is not
// scanned.
bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

int LastTurn(const std::vector<std::string>& kept) {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (const int t = TurnOfLine(*it); t >= 0) return t;
    return -1;
}
}  // namespace

std::string TurnLine(int turn) { return kTurnPrefix + std::to_string(turn); }

int TurnOfLine(const std::string& line) {
    if (!StartsWith(line, kTurnPrefix) || line.size() == kTurnPrefix.size()) return -1;
    // Digits only, and at most six, so atoi cannot overflow: "US Turn: 12" gives 12, while "US
    // Turn: 12a" or seven digits give -1.
    for (std::size_t i = kTurnPrefix.size(); i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9' || i - kTurnPrefix.size() >= 6) return -1;
    return std::atoi(line.c_str() + kTurnPrefix.size());
}

std::string OddsLine(const std::string& odds) { return kOddsPrefix + odds; }
bool IsOddsLine(const std::string& line) { return StartsWith(line, kOddsPrefix); }

void KeepReportLine(std::vector<std::string>& kept, const std::string& line, int turn, std::size_t most) {
    const int last = LastTurn(kept);
    const bool turnLine = TurnOfLine(line) == turn;
    if (turnLine && last == turn) return;
    // With turn 3 last kept, a shot line in turn 4 adds "US Turn: 4" and then itself; the turn
    // line of turn 4 adds only itself.
    if (last != turn && !turnLine) kept.push_back(TurnLine(turn));
    kept.push_back(line);
    // One call can add two lines, so the whole excess is cut, not just one line.
    if (kept.size() > most) kept.erase(kept.begin(), kept.begin() + static_cast<long>(kept.size() - most));
}

std::string LatestReportLine(const std::vector<std::string>& kept) {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (!IsOddsLine(*it)) return *it;
    return "";
}

}  // namespace tf
