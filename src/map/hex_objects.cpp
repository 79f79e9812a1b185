#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/hex_tile.h"
#include "map/map_functions.h"

namespace tf {

namespace {

enum class Slot { Position, Mine };

// A marker kind: its template in the interface's marker array, its name, and what it writes into
// the hex record. The position code is the placing side plus ipAdd, or ipFixed when that is set.
struct MarkerKind {
    const char* typ;
    int tmpl;
    const char* suffix;
    Slot slot;
    bool setsIP;
    int ipAdd;
    int ipFixed;       // 0: the code comes from the side
    bool replacesOld;  // rubble takes the place of what burned
    bool hiddenForSide2;
    bool flat;  // laid flat on the hex like the tile
    bool returned;
};

const MarkerKind kMarkerKinds[] = {
    {"IP", 1, " IP", Slot::Position, true, 0, 0, false, true, false, true},
    {"USMINE", 2, " Claymore", Slot::Mine, false, 0, 0, false, false, true, true},
    {"VCMINE", 3, " VC Mine", Slot::Mine, false, 0, 0, false, true, true, true},
    {"OBSTACLE", 5, " Barricade", Slot::Position, true, 2, 0, false, true, false, false},
    {"IPX", 10, " Rubble", Slot::Position, true, 0, 5, true, false, false, true},
    {"OBSTACLEX", 11, " Rubble", Slot::Position, true, 0, 6, true, false, false, true},
};

const Vec3 kFlat{-90, 90, 0};

const MarkerKind* FindKind(const std::string& typ) {
    for (const MarkerKind& k : kMarkerKinds)
        if (typ == k.typ) return &k;
    return nullptr;
}

}  // namespace

SceneRef GameManagerCS::GetHexObject(const std::string& typ, int cell, int plcSde) {
    Scene& scene = pf_.Scn();
    if (!InGrid(cell)) return nullptr;
    const Vec3 pos = MapFunctions::GetHexPosVec(cell);

    if (typ == "HEX") return Hex ? scene.Instantiate(*Hex, pos, kFlat) : nullptr;
    if (typ == "TREE") {
        if (MapItems.empty() || !MapItems[0]) return nullptr;
        // A tree's place and lean are looks: how many are planted follows the graphics quality,
        // which must not change the battle's draws.
        Random& rng = pf_.Cosmetic();
        const float dx = rng.Range(-0.75f, 0.75f);
        const float dz = rng.Range(-0.5f, 0.5f);
        const float ax = rng.Range(-25.0f, 25.0f);
        const float az = rng.Range(-25.0f, 25.0f);
        const float ay = rng.Range(0.0f, 90.0f);
        return scene.Instantiate(*MapItems[0], pos + Vec3{dx, 0, dz}, {ax, ay, az});
    }

    const MarkerKind* kind = FindKind(typ);
    if (!kind || cell >= static_cast<int>(Map.size())) return nullptr;
    MapType& hex = Map[cell];

    SceneRef marker;
    static const std::vector<SceneRef> kNoTemplates;
    const std::vector<SceneRef>& tmpls = view_ ? view_->MarkerTemplates() : kNoTemplates;
    if (kind->tmpl < static_cast<int>(tmpls.size()) && tmpls[kind->tmpl]) {
        marker = scene.Instantiate(*tmpls[kind->tmpl], pos, kind->flat ? kFlat : Vec3{}, MapObjects.get());
        marker->name = "Hex " + std::to_string(cell) + kind->suffix;
        marker->SetActive(!(kind->hiddenForSide2 && plcSde == 2 && !GameStats.DEV_ShowObjects));
    }

    if (kind->replacesOld && hex.HexIP) scene.Destroy(hex.HexIP);
    if (kind->setsIP) hex.IP = kind->ipFixed ? kind->ipFixed : plcSde + kind->ipAdd;
    (kind->slot == Slot::Mine ? hex.HexMine : hex.HexIP) = marker;
    return kind->returned ? marker : nullptr;
}

void GameManagerCS::GenMap(int bseType) {
    Scene& scene = pf_.Scn();
    for (const SceneRef& h : Hexes) scene.Destroy(h);
    Hexes.clear();
    for (int cell = 0; cell < maxRw * maxCl; ++cell) {
        SceneRef h = GetHexObject("HEX", cell, 0);
        if (!h) return;
        h->name = " (" + std::to_string(Hexes.size()) + ") " + MapFunctions::GetHexRowColStr(cell);
        // The tile template carries the interface's hex cell, which is a HexTile.
        if (HexTile* tile = h->GetComponent<HexTile>()) {
            tile->Cell = cell;
            tile->Type = bseType;
        }
        h->SetParent(HexGrid.get());
        Hexes.push_back(h);
    }
}

}  // namespace tf
