#include "map/move_marks.h"

#include "core/game_manager.h"

namespace tf {

void ZapMoveGrid(BattleView& view) {
    // Every availability test clears the grid; unrolled, the loop is mostly the stores themselves.
#pragma GCC unroll 8
    for (MapType& m : GameManagerCS::Map) {
        m.visited = -1;
        m.visitedFrom = -1;
        m.costFrom = -1;
        m.canMoveTo = false;
    }
    view.ZapMoveOverlay();
}

}  // namespace tf
