/*
 * Builds the two text lines that describe a hex and puts them on screen. DispHexInfo checks its
 * cell, links the text objects if needed, fills them from HexInfoLine and IPInfoLine, then picks a
 * unit for the unit display. Both line builders are static and work from the cell number and the
 * shared game state, so they need no MapCell object.
 */
#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "interface/map_cell.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

// Row 3 and column 12 read together as 0312 in the hex line.
std::string TwoDigits(int v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

void SetText(const SceneRef& obj, const std::string& text) {
    if (obj && obj->text) obj->text->text = text;
}

// A live link is kept, so the search by name runs only while it is empty.
void FindIfMissing(Platform* pf, SceneRef& link, const char* name) {
    if (link || !pf) return;
    if (SceneObject* obj = pf->Scn().Find(name)) link = obj->Ref();
}

}  // namespace

std::string MapCell::HexInfoLine(int cell) {
    const auto& gs = GameManagerCS::GameStats;
    int row = 0, col = 0;
    MapFunctions::GetRowCol(cell, row, col);
    std::string line = "// Hex: " + TwoDigits(row) + TwoDigits(col) + " ";
    if (gs.DEV_Info) line += " (" + std::to_string(cell) + ") ";
    int mvc = 0;
    std::string terTxt;
    MapFunctions::GetTerType(cell, mvc, terTxt);
    line += terTxt;
    // Ground the player has not seen yet shows only what its base terrain costs.
    const bool unseen = !HexAt(cell) || !GameManagerCS::Map[cell].Visible;
    const int cost = MapFunctions::GetBaseMveCost(cell, -1, unseen);
    line += " MvC: " + (cost <= 0 ? std::string("X") : std::to_string(cost));
    if (gs.HotHex >= 0) {
        int blkPts = 0, dist = 0;
        const int los = MapFunctions::HexLOS(gs.HotHex, cell, blkPts, dist);
        line += " Dist: " + std::to_string(dist) + " LOS: ";
        // The blocking points are taken from 100, so 30 of them show as 70%; a negative result
        // shows X.
        line += los < 0 ? std::string(" X") : std::to_string(100 - blkPts) + "%";
    }
    return line;
}

std::string MapCell::IPInfoLine(int cell) {
    std::string line = "// ";
    bool visible = false;
    std::string txt;
    // The call fills visible and txt before the right side of && reads visible, so the order
    // matters.
    if (MapFunctions::GetHexIPInfo(cell, visible, txt) && visible) line += txt + " ";
    if (MapFunctions::GetHexVOInfo(cell, visible, txt) && visible) line += " " + txt + " ";
    // The enemy's mines never show; the player's own claymores do.
    if (HexAt(cell) && GameManagerCS::Map[cell].BoobyTrap == 1) line += "Claymore Mine";
    return line;
}

void MapCell::DispHexInfo() {
    if (!HexAt(Cell)) return;
    FindIfMissing(pf_, txtHexInfo, "Txt_MapInfo");
    FindIfMissing(pf_, txtIPInfo, "Txt_IPInfo");
    SetText(txtHexInfo, HexInfoLine(Cell));
    SetText(txtIPInfo, IPInfoLine(Cell));
    UIManagerCS* ui = UI();
    if (!ui) return;
    // A unit standing on the hex comes before the selected one; with neither, the unit display is
    // left alone.
    const int here = GameManagerCS::Map[Cell].Unit;
    const int hot = GameManagerCS::GameStats.HotUnit;
    if (here >= 0)
        ui->ShowUnitInfo(here);
    else if (hot >= 0)
        ui->ShowUnitInfo(hot);
}

}  // namespace tf
