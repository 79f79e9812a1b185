#pragma once
// The checkpoint's keys in the preference store. A key is a prefix, a record index, a tag and a
// side number, in that order. The names, their value types and their order are the save format:
// a checkpoint written by an older build must still read, so never rename or reorder a row.

#include <climits>
#include <span>
#include <string>

#include "core/records.h"

namespace tf::checkpoint {

inline constexpr const char* kMarkerKey = "TF_NAM";
inline constexpr const char* kMarkerValue = "Y";
// The battle's identity; a checkpoint written before it was kept has none.
inline constexpr const char* kBattleIdKey = "GS_BattleId";

std::string StatsKey(const std::string& tag);            // "GS" + tag
std::string StatsKey(const std::string& tag, int side);  // "GS" + tag + side
std::string MapKey(const std::string& tag);              // "MAP" + tag
std::string MapKey(int cell, const std::string& tag);    // "MAP" + cell + tag
std::string UnitKey(const std::string& tag);             // "UNT" + tag
std::string UnitKey(int udx, const std::string& tag);    // "UNT" + udx + tag
std::string ReportCountKey();                            // "_Rpt" + "CT"
std::string ReportKey(int line);                         // "_Rpt" + line
std::string MapCountKey();
std::string UnitCountKey();

// The values a stored int may hold. Codes keep to their codes; amounts get a bound far beyond any
// battle so that later arithmetic on them cannot overflow.
struct Range {
    int lo, hi;
    bool Holds(int v) const { return v >= lo && v <= hi; }
};
inline constexpr int kBig = 1000000;
inline constexpr Range kAmount{-kBig, kBig};
inline constexpr Range kAnyInt{INT_MIN, INT_MAX};
inline constexpr int kCells = 576;
inline constexpr Range kCellOrNone{-1, kCells - 1};
inline constexpr int kMaxUnits = 200;
inline constexpr int kMaxReportLines = 10000;

// A battle-wide int, or a per-side one written for side 1 then side 2.
struct StatsField {
    const char* tag;
    int GameStatsClass::*one;
    SideArray GameStatsClass::*perSide;
    Range range;
};
// Keys 2 to 22 of the checkpoint, in the order they are written.
std::span<const StatsField> StatsFields();

struct ObjectiveIntField {
    const char* tag;
    int ObjectiveType::*field;
    Range range;
};
// The objective's ints in the order they are written; its name follows them.
std::span<const ObjectiveIntField> ObjectiveIntFields();
inline constexpr const char* kObjectiveNameTag = "_VONm";

struct MapField {
    const char* tag;
    int MapType::*field;
    Range range;
};
std::span<const MapField> MapFields();

enum class Kind { Int, Bool, Text };
struct UnitField {
    const char* tag;
    Kind kind;
    int UnitType::*i;
    bool UnitType::*b;
    std::string UnitType::*s;
    Range range;  // ints only
};
std::span<const UnitField> UnitFields();

}  // namespace tf::checkpoint
