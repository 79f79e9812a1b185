/*
 * Builds a unit record, draws its class and grenades, gives it a scene object when its cell is on
 * the grid, and appends it to Units. A unit off the grid is still recorded, but no hex points to
 * it.
 */
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "core/general_functions.h"
#include "map/map_functions.h"

namespace tf {

namespace {

// Leaders and crew-served weapons go to the better soldiers; side 2 carries fewer grenades.
void DrawClassAndGrenades(Random& rng, UnitType& u) {
    if (u.Side == 1) {
        // Range leaves out its upper bound, so an M-16 rifleman draws class 0 or 1, and a leader
        // or any other weapon 1 or 2.
        u.Class = (u.IsHQ || u.WpnName != "M-16") ? rng.Range(1, 3) : rng.Range(0, 2);
        u.Grenades = rng.Range(0, 4);
        return;
    }
    const bool rifle = u.WpnName == "AK-47" || u.WpnName == "SKS";
    u.Class = (!u.IsHQ && rifle) ? rng.Range(0, 2) : 1;
    u.Grenades = rng.Range(0, 2);
}

UnitType NewUnit(int side, const std::string& wpnStr, const std::string& name, int cell, bool hq, int ID) {
    UnitType u;
    u.Side = side;
    u.ID = ID;
    u.Wpn = GeneralFunctions::GetTextureForWpn(wpnStr);
    u.WpnName = wpnStr;
    u.Status = 1;
    u.Name = name;
    u.Cell = cell;
    u.IsHQ = hq;
    u.Ammo = 10;
    u.AmmoMax = 10;
    const auto& wpns = GameManagerCS::Weapons;
    // A weapon index outside the table gives 0 instead of reading past its end.
    const int mve = u.Wpn >= 0 && u.Wpn < int(wpns.size()) ? wpns[u.Wpn].Mve : 0;
    u.MVP = mve;
    u.MVC = mve;
    u.EntPts = 1;
    u.curTrg = -1;
    return u;
}

}  // namespace

int GameManagerCS::CreateUnit(int side, const std::string& wpnStr, const std::string& name, int cell, bool hq,
                              int ID) {
    UnitType u = NewUnit(side, wpnStr, name, cell, hq, ID);
    DrawClassAndGrenades(Pf().Rng(), u);

    const size_t tdx = side == 1 ? 0 : 1;
    SceneRef box = side == 1 ? USForcesBox : NVAForcesBox;
    if (InGrid(cell) && tdx < UnitTemplates.size() && UnitTemplates[tdx]) {
        Vec3 pos = MapFunctions::GetHexPosVec(cell);
        pos.y = 0.7f;
        u.UntObj = Pf().Scn().Instantiate(*UnitTemplates[tdx], pos, {0, 90, 0}, box.get());
        u.UntObj->name = name;
    }

    // The push copies u, so UntObj has to be set before it; the hex and the view then get only the
    // index, which needs the record in place.
    Units.push_back(u);
    const int udx = int(Units.size()) - 1;
    if (InGrid(cell)) {
        if (cell < int(Map.size())) Map[cell].Unit = udx;
        if (view_) view_->SetUnitDisplay(udx);
    }
    return udx;
}

}  // namespace tf
