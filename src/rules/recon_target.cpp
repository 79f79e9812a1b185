#include <algorithm>
#include <cstddef>

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"
#include "rules/recon_score.h"

namespace tf {

// The same cells in the same order as gathering the whole range first, but the cheap tests go
// before the distance: a cell that scores -1 can neither beat nor tie a best score of 0 or more,
// so leaving it out changes no choice and no draw. A step between neighbours moves at most one row
// and one column, so only the rows and columns within reach are looked at.
int ActionManagerCS::GetBestReconHex(int udx) {
    const auto& units = GameManagerCS::Units;
    const auto& map = GameManagerCS::Map;
    if (udx < 0 || static_cast<size_t>(udx) >= units.size()) return -1;
    const UnitType& u = units[udx];
    const int rows = GameManagerCS::maxRw, cols = GameManagerCS::maxCl;
    if (u.Cell < 0 || static_cast<size_t>(u.Cell) >= map.size() || u.Cell >= rows * cols) return -1;
    const int range = GameManagerCS::GameStats.ReconRange;
    if (range < 0) return -1;
    const int row = u.Cell / cols, col = u.Cell % cols;
    const int rowEnd = std::min(rows - 1, row + range), colEnd = std::min(cols - 1, col + range);
    const int colBegin = std::max(0, col - range);
    int best = -1, bestScore = 0;
    for (int r = std::max(0, row - range); r <= rowEnd; ++r) {
        for (int c = r * cols + colBegin; c <= r * cols + colEnd; ++c) {
            if (static_cast<size_t>(c) >= map.size() || map[c].Visible) continue;
            const int score = ReconScore(c, u.Side);
            if (score < 0 || MapFunctions::HexDist(u.Cell, c) > range) continue;
            if (score > bestScore || (score == bestScore && Pf().Rng().Range(0, 10) > 5)) {
                best = c;
                bestScore = score;
            }
        }
    }
    return best;
}

}  // namespace tf
