#pragma once
// The player's inputs that can change a battle. Every one enters the battle through
// UIManagerCS::Input, so a battle record keeps them all and plays them again the same way.

#include <string>

namespace tf {

enum class InputKind {
    Press,     // a hex pressed on the map: selects, marks the action hex, or moves
    Aim,       // the pointer rested on a hex and re-aimed the selected unit's fire list
    NextUnit,  // Next Unit
    Attack,
    Rally,
    Grenade,
    Reload,
    Entrench,
    Capture,
    Mine,
    Recon,
    FireSupport,
    Exfiltrate,
    EndTurn,  // taken, after its question if one was asked
    Assist,
    StopAssist,  // Stop assist, while assist runs
};

struct PlayerInput {
    InputKind kind;
    int hex = -1;   // Press and Aim: the hex
    int unit = -1;  // filled in as it enters: the unit selected then
    bool operator==(const PlayerInput&) const = default;
};

// "press", "aim", "next", "attack", ... as battle records write them.
const char* InputName(InputKind k);
// False, changing nothing, for a name that is none of them.
bool InputFromName(const std::string& name, InputKind& k);
// Press and Aim name a hex.
inline bool InputTakesHex(InputKind k) { return k == InputKind::Press || k == InputKind::Aim; }

}  // namespace tf
