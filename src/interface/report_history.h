#pragma once
// The battle's report history as it is kept in GameStats.RptTxt, and so saved with the battle:
// every line the rules report, each turn's line ahead of the first line of its turn, the odds the
// player was shown before each of the platoon's shots, and the log's own lines. The battle log is
// read from it alone, so a battle loaded has the log it was saved with.

#include <cstddef>
#include <string>
#include <vector>

namespace tf {

std::string TurnLine(int turn);
// The turn a turn line opens; -1 for any other line.
int TurnOfLine(const std::string& line);

std::string OddsLine(const std::string& odds);
bool IsOddsLine(const std::string& line);

// Appends line in turn, after the turn's line when the turn has none yet; a turn line already kept
// is not kept again. Beyond `most` lines the oldest go, so a checkpoint always holds the history.
void KeepReportLine(std::vector<std::string>& kept, const std::string& line, int turn, std::size_t most);

// What the report line shows of a history: its latest line that is not an odds line.
std::string LatestReportLine(const std::vector<std::string>& kept);

}  // namespace tf
