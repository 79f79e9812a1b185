#include "interface/command_reasons.h"

#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

enum Cmd { Attack, Rally, Grenade, Reload, Entrench, Capture, Mine, Recon, FireSupport, Exfil };

const char* const kCodes[] = {"ATK", "RLY", "GRN", "RLD", "ENT", "CAP", "MIN", "RCN", "FSP", "MVE"};

std::string Points(int n) { return std::to_string(n) + (n == 1 ? " command point" : " command points"); }

// The unit's own state, whatever the command.
std::string WhyNotUnit(const UnitType& u) {
    if (GameManagerCS::GameStats.Status != kStatusActive || GameManagerCS::GameStats.HotSide != 1)
        return "wait for the platoon's pulse";
    if (u.TrnAct) return "has already acted this turn";
    return "";
}

std::string WhyNotTarget(const UnitType& u, int within, const char* what) {
    const int act = GameManagerCS::GameStats.ActHex;
    if (!HexAt(act))
        return std::string("needs a target hex: press a hex within ") + std::to_string(within) + " for the " + what;
    if (MapFunctions::HexDist(u.Cell, act) > within)
        return std::string("the target hex is more than ") + std::to_string(within) + " hexes away";
    return "";
}

std::string WhyNotCommand(const UnitType& u, int cmd) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    switch (cmd) {
        case Attack:
            if (u.Ammo < 1) return "out of ammo: reload first";
            if (u.Status == 3) return "pinned: rally first";
            return "no enemy seen within range and sight";
        case Rally: return u.Status == 1 ? "already Ready" : "";
        case Grenade:
            if (u.Grenades < 1) return "no grenades left";
            return WhyNotTarget(u, 2, "grenade");
        case Reload:
            if (u.Ammo > 0) return "still has ammunition";
            return u.Status == 3 ? "pinned: rally first" : "";
        case Entrench:
            if (u.EntPts < 1) return "has already dug in once";
            if (gs.Contact != 0) return "no time to dig once the shooting has started";
            if (u.Status != 1) return "must be Ready";
            return "cannot dig here (trail, stream, dense jungle, a position or a mine)";
        case Capture: return "only beside the objective, Ready, with no enemy near it";
        case Mine:
            if (u.Mine < 1) return "carries no claymore";
            return "the hex to the north must be open, empty and without a mine or position";
        case Recon: return "only a Ready unit in command, out of a position, with ground to scout";
        case FireSupport:
            if (!u.IsHQ || !u.HasRadio) return "only a leader with a radio";
            if (gs.CurFirePts[1] < 1) return "no fire support left";
            return WhyNotTarget(u, gs.ArtyRange, "barrage");
        case Exfil: return "only on a trail's end at the map edge your side leaves by";
        default: return "";
    }
}

}  // namespace

std::string WhyNot(int udx, int cmd) {
    if (cmd < Attack || cmd > Exfil) return "";
    if (!UnitAt(udx) || GameManagerCS::Units[udx].Status <= 0) return "select a unit first";
    const UnitType& u = GameManagerCS::Units[udx];
    if (std::string why = WhyNotUnit(u); !why.empty()) return why;
    const int price = ActionManagerCS::ActionPrice(udx, kCodes[cmd]);
    if (GameManagerCS::GameStats.CurCmndPts[1] < price) return "not enough command points (needs " + Points(price) + ")";
    return WhyNotCommand(u, cmd);
}

std::string WhyNotThere(int udx, int hex) {
    if (!UnitAt(udx) || !HexAt(hex)) return "";
    const UnitType& u = GameManagerCS::Units[udx];
    const MapType& m = GameManagerCS::Map[hex];
    if (m.canMoveTo || hex == u.Cell) return "";
    if (std::string why = WhyNotUnit(u); !why.empty()) return why;
    const int price = ActionManagerCS::ActionPrice(udx, "MVE");
    if (GameManagerCS::GameStats.CurCmndPts[1] < price) return "not enough command points (a move needs " + Points(price) + ")";
    const int there = m.Unit;
    if (UnitAt(there) && (GameManagerCS::Units[there].Side == 1 || GameManagerCS::Units[there].Sighted))
        return "occupied";
    if (MapFunctions::GetBaseMveCost(hex, -1, !m.Visible) <= 0) return "impassable ground";
    if (u.Status == 3) return "pinned: it cannot move until it rallies";
    return "out of reach this turn";
}

std::string MoveHint(int udx, int hex) {
    if (!UnitAt(udx) || !HexAt(hex) || !GameManagerCS::Map[hex].canMoveTo) return "";
    const int price = ActionManagerCS::ActionPrice(udx, "MVE");
    return "Move to " + MapFunctions::GetHexRowColStr(hex) + ": " + std::to_string(GameManagerCS::Map[hex].costFrom) +
           " movement, " + Points(price) + ". Press again to move.";
}

}  // namespace tf
