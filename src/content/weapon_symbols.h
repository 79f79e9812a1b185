#pragma once
// Side-view silhouettes of the weapons for the unit counters, muzzle to the right, drawn into a
// box 100 wide and 40 high in the picture's own units.

#include "content/canvas.h"

namespace tf::content {

struct SymbolBox {
    float x, y, scale;  // where the box's top-left corner lands, and picture pixels per unit
};

// Weapon index as the counters number them: 0 and 1 the generic side symbols (the infantry
// sign), 2 to 10 the weapons; metal in `metal`, stocks and grips in `wood`.
void DrawWeaponSymbol(Canvas& c, int wpn, SymbolBox at, Rgba metal, Rgba wood);

}  // namespace tf::content
