#pragma once
// The hex a command of the selected unit aims at, chosen by the availability tests it would pass.

#include "core/battle_view.h"

namespace tf {

class AIManagerCS;

// Clears ActHex, then keeps the hex as ActHex when unit udx could move there, call fire support
// or toss a grenade at it within range, or attack a unit on it; the view marks it. Runs the
// unit's movement search, so the move marks it leaves are the unit's afterwards.
void SetActionHex(BattleView& view, AIManagerCS& ai, int udx, int cell);

}  // namespace tf
