#pragma once
// The movement search's marks on every hex record.

#include "core/battle_view.h"

namespace tf {

// Clears every hex's marks from the last search, then has the view drop its movement overlay.
void ZapMoveGrid(BattleView& view);

}  // namespace tf
