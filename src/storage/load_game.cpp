#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "storage/battle_checksum.h"
#include "storage/checkpoint_check.h"
#include "storage/checkpoint_keys.h"
#include "storage/io_manager.h"
#include "storage/save_shelf.h"

namespace tf {

namespace {

using namespace checkpoint;

// Copies only the fields the table lists, so others in the running stats, such as Quality, keep
// their values.
void TakeStats(const GameStatsClass& from, GameStatsClass& gs) {
    for (const StatsField& f : StatsFields()) {
        if (f.one) {
            gs.*f.one = from.*f.one;
            continue;
        }
        for (int side = 1; side <= 2; ++side) (gs.*f.perSide)[side] = (from.*f.perSide)[side];
    }
}

void TakeObjective(const ObjectiveType& from, ObjectiveType& obj) {
    for (const ObjectiveIntField& f : ObjectiveIntFields()) obj.*f.field = from.*f.field;
    obj.Name = from.Name;
}

// Fresh records with the stored terrain, positions and mines; nobody stands anywhere yet.
void RebuildMap(const std::vector<MapType>& stored) {
    // The records are appended, so the map must be empty on entry for a hex's position to equal
    // its stored cell number.
    auto& map = GameManagerCS::Map;
    for (const MapType& s : stored) {
        MapType hex;
        hex.Type = s.Type;
        hex.Jungle = s.Jungle;
        hex.Elev = s.Elev;
        hex.IP = s.IP;
        hex.BoobyTrap = s.BoobyTrap;
        hex.Unit = -1;
        map.push_back(hex);
    }
}

void RebuildUnit(GameManagerCS& gm, const UnitType& s) {
    const int udx = gm.CreateUnit(s.Side, s.WpnName, s.Name, s.Cell, s.IsHQ, s.ID);
    // Taken after CreateUnit, because a vector that grows may move its elements.
    UnitType& u = GameManagerCS::Units[udx];
    u.Class = s.Class;
    u.HasRadio = s.HasRadio;
    u.InCmnd = s.InCmnd;
    u.MVP = s.MVP;
    u.MVC = s.MVC;
    u.Points = s.Points;
    u.EntPts = s.EntPts;
    u.IsKnown = s.IsKnown;
    u.Sighted = s.Sighted;
    u.TrnAct = s.TrnAct;
    u.Ammo = s.Ammo;
    u.AmmoMax = s.AmmoMax;
    u.Grenades = s.Grenades;
    u.Mine = s.Mine;
    // SetUnitDisplay is handed only the index, so the stored values go into the record before it
    // is called.
    u.Status = s.Status;
    gm.SetUnitDisplay(udx);
    // As in PlaceUnits, a unit with status 0 or below stays in the list but is not entered on a
    // hex.
    if (u.Status <= 0) return;
    if (u.Cell >= 0) GameManagerCS::Map[u.Cell].Unit = udx;
    // Side 1 is passed as sighted whatever was stored; side 2 follows its stored flag.
    gm.UI().SetUnitSightedStatus(udx, u.Side == 1 || s.Sighted);
}

struct ObjectiveKind {
    const char* typ;
    int plcSde;
};

void RebuildObjective(GameManagerCS& gm) {
    static const ObjectiveKind kKinds[] = {{"FLAG", 2}, {"FLAG", 1}, {"HUEY", 0}, {"TNL", 0}};
    ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    // The stored range lets Typ be -1 or 0, for which no marker is placed; the test also keeps the
    // index below within the four rows.
    if (obj.Hex < 0 || obj.Typ < 1 || obj.Typ > 4) return;
    // Placing the marker resets the capture state; a taken objective stays taken.
    const int cap = obj.Cap;
    // Typ 2 takes row 1, a FLAG for side 1, and Typ 3 takes row 2, a HUEY for side 0.
    const ObjectiveKind& k = kKinds[obj.Typ - 1];
    gm.PlaceObjective(k.typ, obj.Hex, k.plcSde, obj.Val, obj.Typ, false, false);
    obj.Cap = cap;
}

void RebuildHexMarkers(GameManagerCS& gm) {
    struct Marker {
        const char* typ;
        int plcSde;
    };
    // Indexed by IP - 1: an IP of 3 gives row 2, OBSTACLE for side 1. Values of 0 and -1 draw
    // nothing.
    static const Marker kByIP[] = {{"IP", 1}, {"IP", 2}, {"OBSTACLE", 1}, {"OBSTACLE", 2}, {"IPX", 0}, {"OBSTACLEX", 0}};
    const int cells = int(GameManagerCS::Map.size());
    for (int cell = 0; cell < cells; ++cell) {
        const MapType& hex = GameManagerCS::Map[cell];
        if (hex.IP >= 1 && hex.IP <= 6) gm.GetHexObject(kByIP[hex.IP - 1].typ, cell, kByIP[hex.IP - 1].plcSde);
        if (hex.BoobyTrap == 1)
            gm.GetHexObject("USMINE", cell, 1);
        else if (hex.BoobyTrap > 0)
            gm.GetHexObject("VCMINE", cell, 2);
    }
}

}  // namespace

// Read afresh: another copy of the game may have saved since this one last looked.
bool IOManagerCS::LoadGame() {
    pf_.Prefs().Reread();
    return LoadFrom(pf_.Prefs());
}

bool IOManagerCS::LoadResume() {
    if (!pf_.resume) return false;
    pf_.resume->Reread();
    return LoadFrom(*pf_.resume);
}

bool IOManagerCS::LoadSave(const std::string& key, std::string& why) {
    saves::Shelf* shelf = Shelf();
    if (!shelf) return false;
    const saves::Opening opened = shelf->Read(key);
    why = saves::RefusalText(opened.result);
    if (opened.result != saves::Opened::Ok) return false;
    if (LoadFrom(opened.store)) return true;
    why = saves::RefusalText(saves::Opened::Damaged);
    return false;
}

bool IOManagerCS::LoadFrom(const PrefStore& store) {
    CheckPoint cp;
    if (!gm_ || !ui_) return false;
    if (!ReadCheckPoint(store, cp)) {
        ui_->AddToReport("Checkpoint could not be loaded...", false);
        return false;
    }
    GameManagerCS& gm = Game();
    UIManagerCS& ui = UI();
    gm.ClearAllUnits();
    GameManagerCS::Map.clear();
    gm.ClearMapObjects("");
    MapFunctions::InitMapExitPoints();
    ui.AddToReport("", false);

    GameStatsClass& gs = GameManagerCS::GameStats;
    TakeStats(cp.stats, gs);
    // The stored history replaces the running one; appending would repeat it on every load.
    gs.RptTxt = cp.report;
    // The counts are not kept with the battle: the report then counts from the load, and never
    // twice what the battle left behind.
    gs.Tally = {};
    TakeObjective(cp.stats.VicObj, gs.VicObj);

    RebuildMap(cp.map);
    gm.AddMapJungle();
    for (const UnitType& s : cp.units) RebuildUnit(gm, s);
    RebuildObjective(gm);
    RebuildHexMarkers(gm);

    ui.SetActionHex(-1, -1);
    ui.SetHotHex(-1);
    ui.SetTrgHex(-1);
    // A checkpoint from before battles had identities is known by what it holds, the same at every load.
    const std::string id = store.IsString(kBattleIdKey) ? store.GetString(kBattleIdKey) : "";
    gs.BattleId = id.empty() ? "checkpoint " + ChecksumText(BattleChecksum()) : id;
    return true;
}

}  // namespace tf
