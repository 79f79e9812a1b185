#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

// No more than this many units pile onto one target before the next spreads out.
constexpr int kPileUp = 4;

int CountHolding(int trg) {
    int n = 0;
    for (const UnitType& u : GameManagerCS::Units)
        if (u.Status > 0 && u.curTrg == trg) ++n;
    return n;
}

}  // namespace

int AIManagerCS::FindTarget(int udx, bool allowAlt) {
    if (!UnitAt(udx)) return -1;
    auto& units = GameManagerCS::Units;
    const int kept = units[udx].curTrg;
    if (UnitAt(kept) && units[kept].Status > 0) return kept;

    int eDst = 999;
    int e = GetClosestEnemy(udx, eDst);
    // With no enemy left there is nothing to spread over.
    if (e >= 0 && allowAlt && CountHolding(e) >= kPileUp) {
        std::vector<int> others;
        for (int i = 0; i < static_cast<int>(units.size()); ++i)
            if (units[i].Status > 0 && units[i].Side != units[udx].Side && i != e) others.push_back(i);
        if (!others.empty()) e = others[Pf().Rng().Range(0, static_cast<int>(others.size()))];
    }
    units[udx].curTrg = e;
    return e;
}

}  // namespace tf
