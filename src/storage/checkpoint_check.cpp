/*
 * Turns the key-value store back into a whole CheckPoint and judges it before the caller sees any
 * of it. Reader fetches single values by key and type; the Read functions walk the field tables
 * with it, and the first value that fails ends the read. PlaceUnits then works out what the stored
 * records do not say, so that BattleFaults can judge the battle as it would stand once loaded. The
 * work is done on a local record, which replaces the caller's after the last check has passed.
 */
#include "storage/checkpoint_check.h"

#include "core/general_functions.h"
#include "storage/battle_invariants.h"
#include "storage/checkpoint_keys.h"

namespace tf::checkpoint {

namespace {

class Reader {
public:
    explicit Reader(const PrefStore& prefs) : prefs_(prefs) {}

    bool Int(const std::string& key, Range range, int& v) const {
        // An absent key and one holding another type both give null, so neither passes for a
        // stored 0.
        const int* stored = Find<int>(key);
        if (!stored) return false;
        // Written before the range test, so on false v may hold the out-of-range value.
        v = *stored;
        return range.Holds(v);
    }
    // Any stored int is a flag; only exactly 1 reads as set.
    bool Flag(const std::string& key, bool& b) const {
        int v = 0;
        if (!Int(key, kAnyInt, v)) return false;
        b = v == 1;
        return true;
    }
    bool Text(const std::string& key, std::string& s) const {
        const std::string* stored = Find<std::string>(key);
        if (!stored) return false;
        s = *stored;
        return true;
    }

private:
    const PrefStore& prefs_;

    // One look-up per key: a checkpoint has thousands of them.
    template <class T>
    const T* Find(const std::string& key) const {
        const auto& values = prefs_.Values();
        auto it = values.find(key);
        // The pointer reaches into the store's own value; callers copy from it at once.
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

bool ReadStats(const Reader& rd, GameStatsClass& gs) {
    for (const StatsField& f : StatsFields()) {
        if (f.one) {
            if (!rd.Int(StatsKey(f.tag), f.range, gs.*f.one)) return false;
            continue;
        }
        // Slots 1 and 2 of the array are filled, matching the side numbers that end the keys.
        for (int side = 1; side <= 2; ++side)
            if (!rd.Int(StatsKey(f.tag, side), f.range, (gs.*f.perSide)[side])) return false;
    }
    return true;
}

bool ReadReport(const Reader& rd, std::vector<std::string>& lines) {
    int n = 0;
    // The count is bounded before it sizes the vector: a damaged -1 would otherwise turn into a
    // huge unsigned size.
    if (!rd.Int(ReportCountKey(), {0, kMaxReportLines}, n)) return false;
    lines.assign(n, std::string());
    for (int k = 0; k < n; ++k)
        if (!rd.Text(ReportKey(k), lines[k])) return false;
    return true;
}

bool ReadObjective(const Reader& rd, ObjectiveType& obj) {
    for (const ObjectiveIntField& f : ObjectiveIntFields())
        if (!rd.Int(StatsKey(f.tag), f.range, obj.*f.field)) return false;
    return rd.Text(StatsKey(kObjectiveNameTag), obj.Name);
}

bool ReadMap(const Reader& rd, std::vector<MapType>& map) {
    int n = 0;
    // Both ends of the range are kCells, so 576 passes and 575 fails.
    if (!rd.Int(MapCountKey(), {kCells, kCells}, n)) return false;
    map.assign(n, MapType());
    for (int cell = 0; cell < n; ++cell)
        for (const MapField& f : MapFields())
            if (!rd.Int(MapKey(cell, f.tag), f.range, map[cell].*f.field)) return false;
    return true;
}

bool ReadUnit(const Reader& rd, int udx, UnitType& u) {
    for (const UnitField& f : UnitFields()) {
        const std::string key = UnitKey(udx, f.tag);
        // Only the member pointer that matches the kind is set; the other two are null and must
        // not be followed.
        const bool ok = f.kind == Kind::Int    ? rd.Int(key, f.range, u.*f.i)
                        : f.kind == Kind::Bool ? rd.Flag(key, u.*f.b)
                                               : rd.Text(key, u.*f.s);
        if (!ok) return false;
    }
    return true;
}

bool ReadUnits(const Reader& rd, std::vector<UnitType>& units) {
    int n = 0;
    // No units at all is accepted here, 200 is the most, and 201 fails.
    if (!rd.Int(UnitCountKey(), {0, kMaxUnits}, n)) return false;
    units.assign(n, UnitType());
    for (int udx = 0; udx < n; ++udx)
        if (!ReadUnit(rd, udx, units[udx])) return false;
    return true;
}

// What loading would make of the stored units: each weapon's row, and each hex naming the unit
// in play that stands on it. The stored hex records name nobody.
void PlaceUnits(CheckPoint& cp) {
    // Cleared first, so that -1 in the loop below means the hex is still unclaimed.
    for (MapType& hex : cp.map) hex.Unit = -1;
    for (int udx = 0; udx < int(cp.units.size()); ++udx) {
        UnitType& u = cp.units[udx];
        u.Wpn = GeneralFunctions::GetTextureForWpn(u.WpnName);
        // A second unit on a hex is left out here, so that the check finds it standing where it is not named.
        if (u.Status > 0 && u.Cell >= 0 && u.Cell < int(cp.map.size()) && cp.map[u.Cell].Unit == -1)
            cp.map[u.Cell].Unit = udx;
    }
}

}  // namespace

bool ReadCheckPoint(const PrefStore& prefs, CheckPoint& out) {
    const Reader rd(prefs);
    std::string marker;
    CheckPoint cp;
    if (!rd.Text(kMarkerKey, marker) || marker != kMarkerValue) return false;
    if (!ReadStats(rd, cp.stats) || !ReadReport(rd, cp.report)) return false;
    if (!ReadObjective(rd, cp.stats.VicObj) || !ReadMap(rd, cp.map) || !ReadUnits(rd, cp.units)) return false;
    // Must come before BattleFaults, which would otherwise see stored hex occupants and units
    // without their weapon rows.
    PlaceUnits(cp);
    if (!BattleFaults({cp.stats, cp.map, cp.units}).empty()) return false;
    out = std::move(cp);
    return true;
}

}  // namespace tf::checkpoint
