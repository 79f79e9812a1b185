#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/checkpoint_check.h"
#include "storage/checkpoint_keys.h"
#include "storage/io_manager.h"

namespace tf {

namespace checkpoint {
namespace {

void WriteStats(PrefStore& prefs, const GameStatsClass& gs) {
    for (const StatsField& f : StatsFields()) {
        if (f.one) {
            prefs.SetInt(StatsKey(f.tag), gs.*f.one);
            continue;
        }
        for (int side = 1; side <= 2; ++side) prefs.SetInt(StatsKey(f.tag, side), (gs.*f.perSide)[side]);
    }
}

void WriteReport(PrefStore& prefs, const std::vector<std::string>& lines) {
    prefs.SetInt(ReportCountKey(), int(lines.size()));
    for (size_t k = 0; k < lines.size(); ++k) prefs.SetString(ReportKey(int(k)), lines[k]);
}

void WriteObjective(PrefStore& prefs, const ObjectiveType& obj) {
    for (const ObjectiveIntField& f : ObjectiveIntFields()) prefs.SetInt(StatsKey(f.tag), obj.*f.field);
    prefs.SetString(StatsKey(kObjectiveNameTag), obj.Name);
}

void WriteMap(PrefStore& prefs, const std::vector<MapType>& map) {
    prefs.SetInt(MapCountKey(), int(map.size()));
    for (size_t cell = 0; cell < map.size(); ++cell)
        for (const MapField& f : MapFields()) prefs.SetInt(MapKey(int(cell), f.tag), map[cell].*f.field);
}

void WriteUnit(PrefStore& prefs, int udx, const UnitType& u) {
    for (const UnitField& f : UnitFields()) {
        const std::string key = UnitKey(udx, f.tag);
        if (f.kind == Kind::Int)
            prefs.SetInt(key, u.*f.i);
        else if (f.kind == Kind::Bool)
            prefs.SetInt(key, u.*f.b ? 1 : 0);
        else
            prefs.SetString(key, u.*f.s);
    }
}

void WriteUnits(PrefStore& prefs, const std::vector<UnitType>& units) {
    prefs.SetInt(UnitCountKey(), int(units.size()));
    for (size_t udx = 0; udx < units.size(); ++udx) WriteUnit(prefs, int(udx), units[udx]);
}

}  // namespace

void WriteCheckPoint(PrefStore& prefs) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    prefs.SetString(kMarkerKey, kMarkerValue);
    WriteStats(prefs, gs);
    WriteReport(prefs, gs.RptTxt);
    WriteObjective(prefs, gs.VicObj);
    WriteMap(prefs, GameManagerCS::Map);
    WriteUnits(prefs, GameManagerCS::Units);
    prefs.SetString(kBattleIdKey, gs.BattleId);
}

}  // namespace checkpoint

namespace {

using namespace checkpoint;

bool ReadsBack() {
    MemoryPrefStore trial;
    WriteCheckPoint(trial);
    CheckPoint readBack;
    return ReadCheckPoint(trial, readBack);
}

}  // namespace

// A battle that would not read back is not written over the checkpoint already there. Keys of an
// earlier, larger checkpoint stay behind: the counts say where this one ends. The single commit at
// the end makes the checkpoint land whole or not at all.
bool IOManagerCS::SaveGame() {
    if (!ReadsBack()) return false;
    PrefStore& prefs = pf_.Prefs();
    WriteCheckPoint(prefs);
    return prefs.Save();
}

// The slot holds nothing but the one battle, so it is emptied before it is written.
bool IOManagerCS::SaveResume() {
    if (!pf_.resume || !ReadsBack()) return false;
    pf_.resume->DeleteAll();
    WriteCheckPoint(*pf_.resume);
    if (pf_.resume->Save()) {
        resumeLost_ = false;
        return true;
    }
    ResumeNotKept();
    return false;
}

// What the slot still holds is an older battle: it goes (a removal needs no room) rather than come
// back by Continue as though it were this one. The player hears of it once until a save works.
void IOManagerCS::ResumeNotKept() {
    pf_.resume->DeleteAll();
    pf_.resume->Discard();
    if (resumeLost_) return;
    resumeLost_ = true;
    if (ui_) ui_->AddToReport(kResumeNotKept, false);
}

void IOManagerCS::ClearResume() {
    if (!pf_.resume || pf_.resume->Values().empty()) return;
    pf_.resume->DeleteAll();
    pf_.resume->Save();
}

}  // namespace tf
