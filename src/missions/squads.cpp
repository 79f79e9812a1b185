/*
 * Raises one squad: the leader first, then its men one at a time on hexes drawn near the leader or
 * the objective. A cell of 0 or more fixes the leader's hex, -1 asks for the default one, and -2
 * gathers an NVA squad around the objective. CreateUnit records each man on the map before the
 * next hex is sought.
 */
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "map/map_functions.h"
#include "missions/nva_roster.h"

namespace tf {

namespace {

// The first three men carry one special weapon each, so even the smallest ordinary squad of five
// has all three and two rifles.
std::string USMemberWpn(int k, int msnDx) {
    if (msnDx == 6) return "CAR";
    switch (k) {
        case 1: return "M-60";
        case 2: return "M-79";
        case 3: return "SGN";
        default: return "M-16";
    }
}

// The list must not be empty; both callers check before drawing.
int DrawFrom(Random& rng, const std::vector<int>& cells) { return cells[rng.Range(0, int(cells.size()))]; }

void RaiseUSSquad(GameManagerCS& gm, const std::string& name, int cell, int sqdID, int sqdMx, int msnDx) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    Random& rng = gm.Pf().Rng();
    // Mission 6 sends 3 men. Mission 4 at troop level 1 draws 5 to 8, and other cases get 8.
    const int members = msnDx == 6 ? 3 : (msnDx == 4 && gs.TroopLev[1] == 1 ? rng.Range(5, 9) : 8);
    const int radius = msnDx == 6 ? 2 : 3;
    const int ldrHex = cell >= 0 ? cell : MapFunctions::GetHexForLeader(1, sqdID, sqdMx);
    const std::string ldrName = name + ": " + GeneralFunctions::GetRandName(gs.LdrNames);
    const int ldr = gm.CreateUnit(1, msnDx == 6 ? "CAR" : "M-16", ldrName, ldrHex, true, sqdID);
    GameManagerCS::Units[ldr].HasRadio = sqdMx == 1 || sqdID == 2;
    for (int k = 1; k <= members; ++k) {
        // Gathered afresh for each man, because the map has changed since the previous one was
        // placed.
        std::vector<int> open;
        MapFunctions::GetCellsWithinRange(ldrHex, radius, "OPN", open);
        // The authored map leaves room around every US leader hex; should it not, the squad is short.
        if (open.empty()) continue;
        const int hex = DrawFrom(rng, open);
        const std::string untName = name + ": " + GeneralFunctions::GetRandName(gs.UntNames);
        gm.CreateUnit(1, USMemberWpn(k, msnDx), untName, hex, false, sqdID);
    }
}

void RaiseNVASquad(GameManagerCS& gm, const std::string& name, int cell, int sqdID, int sqdMx, int msnDx) {
    GameStatsClass& gs = GameManagerCS::GameStats;
    Random& rng = gm.Pf().Rng();
    int members = rng.Range(7, 10);
    int heavy = 1;
    // Mission 3 always qualifies, while 5 and 6 need a troop level above 0. A MOBILE build cancels
    // it in each case.
    const bool reinforced = msnDx == 3 || ((msnDx == 5 || msnDx == 6) && gs.TroopLev[2] > 0);
    if (reinforced && gs.DEV_BldTyp != "MOBILE") {
        // Replaces the 7 to 9 drawn above with 17 to 24. With heavy at 3, men 1 to 3 get RPDs, 4
        // to 6 RPGs and the rest rifles.
        members = rng.Range(17, 25);
        heavy = 3;
    }
    // Without an objective on the map there is nothing to gather around: use the default hex.
    const bool aroundObj = cell == -2 && gs.VicObj.Hex >= 0;
    int ldrHex = cell;
    if (aroundObj)
        ldrHex = MapFunctions::GetRandomHexAtRange(gs.VicObj.Hex, 8, '-', true);
    else if (cell < 0)
        ldrHex = MapFunctions::GetHexForLeader(2, sqdID, sqdMx);
    const int ldr = gm.CreateUnit(2, "AK-47", "NVA " + name + " HQ", ldrHex, true, sqdID);
    GameManagerCS::Units[ldr].HasRadio = sqdMx == 1 || sqdID == 2;

    for (int k = 1; k <= members; ++k) {
        std::vector<int> cands;
        // Here the men are spread around the objective at range 6, not around their leader, who
        // was sought at range 8.
        if (aroundObj) {
            const int hex = MapFunctions::GetRandomHexAtRange(gs.VicObj.Hex, 6, '-', true);
            if (hex >= 0) cands.push_back(hex);
        } else if (ldrHex >= 0) {
            MapFunctions::GetCellsWithinRange(ldrHex, 6, "OPN", cands);
        }
        // A man with no hex is left out and his number stays unused.
        if (cands.empty()) continue;
        const int hex = DrawFrom(rng, cands);
        gm.CreateUnit(2, NVAMemberWpn(rng, k, heavy), NVAMemberName(name, k), hex, false, sqdID);
    }
}

}  // namespace

void GameManagerCS::CreateSquad(int side, const std::string& name, int cell, int sqdID, int sqdMx, int msnDx) {
    if (side == 1)
        RaiseUSSquad(*this, name, cell, sqdID, sqdMx, msnDx);
    else if (side == 2)
        RaiseNVASquad(*this, name, cell, sqdID, sqdMx, msnDx);
}

}  // namespace tf
