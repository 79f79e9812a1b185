#pragma once
// One answer for every command of the platoon: may the unit give it now, at what price, and if not,
// why, in the words the player reads. The command buttons, their tips, the request for a target
// hex and the move preview ask here; the rules act on the same availability. Asking changes nothing.

#include <string>

namespace tf {

// The commands in the order of their buttons; a move to a hex after them.
enum GateCommand { kGateAttack, kGateRally, kGateGrenade, kGateReload, kGateEntrench, kGateCapture,
                   kGateMine, kGateRecon, kGateFireSupport, kGateExfil, kGateMove };

// Attack's reason when nothing else stands in the way: no enemy in reach.
inline constexpr const char* kNoTargetInReach = "no enemy seen within range and sight";

struct CommandAnswer {
    bool open = false;  // the rules will carry it out
    int price = 0;      // command points it costs the unit now
    std::string why;    // when closed, why; empty when nothing can be said
};

// A command of the unit's; hex is the hex a move would go to (the other commands read the action
// hex themselves). The availability is the one the rules last worked out for the unit.
CommandAnswer AskCommand(int udx, int cmd, int hex = -1);

// The gate's decision alone, for whoever needs no price and no words.
bool CommandOpen(int udx, int cmd, int hex = -1);

// A closed command's reason as the gate tells it, with no reason for one that is open.
inline std::string WhyClosed(int udx, int cmd, int hex = -1) { return AskCommand(udx, cmd, hex).why; }

}  // namespace tf
