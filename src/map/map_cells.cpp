#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "map/hex_tile.h"
#include "map/map_functions.h"
#include "map/marked_hexes.h"

namespace tf {

namespace {

// A jungle hex turns dense when a draw in [0, 100) beats the density's threshold.
int DenseThreshold(int density) {
    static const int kThreshold[] = {80, 50, 20};
    return density >= 0 && density <= 2 ? kThreshold[density] : 50;
}

// The authored base type of each cell, read off the scene's hex cells; a cell the scene lacks is clear.
std::vector<int> BaseTypes(const std::vector<SceneRef>& hexes, int cells) {
    std::vector<int> types(cells, Clear);
    for (const SceneRef& h : hexes) {
        const HexTile* tile = h ? h->GetComponent<HexTile>() : nullptr;
        if (tile && tile->Cell >= 0 && tile->Cell < cells) types[tile->Cell] = tile->Type;
    }
    return types;
}

}  // namespace

void GameManagerCS::InitMapCells() {
    Map.clear();
    ClearMapObjects("");
    MapFunctions::InitMapExitPoints();

    const int cells = maxRw * maxCl;
    const std::vector<int> types = BaseTypes(Hexes, cells);
    const int threshold = DenseThreshold(GameStats.JungleDensity);
    Map.reserve(cells);
    for (int cell = 0; cell < cells; ++cell) {
        MapType hex;
        hex.Type = types[cell];
        hex.Jungle = 0;
        hex.Elev = 0;
        hex.Unit = -1;
        hex.IP = -1;
        hex.Visible = false;
        hex.ZOC[1] = 0;
        hex.ZOC[2] = 0;
        Map.push_back(hex);
        if (hex.Type == Jungle && pf_.Rng().Range(0, 100) > threshold) Map.back().Jungle = 1;
    }

    if (view_) {
        ClearActionHex(*view_);
        SetHotHex(*view_, -1);
        view_->SetTrgHex(-1);
    }
}

void GameManagerCS::AddMapJungle() {
    if (MapJungle)
        for (const SceneRef& tree : MapJungle->Children()) pf_.Scn().Destroy(tree);

    const int trees = std::max(0, GameStats.Quality + 1);
    for (int cell = 0; cell < static_cast<int>(Map.size()); ++cell) {
        // A prepared position clears the jungle around it.
        if (Map[cell].IP > 0) Map[cell].Jungle = 0;
        if (Map[cell].Jungle != 1) continue;
        for (int k = 0; k < trees; ++k) {
            SceneRef tree = GetHexObject("TREE", cell, 0);
            if (!tree) break;
            tree->name = "Hex" + std::to_string(cell) + "_Tree_" + std::to_string(k);
            tree->SetParent(MapJungle.get());
        }
    }
}

}  // namespace tf
