/*
 * Resets the battle's shared statistics, then raises the forces for mission codes 0 to 6. The
 * squad and camp builders read those statistics, so the reset comes first, and an objective must
 * be placed before a squad that gathers around it.
 */
#include "core/game_manager.h"

namespace tf {

namespace {

struct SquadOrder {
    const char* name;
    int sqdID;
    int sqdMx;
};

// A force at full strength raises three squads, a weak one a single squad.
constexpr SquadOrder kUSFull[] = {{"Bravo Squad", 1, 3}, {"Alpha Squad", 2, 3}, {"Charlie Squad", 3, 3}};
// Being squad 1 of 1 gives this leader a radio, which in a full force goes to squad 2.
constexpr SquadOrder kUSLone[] = {{"Alpha Squad", 1, 1}};
constexpr SquadOrder kNVAFull[] = {{"Squad B", 1, 3}, {"Squad A", 2, 3}, {"Squad C", 3, 3}};
constexpr SquadOrder kNVALone[] = {{"Squad A", 1, 1}};

void RaiseStandard(GameManagerCS& gm, int side, int msnTyp) {
    const bool full = GameManagerCS::GameStats.TroopLev[side] != 0;
    const SquadOrder* sqds = side == 1 ? (full ? kUSFull : kUSLone) : (full ? kNVAFull : kNVALone);
    // The count must match the length of the table chosen above. Cell -1 leaves each leader's hex
    // to the squad builder.
    for (int i = 0; i < (full ? 3 : 1); ++i)
        gm.CreateSquad(side, sqds[i].name, -1, sqds[i].sqdID, sqds[i].sqdMx, msnTyp);
}

// The force sent against the VC camp starts from fixed hexes; a weak one is only its middle squad.
void RaiseCampAssault(GameManagerCS& gm, int msnTyp) {
    if (GameManagerCS::GameStats.TroopLev[1] != 0) {
        gm.CreateSquad(1, "Bravo Squad", 327, 1, 3, msnTyp);
        gm.CreateSquad(1, "Alpha Squad", 369, 2, 3, msnTyp);
        gm.CreateSquad(1, "Charlie Squad", 347, 3, 3, msnTyp);
    } else {
        // Keeps ID 2 of 3, so its leader still has the radio although no other squad is raised.
        gm.CreateSquad(1, "Alpha Squad", 369, 2, 3, msnTyp);
    }
}

}  // namespace

void GameManagerCS::InitMission(int msnTyp) {
    GameStatsClass& gs = GameStats;
    ClearAllUnits();
    gs.CapDist = 4;
    // A negative hex means no objective, which the squad builder tests before gathering men around
    // one.
    gs.VicObj.Hex = -1;
    gs.VicObj.Cap = -1;
    gs.VicObj.AdvHexDx = -1;
    gs.CmndDist[1] = 4;
    gs.CmndDist[2] = 4;
    gs.Aggression = Pf().Rng().Range(0, 3);
    // An unknown code leaves the reset done, no force raised and MaxTurn unchanged.
    if (msnTyp < 0 || msnTyp > 6) return;

    gs.MaxTurn = msnTyp == 0 ? -1 : 40;
    switch (msnTyp) {
        case 0:
            RaiseStandard(*this, 1, msnTyp);
            RaiseStandard(*this, 2, msnTyp);
            break;
        // Mission 1 tests side 2's troop level and mission 2 tests side 1's. At level 0 AdvHexDx
        // becomes 0, 1 or 2; otherwise it stays -1.
        case 1:
        case 2:
            RaiseStandard(*this, 1, msnTyp);
            RaiseStandard(*this, 2, msnTyp);
            // With a single squad on that side the advance aims at one fixed trail hex, not the nearest.
            if (gs.TroopLev[msnTyp == 1 ? 2 : 1] == 0) gs.VicObj.AdvHexDx = Pf().Rng().Range(0, 3);
            break;
        case 3:
            BuildUSFort("Alpha Squad");
            CreateSquad(2, "Squad A", -1, 1, 1, msnTyp);
            gs.CapDist = 4;
            if (gs.DEV_BldTyp == "MOBILE") gs.CurFirePts[2] = 4;
            break;
        case 4:
            BuildVCFort("Squad", 1);
            RaiseCampAssault(*this, msnTyp);
            gs.CapDist = 4;
            break;
        case 5:
            // Must precede the side 2 squad: its cell of -2 means around the objective, and
            // without one it would fall back to the default leader hex.
            PlaceObjective("HUEY", 304, 0, 50, 3, false, true);
            RaiseStandard(*this, 1, msnTyp);
            CreateSquad(2, "Squad A", -2, 1, 1, msnTyp);
            break;
        case 6:
            // Cell -1 has PlaceObjective draw the hex itself.
            PlaceObjective("TNL", -1, 0, 50, 4, false, true);
            CreateSquad(1, "Alpha Squad", 529, 1, 1, msnTyp);
            CreateSquad(2, "Squad A", -1, 1, 1, msnTyp);
            // Replaces the 4 set during the reset, for this mission alone.
            gs.CmndDist[1] = 6;
            break;
    }
}

}  // namespace tf
