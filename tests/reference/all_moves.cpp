/*
 * Finds by breadth-first search the cells a unit can reach and returns how many it may stop on.
 * Refusals come back as negative codes, so they differ from 0, a unit that may move but has
 * nowhere to go. The marks written into the map cells are both the result and the search's own
 * memory, so the grid must be cleared first. The first arrival at a cell settles its cost; later
 * ones are ignored.
 */
#include <deque>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "map/move_marks.h"
#include "opponent/ai_manager.h"
#include "reference/forms.h"

namespace tf::reference {

namespace {

constexpr int kUnitGone = -1;
constexpr int kUnitPinned = -2;
constexpr int kUnitSpent = -3;

}  // namespace

int GetAllMoves(AIManagerCS& ai, int trp, int /*rngLimit*/, int /*buildOverlay*/) {
    ZapMoveGrid(ai.UI());
    auto& units = GameManagerCS::Units;
    if (trp < 0 || trp >= static_cast<int>(units.size())) return kUnitGone;
    const UnitType& u = units[trp];
    if (u.Status < 1 || !HexAt(u.Cell)) return kUnitGone;
    if (u.Status == 3) return kUnitPinned;
    if (u.TrnAct || u.MVP < 1) return kUnitSpent;

    // A panicked unit only falls back: every step must leave it farther from the enemy.
    const bool panicked = u.Status == 2;
    int fleeDst = 0;
    if (panicked) ai.GetClosestEnemy(trp, fleeDst);
    // Measured against the distance at the starting cell, not at the previous step: from 3 away,
    // cells at 4 or more pass.
    auto fallsBack = [&](int hex) {
        int d = 0;
        ai.GetClosestEnemyToHex(hex, u.Side, d);
        return d > fleeDst;
    };

    auto& map = GameManagerCS::Map;
    const bool inStream = map[u.Cell].Type == Stream;
    const int enemySide = ai.GetEnemySide(trp);
    std::deque<int> open{u.Cell};
    map[u.Cell].costFrom = 0;
    std::vector<int> adj;
    int found = 0;
    while (!open.empty()) {
        const int h = open.front();
        open.pop_front();
        const int left = u.MVC - map[h].costFrom;
        adj.clear();
        MapFunctions::GetAdjHexes(h, adj);
        for (int i = 0; i < static_cast<int>(adj.size()); ++i) {
            const int n = adj[i];
            const int c = MapFunctions::GetBaseMveCost(n, trp, false);
            // With MVC 4 and 3 already spent, left is 1, so a neighbour costing 2 is refused.
            if (c < 1 || left < c || map[n].visited >= 0) continue;
            if (panicked && !fallsBack(n)) continue;
            open.push_back(n);
            MapType& m = map[n];
            m.visited = i;
            m.visitedFrom = h;
            m.costFrom = map[h].costFrom + c;
            // Entering the enemy's zone of control ends the move.
            if (m.ZOC[enemySide] >= 1) m.costFrom = u.MVC;
            // Wading out of a stream takes the whole move.
            if (inStream) m.costFrom = u.MVC;
            // An occupied cell can be passed through, so it is queued and marked above, but it is
            // no place to stop.
            if (m.Unit < 0) {
                m.canMoveTo = true;
                ++found;
            }
        }
    }
    return found;
}

}  // namespace tf::reference
