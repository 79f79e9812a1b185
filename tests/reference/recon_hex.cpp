/*
 * Picks the unseen cell within recon range that scores highest for the unit's side, or returns -1
 * when the unit or its cell is out of range or no cell wins.
 */
#include <cstddef>
#include <vector>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "reference/forms.h"
#include "rules/action_manager.h"
#include "rules/recon_score.h"

namespace tf::reference {

int GetBestReconHex(ActionManagerCS& am, int udx) {
    const auto& units = GameManagerCS::Units;
    const auto& map = GameManagerCS::Map;
    if (udx < 0 || static_cast<size_t>(udx) >= units.size()) return -1;
    const UnitType& u = units[udx];
    if (u.Cell < 0 || static_cast<size_t>(u.Cell) >= map.size()) return -1;
    std::vector<int> cells;
    MapFunctions::GetCellsWithinRange(u.Cell, GameManagerCS::GameStats.ReconRange, "ANY", cells);
    int best = -1, bestScore = 0;
    for (int c : cells) {
        if (c < 0 || static_cast<size_t>(c) >= map.size() || map[c].Visible) continue;
        const int score = ReconScore(c, u.Side);
        // The random draw is made only on a tie, so the order of the cells affects how many
        // numbers are used. A score of 0 ties with the starting bestScore and needs the draw to
        // win; a negative score is never chosen.
        if (score > bestScore || (score == bestScore && am.Pf().Rng().Range(0, 10) > 5)) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace tf::reference
