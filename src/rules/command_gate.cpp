/*
 * Decides whether a unit may be given a command and, if not, finds the words for the refusal.
 * CommandOpen reads the flags already stored on the unit, or canMoveTo on the hex for a move; the
 * rules call it directly, and AskCommand builds on it. AskCommand adds the price and, only for a
 * closed command, walks the reasons from general to particular: battle state, points, then the
 * command's own conditions. The reasons are worked out separately from the flags, so a changed
 * rule has to be changed in both places.
 */
#include "rules/command_gate.h"

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Indexed by GateCommand, so the order must match the enum. The last two share a code because
// leaving the map is paid for as a move, as Exfiltrate does.
const char* const kCodes[] = {"ATK", "RLY", "GRN", "RLD", "ENT", "CAP", "MIN", "RCN", "FSP", "MVE", "MVE"};

std::string Points(int n) { return std::to_string(n) + (n == 1 ? " command point" : " command points"); }

// What the rules last found the unit free to do.
bool Available(const UnitType& u, const MapType* to, int cmd) {
    switch (cmd) {
        case kGateAttack: return !u.canAtk.empty();
        case kGateRally: return u.canRally;
        case kGateGrenade: return u.canGrenade;
        case kGateReload: return u.canReLoad;
        case kGateEntrench: return u.canEntrench;
        case kGateCapture: return u.canCaptureObj;
        case kGateMine: return u.canMine;
        case kGateRecon: return u.canRecon;
        case kGateFireSupport: return u.canCallFS;
        case kGateExfil: return u.canExfil > 0;
        case kGateMove: return to && to->canMoveTo;
        default: return false;
    }
}

// The unit's own state, whatever the command.
std::string WhyNotUnit(const UnitType& u) {
    // Refusals are worded for side 1: the pulse here and the points tests below look at that side
    // alone.
    if (GameManagerCS::GameStats.Status != kStatusActive || GameManagerCS::GameStats.HotSide != 1)
        return "wait for the platoon's pulse";
    if (u.TrnAct) return "has already acted this turn";
    return "";
}

std::string WhyNotTarget(const UnitType& u, int within, const char* what) {
    const int act = GameManagerCS::GameStats.ActHex;
    if (!HexAt(act))
        return std::string("needs a target hex: press a hex within ") + std::to_string(within) + " for the " + what;
    // The limit itself is in reach: a grenade, with a limit of 2, passes at distance 2 and is
    // refused at 3.
    if (MapFunctions::HexDist(u.Cell, act) > within)
        return std::string("the target hex is more than ") + std::to_string(within) + " hexes away";
    return "";
}

// The first of the recon's conditions that fails; the ground left to scout is the rules' own search.
std::string WhyNotRecon(const UnitType& u) {
    if (u.Status > 1) return "must be Ready: rally first";
    if (!u.InCmnd) return "out of command: only a unit in command scouts";
    if (IsHeavyWeapon(u.Wpn)) return "a crew-served weapon does not scout";
    const MapType* here = HexAt(u.Cell);
    if (here && (here->IP == 1 || here->IP == 2)) return "cannot scout from a position: leave it first";
    return "no unseen ground within reach to scout";
}

// Called only once the flag is found closed, so the closing return of a case names what is left
// when its tests find nothing.
std::string WhyNotCommand(const UnitType& u, int cmd) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    switch (cmd) {
        case kGateAttack:
            if (u.Ammo < 1) return "out of ammo: reload first";
            if (u.Status == 3) return "pinned: rally first";
            return kNoTargetInReach;
        case kGateRally: return u.Status == 1 ? "already Ready" : "";
        case kGateGrenade:
            if (u.Grenades < 1) return "no grenades left";
            return WhyNotTarget(u, 2, "grenade");
        case kGateReload:
            if (u.Ammo > 0) return "still has ammunition";
            return u.Status == 3 ? "pinned: rally first" : "";
        case kGateEntrench:
            if (u.EntPts < 1) return "has already dug in once";
            if (gs.Contact != 0) return "no time to dig once the shooting has started";
            if (u.Status != 1) return "must be Ready";
            return "cannot dig here (trail, stream, dense jungle, a position or a mine)";
        case kGateCapture: return "only beside the objective, Ready, with no enemy near it";
        case kGateMine:
            if (u.Mine < 1) return "carries no claymore";
            return "the hex to the north must be open, empty and without a mine or position";
        case kGateRecon: return WhyNotRecon(u);
        case kGateFireSupport:
            if (!u.IsHQ || !u.HasRadio) return "only a leader with a radio";
            if (u.Status == 3) return "pinned: rally first";
            if (gs.CurFirePts[1] < 1) return "no fire support left";
            return WhyNotTarget(u, gs.ArtyRange, "barrage");
        case kGateExfil: return "only on a trail's end at the map edge your side leaves by";
        default: return "";
    }
}

// Indexes the map unchecked: AskCommand has already turned away a hex off the map.
std::string WhyNotMove(const UnitType& u, int hex, int price) {
    const MapType& m = GameManagerCS::Map[hex];
    if (hex == u.Cell) return "";
    if (std::string why = WhyNotUnit(u); !why.empty()) return why;
    if (GameManagerCS::GameStats.CurCmndPts[1] < price) return "not enough command points (a move needs " + Points(price) + ")";
    const int there = m.Unit;
    // An unsighted enemy is not called occupied, since that would tell the player it is there.
    if (UnitAt(there) && (GameManagerCS::Units[there].Side == 1 || GameManagerCS::Units[there].Sighted))
        return "occupied";
    if (MapFunctions::GetBaseMveCost(hex, -1, !m.Visible) <= 0) return "impassable ground";
    if (u.Status == 3) return "pinned: it cannot move until it rallies";
    return "out of reach this turn";
}

std::string WhyNot(const UnitType& u, int cmd, int price) {
    if (std::string why = WhyNotUnit(u); !why.empty()) return why;
    // With 1 point left and a price of 2, the player reads that it needs 2 command points.
    if (GameManagerCS::GameStats.CurCmndPts[1] < price) return "not enough command points (needs " + Points(price) + ")";
    return WhyNotCommand(u, cmd);
}

}  // namespace

// A hex of -1 gives no map record, so a move without a hex is closed, while the other commands
// ignore it.
bool CommandOpen(int udx, int cmd, int hex) {
    return cmd >= kGateAttack && cmd <= kGateMove && UnitAt(udx) && Available(GameManagerCS::Units[udx], HexAt(hex), cmd);
}

CommandAnswer AskCommand(int udx, int cmd, int hex) {
    CommandAnswer a;
    if (cmd < kGateAttack || cmd > kGateMove) return a;
    if (!UnitAt(udx)) {
        // A move preview with no unit selected stays closed without a reason.
        if (cmd != kGateMove) a.why = "select a unit first";
        return a;
    }
    if (cmd == kGateMove && !HexAt(hex)) return a;
    const UnitType& u = GameManagerCS::Units[udx];
    // Filled in before the test, so a closed command still shows its price.
    a.price = ActionManagerCS::ActionPrice(udx, kCodes[cmd]);
    a.open = CommandOpen(udx, cmd, hex);
    if (a.open) return a;
    if (cmd == kGateMove)
        a.why = WhyNotMove(u, hex, a.price);
    else
        a.why = u.Status <= 0 ? "select a unit first" : WhyNot(u, cmd, a.price);
    return a;
}

}  // namespace tf
