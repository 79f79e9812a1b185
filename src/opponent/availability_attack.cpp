/*
 * Decides whether a unit may fire, call fire support or throw a grenade, and leaves the answers on
 * the unit itself. CanAttack rebuilds the target list canAtk, which CanUnitAtkHex later reads
 * without testing range or sight again, so it must run first. The other checks only ever raise
 * their flags; GetUnitActions lowers them beforehand.
 */
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "core/general_functions.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// A crew-served weapon cannot be set up standing in water.
bool WeaponSwamped(const UnitType& u) {
    int mvc = 0;
    std::string txt;
    // The weapon is tested first, so terrain is looked up for heavy weapons alone; the cost and
    // text it fills in are not needed.
    return IsHeavyWeapon(u.Wpn) && MapFunctions::GetTerType(u.Cell, mvc, txt) == Stream;
}

bool CanOpenFire(const UnitType& u) {
    return (u.Status == 1 || u.Status == 2) && !u.TrnAct && u.Ammo > 0 && !WeaponSwamped(u);
}

}  // namespace

// The line of sight reports the hex distance too, so an enemy beyond the weapon's reach is passed
// over before its line is walked; the sight test reads nothing it could change.
bool AIManagerCS::CanAttack(int udx, int trgHx) {
    UnitType* u = UnitAt(udx);
    if (!u) return false;
    u->canAtk.clear();
    if (!CanOpenFire(*u) || !Actions().CheckActionCost(udx, "ATK", false)) return false;

    const int range = GeneralFunctions::GetWpnRng(udx);
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        const UnitType& t = units[i];
        if (t.Status <= 0 || t.Side == u->Side) continue;
        if (MapFunctions::UnitDist(udx, i) > range) continue;
        int blkPts = 0, dist = 0;
        if (MapFunctions::CheckLOS(udx, i, blkPts, dist) <= 0 || dist > range) continue;
        u->canAtk.push_back(i);
        // A named hex ends the scan at the first enemy that can be hit there, so canAtk may then
        // hold only part of the targets.
        if (t.Cell == trgHx) return true;
    }
    // Targets may have been listed by now, but none stands in the hex that was asked about.
    if (trgHx >= 0) return false;
    return !u->canAtk.empty();
}

bool AIManagerCS::CanUnitAtkHex(int udx, int hex) {
    const UnitType* u = UnitAt(udx);
    if (!u || u->TrnAct || u->canAtk.empty()) return false;
    for (int t : u->canAtk) {
        const UnitType* trg = UnitAt(t);
        if (trg && trg->Cell == hex) return true;
    }
    return false;
}

bool AIManagerCS::CanCallFireSupport(int udx, bool chkTrg) {
    UnitType* u = UnitAt(udx);
    if (!u || !u->IsHQ || !u->HasRadio || u->Status > 2) return false;
    const auto& gs = GameManagerCS::GameStats;
    if ((u->Side != 1 && u->Side != 2) || gs.CurFirePts[u->Side] <= 0) return false;
    if (!Actions().CheckActionCost(udx, "FSP", false)) return false;
    if (chkTrg) {
        if (!HexAt(gs.ActHex)) return false;
        int blkPts = 0, dist = 0;
        // Only the distance is taken from this call; a blocked line does not rule out the fire
        // mission.
        MapFunctions::HexLOS(u->Cell, gs.ActHex, blkPts, dist);
        if (dist > gs.ArtyRange) return false;
    }
    u->canCallFS = true;
    return true;
}

bool AIManagerCS::CanTossGrenade(int udx, bool chkTrg) {
    UnitType* u = UnitAt(udx);
    if (!u || u->Status <= 0 || u->Grenades < 1) return false;
    if (!Actions().CheckActionCost(udx, "GRN", false)) return false;
    // Without the target check only the answer is given, and canGrenade stays as it was.
    if (!chkTrg) return true;
    const int actHex = GameManagerCS::GameStats.ActHex;
    if (!HexAt(actHex) || MapFunctions::HexDist(u->Cell, actHex) > 2) return false;
    u->canGrenade = true;
    return true;
}

}  // namespace tf
