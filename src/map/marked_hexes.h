#pragma once
// The battle's two marked hexes: GameStats.HotHex, where the selected unit stands, and ActHex,
// where its next command aims. Each writes the mark and then has the view move its marker.

#include "core/battle_view.h"

namespace tf {

// HotHex becomes the hex when a unit stands on it, -1 otherwise.
void SetHotHex(BattleView& view, int cell);
void ClearActionHex(BattleView& view);

}  // namespace tf
