#pragma once
// The battle's selected unit: GameStats.HotUnit, and LstPlrUnt, the one stepping comes back to.

#include "core/battle_view.h"

namespace tf {

// False, and nothing written, unless udx is a unit of the side whose pulse it is. Selecting
// another unit than the selected one drops the action hex (the view hides its marker) and makes
// udx both HotUnit and LstPlrUnt; reselecting keeps the action hex for the next command.
bool SetHotUnit(BattleView& view, int udx);

// A selection the battle makes (stepping to a unit, the end of a recon): written as SetHotUnit
// writes it, then shown by the view when it was taken. Writing it again is a no-op, so a view
// whose SelectUnit also writes through SetHotUnit changes nothing more.
void SelectHotUnit(BattleView& view, int udx);

}  // namespace tf
