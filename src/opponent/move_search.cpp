#include <cstddef>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "map/move_marks.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

constexpr int kUnitGone = -1;
constexpr int kUnitPinned = -2;
constexpr int kUnitSpent = -3;

}  // namespace

// Breadth-first, not cheapest-first: a hex keeps the cost of the first path that reaches it.
int AIManagerCS::GetAllMoves(int trp, int /*rngLimit*/, int /*buildOverlay*/) {
    ZapMoveGrid(UI());
    auto& units = GameManagerCS::Units;
    if (trp < 0 || trp >= static_cast<int>(units.size())) return kUnitGone;
    const UnitType& u = units[trp];
    if (u.Status < 1 || !HexAt(u.Cell)) return kUnitGone;
    if (u.Status == 3) return kUnitPinned;
    if (u.TrnAct || u.MVP < 1) return kUnitSpent;

    // A panicked unit only falls back: every step must leave it farther from the enemy.
    const bool panicked = u.Status == 2;
    int fleeDst = 0;
    if (panicked) GetClosestEnemy(trp, fleeDst);
    auto fallsBack = [&](int hex) {
        int d = 0;
        GetClosestEnemyToHex(hex, u.Side, d);
        return d > fleeDst;
    };

    auto& map = GameManagerCS::Map;
    const bool inStream = map[u.Cell].Type == Stream;
    const int enemySide = GetEnemySide(trp);
    // Nothing leaves the queue; the head walks along it instead.
    std::vector<int> open;
    open.reserve(64);
    open.push_back(u.Cell);
    map[u.Cell].costFrom = 0;
    std::vector<int> adj;
    int found = 0;
    const int cells = static_cast<int>(map.size());
    for (size_t head = 0; head < open.size(); ++head) {
        const int h = open[head];
        const int left = u.MVC - map[h].costFrom;
        adj.clear();
        MapFunctions::GetAdjHexes(h, adj);
        for (int i = 0; i < static_cast<int>(adj.size()); ++i) {
            const int n = adj[i];
            // A hex reached already is passed over before it is priced; pricing reads only.
            if (n < 0 || n >= cells || map[n].visited >= 0) continue;
            const int c = MapFunctions::GetBaseMveCost(n, trp, false);
            if (c < 1 || left < c) continue;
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
            if (m.Unit < 0) {
                m.canMoveTo = true;
                ++found;
            }
        }
    }
    return found;
}

}  // namespace tf
