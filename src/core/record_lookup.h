#pragma once
// The unit or hex record at an index, or null when the index lies off its collection. Callers that
// take indices from outside the rules (the interface, a checkpoint, a stale field) ask here first.

#include "core/game_manager.h"

namespace tf {

inline UnitType* UnitAt(int udx) {
    auto& units = GameManagerCS::Units;
    return udx >= 0 && udx < static_cast<int>(units.size()) ? &units[udx] : nullptr;
}

inline MapType* HexAt(int cell) {
    auto& map = GameManagerCS::Map;
    return cell >= 0 && cell < static_cast<int>(map.size()) ? &map[cell] : nullptr;
}

// The cells of the battle grid, maxRw by maxCl, whether or not Map holds their records yet:
// geometry and placement ask here, code that reads a hex record asks HexAt.
inline int CellCount() { return GameManagerCS::maxRw * GameManagerCS::maxCl; }
inline bool InGrid(int cell) { return cell >= 0 && cell < CellCount(); }

}  // namespace tf
