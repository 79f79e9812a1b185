#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// The camp's southern neighbours may all be off the map or built on; after this many slot draws
// the mine is not laid.
constexpr int kMaxSlotDraws = 20;

std::vector<int> CampGuards() {
    std::vector<int> out;
    const auto& units = GameManagerCS::Units;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].Side == 2 && HexAt(units[i].Cell) && GameManagerCS::Map[units[i].Cell].IP == 2)
            out.push_back(static_cast<int>(i));
    return out;
}

std::vector<int> MineCarriers(int side) {
    std::vector<int> out;
    const auto& units = GameManagerCS::Units;
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitType& u = units[i];
        if (u.Side == side && u.Class >= 1 && (u.Wpn == 2 || u.Wpn == 3)) out.push_back(static_cast<int>(i));
    }
    return out;
}

// A south-side neighbour of the guard's hex that is open ground, or -1 once the draws run out.
int DrawCampMineHex(Random& rng, int guard) {
    const int from = GameManagerCS::Units[guard].Cell;
    for (int n = 0; n < kMaxSlotDraws; ++n) {
        const int hex = MapFunctions::GetStep(rng.Range(2, 5), from);
        if (HexAt(hex) && GameManagerCS::Map[hex].IP < 1) return hex;
    }
    return -1;
}

}  // namespace

void ActionManagerCS::PlaceMineInHex(const std::string& typ, int cell) {
    if (!HexAt(cell) || (typ != "USMINE" && typ != "VCMINE")) return;
    MapType& m = GameManagerCS::Map[cell];
    // One mine to a hex: the newer marker replaces the older one rather than piling up on it.
    if (m.HexMine) Pf().Scn().Destroy(m.HexMine);
    if (typ == "USMINE") {
        m.BoobyTrap = 1;
        m.HexMine = Game().GetHexObject("USMINE", cell, 1);
    } else {
        m.HexMine = Game().GetHexObject("VCMINE", cell, 2);
        m.BoobyTrap = 2;
    }
}

void ActionManagerCS::AssignMines(int side) {
    Random& rng = Pf().Rng();
    if (side == 2 && GameManagerCS::GameStats.MissionType == 4) {
        const std::vector<int> guards = CampGuards();
        if (guards.empty()) return;
        const int k = rng.Range(1, 4);
        for (int i = 0; i < k; ++i) {
            const int guard = guards[rng.Range(0, static_cast<int>(guards.size()))];
            const int hex = DrawCampMineHex(rng, guard);
            if (hex >= 0) PlaceMineInHex("VCMINE", hex);
        }
        return;
    }
    const std::vector<int> carriers = MineCarriers(side);
    const int k = rng.Range(1, 4);
    const int n = std::min<int>(k, static_cast<int>(carriers.size()));
    for (int i = 0; i < n; ++i) GameManagerCS::Units[carriers[i]].Mine = 1;
}

}  // namespace tf
