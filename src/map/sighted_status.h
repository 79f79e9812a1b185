#pragma once
// The battle's sighting flags: a hex once seen stays Visible, a unit's Sighted follows what its
// side's enemy can see. Each writes the flags and then has the view show them.

#include "core/battle_view.h"

namespace tf {

// Sights or unsights the unit on the hex (always sighted under DEV_ShowUnits) and, when status
// is set, marks the hex seen.
void SetHexSightedStatus(BattleView& view, int hex, bool status);
void SetUnitSightedStatus(BattleView& view, int udx, bool status);

}  // namespace tf
