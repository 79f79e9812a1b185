/*
 * Defines which record fields a checkpoint holds, under which tag and within which range, and
 * builds the keys they are stored under. Saving and reading walk the same rows through the spans
 * at the end, so a new row is at once written and demanded, and a checkpoint without it is
 * refused. Each row carries a member pointer, which lets one loop serve fields of many names.
 */
#include "storage/checkpoint_keys.h"

namespace tf::checkpoint {

namespace {

const char* const kStats = "GS";
const char* const kMap = "MAP";
const char* const kUnit = "UNT";
const char* const kReport = "_Rpt";
const char* const kCount = "_Ct";

using GS = GameStatsClass;

constexpr Range R(int lo, int hi) { return {lo, hi}; }
constexpr Range kSide{1, 2};
// Unit indexes run from 0 to 199, with -1 for no unit.
constexpr Range kUnitOrNone{-1, kMaxUnits - 1};

// One and Sides each leave the other's pointer null; the loops over the table test `one` to tell
// the two sorts apart.
StatsField One(const char* tag, int GS::*f, Range r) { return {tag, f, nullptr, r}; }
StatsField Sides(const char* tag, SideArray GS::*f, Range r) { return {tag, nullptr, f, r}; }

// A row made by Sides takes two keys: _TL is stored as GS_TL1 and GS_TL2. AI_Sde has equal bounds,
// so any value but 2 refuses the checkpoint.
const StatsField kStatsFields[] = {
    One("_MT", &GS::MissionType, R(0, 6)),
    One("_JD", &GS::JungleDensity, R(0, 2)),
    Sides("_TL", &GS::TroopLev, R(0, 1)),
    Sides("_FS", &GS::FireSupport, R(0, 3)),
    Sides("_MRL", &GS::Morale, R(0, 2)),
    Sides("_CMD", &GS::CmndDist, kAmount),
    One("_HTS", &GS::HotSide, kSide),
    One("_HTH", &GS::HotHex, kCellOrNone),
    One("_AHX", &GS::ActHex, kCellOrNone),
    // Selections may outlive the battle they were made in, so these are bounded, not matched.
    One("_HTU", &GS::HotUnit, kUnitOrNone),
    One("_CRT", &GS::CurTurn, kAmount),
    One("_MXT", &GS::MaxTurn, kAmount),
    One("_LPU", &GS::LstPlrUnt, kUnitOrNone),
    One("_CNT", &GS::Contact, kAmount),
    One("_AGR", &GS::Aggression, R(0, 2)),
    One("_AIS", &GS::AI_Sde, R(2, 2)),
    Sides("_VCP", &GS::VictoryPts, kAmount),
    Sides("_MCP", &GS::MaxCmndPts, kAmount),
    Sides("_CCP", &GS::CurCmndPts, kAmount),
    Sides("_CFP", &GS::CurFirePts, kAmount),
    Sides("_MBP", &GS::MrlBrkPt, kAmount),
};

// These share the GS prefix with the table above, so a tag must not appear in both: _VOHx becomes
// GS_VOHx.
const ObjectiveIntField kObjectiveIntFields[] = {
    {"_VOHx", &ObjectiveType::Hex, kCellOrNone},
    {"_VOTp", &ObjectiveType::Typ, R(-1, 4)},
    {"_VOCp", &ObjectiveType::Cap, R(-1, 2)},
    {"_VOVl", &ObjectiveType::Val, kAmount},
    {"_VOAv", &ObjectiveType::AdvHexDx, R(-1, 2)},
};

// Loading copies map fields by name in RebuildMap, so a new row needs a line there too. _Unt must
// be present as an int, but its value is overwritten before the battle is checked.
const MapField kMapFields[] = {
    {"_TYP", &MapType::Type, R(0, 4)},
    {"_JNG", &MapType::Jungle, R(0, 1)},
    {"_Elv", &MapType::Elev, kAmount},
    {"_Unt", &MapType::Unit, kAnyInt},  // written, never read back
    {"_MIP", &MapType::IP, R(-1, 6)},
    {"_TRP", &MapType::BoobyTrap, R(0, 2)},
};

// Each builder sets the one pointer its Kind names. Flags and texts get kAnyInt only to fill the
// slot, as the reader does not consult their range.
UnitField Int(const char* tag, int UnitType::*f, Range r) { return {tag, Kind::Int, f, nullptr, nullptr, r}; }
UnitField Flag(const char* tag, bool UnitType::*f) { return {tag, Kind::Bool, nullptr, f, nullptr, kAnyInt}; }
UnitField Text(const char* tag, std::string UnitType::*f) { return {tag, Kind::Text, nullptr, nullptr, f, kAnyInt}; }

// RebuildUnit restores these by name, so a new row needs handling there as well. Grn and Mne have
// no underscore, which makes keys such as UNT7Grn beside UNT7_Amo; the saved keys depend on that
// spelling.
const UnitField kUnitFields[] = {
    Int("_Sde", &UnitType::Side, kSide),
    Int("_UID", &UnitType::ID, kAmount),
    Text("_WpnNam", &UnitType::WpnName),
    Int("_Sts", &UnitType::Status, R(-2, 3)),
    Int("_Cls", &UnitType::Class, R(0, 2)),
    Text("_Nam", &UnitType::Name),
    Int("_Hex", &UnitType::Cell, kCellOrNone),
    Int("_MVP", &UnitType::MVP, kAmount),
    Int("_MVC", &UnitType::MVC, kAmount),
    Int("_Pts", &UnitType::Points, kAmount),
    Int("_EPts", &UnitType::EntPts, kAmount),
    Flag("_IKn", &UnitType::IsKnown),
    Flag("_Sgt", &UnitType::Sighted),
    Flag("_IHQ", &UnitType::IsHQ),
    Flag("_HRD", &UnitType::HasRadio),
    Flag("_ICM", &UnitType::InCmnd),
    Flag("_Trn", &UnitType::TrnAct),
    Int("_Amo", &UnitType::Ammo, kAmount),
    Int("_AMx", &UnitType::AmmoMax, kAmount),
    Int("Grn", &UnitType::Grenades, kAmount),
    Int("Mne", &UnitType::Mine, kAmount),
};

}  // namespace

std::string StatsKey(const std::string& tag) { return kStats + tag; }
std::string StatsKey(const std::string& tag, int side) { return kStats + tag + std::to_string(side); }
std::string MapKey(const std::string& tag) { return kMap + tag; }
// Cell 12 with _TYP gives MAP12_TYP. A tag must not begin with a digit, or it would run into the
// index.
std::string MapKey(int cell, const std::string& tag) { return kMap + std::to_string(cell) + tag; }
std::string UnitKey(const std::string& tag) { return kUnit + tag; }
std::string UnitKey(int udx, const std::string& tag) { return kUnit + std::to_string(udx) + tag; }
// The suffix is upper-case CT here, while the map and unit counts end in _Ct. The explicit string
// is needed because two character pointers cannot be added.
std::string ReportCountKey() { return std::string(kReport) + "CT"; }
std::string ReportKey(int line) { return kReport + std::to_string(line); }
std::string MapCountKey() { return MapKey(kCount); }
std::string UnitCountKey() { return UnitKey(kCount); }

std::span<const StatsField> StatsFields() { return kStatsFields; }
std::span<const ObjectiveIntField> ObjectiveIntFields() { return kObjectiveIntFields; }
std::span<const MapField> MapFields() { return kMapFields; }
std::span<const UnitField> UnitFields() { return kUnitFields; }

}  // namespace tf::checkpoint
