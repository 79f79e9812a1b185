#include <algorithm>
#include <cstddef>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"
#include "rules/recon_score.h"

namespace tf {

// The same cells in the same order as gathering the whole range first, but the cheap tests go
// before the distance: a cell that scores -1 can neither beat nor tie a best score of 0 or more,
// so leaving it out changes no choice and no draw.
int ActionManagerCS::GetBestReconHex(int udx) {
    const auto& units = GameManagerCS::Units;
    const auto& map = GameManagerCS::Map;
    if (udx < 0 || static_cast<size_t>(udx) >= units.size()) return -1;
    const UnitType& u = units[udx];
    const int grid = GameManagerCS::maxRw * GameManagerCS::maxCl;
    if (u.Cell < 0 || static_cast<size_t>(u.Cell) >= map.size() || u.Cell >= grid) return -1;
    const int range = GameManagerCS::GameStats.ReconRange;
    const int cells = std::min(grid, static_cast<int>(map.size()));
    int best = -1, bestScore = 0;
    for (int c = 0; c < cells; ++c) {
        if (map[c].Visible) continue;
        const int score = ReconScore(c, u.Side);
        if (score < 0 || MapFunctions::HexDist(u.Cell, c) > range) continue;
        if (score > bestScore || (score == bestScore && Pf().Rng().Range(0, 10) > 5)) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace tf
