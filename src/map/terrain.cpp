#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"

namespace tf {

namespace {

struct TerrainRow {
    const char* text;
    int cost;
    int blkPts;
};

// By effective terrain code: the five base types, then dense jungle.
constexpr TerrainRow kTerrain[] = {
    {"Clear", 1, 5},  {"Jungle", 2, 15},     {"Trail", 1, 5},
    {"Stream", 4, 5}, {"Tall Grass", 2, 50}, {"Dense Jungle", 3, 30},
};
constexpr int kDenseJungle = 5;
constexpr int kUnknownTypeCost = 1;
constexpr int kUnknownTypeBlkPts = 5;
constexpr int kPositionBlkPts = 10;

const MapType* Record(int cell) {
    const auto& map = GameManagerCS::Map;
    return cell >= 0 && cell < int(map.size()) ? &map[cell] : nullptr;
}

int EffectiveCode(const MapType& m) { return m.Jungle >= 1 ? kDenseJungle : m.Type; }

// The table's row for a hex: dense jungle over any base type, else the base type; -1 for a Type
// outside the five base types, which is no row, not dense jungle, even when it is 5.
int TableRow(const MapType& m) {
    if (m.Jungle >= 1) return kDenseJungle;
    return m.Type >= 0 && m.Type < kDenseJungle ? m.Type : -1;
}

// Cost and block points straight from the row, for the callers that need no text.
int BasicCost(int row) { return row >= 0 ? kTerrain[row].cost : kUnknownTypeCost; }
int TerrainBlkPts(int row) { return row >= 0 ? kTerrain[row].blkPts : kUnknownTypeBlkPts; }

// Owner side of a prepared position: even codes are side 2's, odd codes side 1's.
int PositionSide(int ip) {
    if (ip == 1 || ip == 3) return 1;
    if (ip == 2 || ip == 4) return 2;
    return 0;
}

const char* PositionText(int ip) {
    switch (ip) {
        case 1: case 2: return "Entrenched Position";
        case 3: case 4: return "Barricade";
        case 5: case 6: return "Burning Rubble";
        default: return "?";
    }
}

}  // namespace

int MapFunctions::GetTerType(int hex, int& mvc, std::string& terTxt) {
    const MapType* m = Record(hex);
    if (!m) {
        mvc = 0;
        terTxt = "?";
        return -1;
    }
    const int row = TableRow(*m);
    mvc = BasicCost(row);
    if (row >= 0) terTxt = kTerrain[row].text;
    return EffectiveCode(*m);
}

int MapFunctions::GetBaseMveCost(int hex, int udx, bool bseTerOnly) {
    const MapType* m = Record(hex);
    if (!m) return 0;
    int cost = BasicCost(TableRow(*m));
    if (bseTerOnly) return cost;
    const UnitType* mover = UnitAt(udx);
    const UnitType* holder = UnitAt(m->Unit);
    if (mover && holder) {
        if (holder->Side != mover->Side) return 0;
        ++cost;
    }
    switch (m->IP) {
        case 1: case 2: case 5: case 6: return cost + 1;
        case 3: case 4: return 0;
        default: return cost;
    }
}

int MapFunctions::GetBlkPtsForHex(int hex) {
    const MapType* m = Record(hex);
    if (!m) return 0;
    int pts = TerrainBlkPts(TableRow(*m));
    if (m->IP >= 0) pts += kPositionBlkPts;
    return pts;
}

bool MapFunctions::GetHexIPInfo(int hex, bool& visible, std::string& txt) {
    visible = false;
    txt = "";
    const MapType* m = Record(hex);
    if (!m || m->IP <= 0) return false;
    const bool rubble = m->IP == 5 || m->IP == 6;
    const bool ours = PositionSide(m->IP) == GameManagerCS::GameStats.Plr_Sde;
    if (!rubble && !ours && !m->Visible) return false;
    visible = true;
    txt = PositionText(m->IP);
    return true;
}

bool MapFunctions::GetHexVOInfo(int hex, bool& visible, std::string& txt) {
    visible = false;
    txt = "";
    const ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    const MapType* m = Record(hex);
    if (!m || hex != obj.Hex) return false;
    // The tunnel entrance stays hidden until its hex has been seen.
    visible = obj.Typ == 4 ? m->Visible : true;
    if (!visible) return false;
    txt = obj.Name;
    return true;
}

bool MapFunctions::IsHexObjective(int cell, bool& visible, std::string& objTxt) {
    visible = false;
    objTxt = "";
    const ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    const MapType* m = Record(cell);
    if (!m || cell != obj.Hex) return false;
    visible = m->Visible;
    objTxt = obj.Name;
    return true;
}

}  // namespace tf
