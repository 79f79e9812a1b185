#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

constexpr int kHQPlace = 5;

bool ByPriority(const std::string& mde) { return mde == "ATK" || mde == "AVO" || mde == "AVM"; }

int RandomPlace(Random& rng) { return rng.Range(1, 11); }

// What the unit could do right now decides how urgently it is tried; the draw is made either way.
int Priority(AIManagerCS& ai, int udx) {
    int enemyDst = 999;
    ai.GetClosestEnemy(udx, enemyDst);
    ai.GetUnitActions(udx);
    const int r = RandomPlace(ai.Pf().Rng());
    const UnitType* u = UnitAt(udx);
    if (!u) return r;
    if (u->canCaptureObj) return 50;
    if (u->canCallFS && enemyDst < 6) return 45;
    if (u->canRally) return u->Status == 3 ? 40 : r;
    if (u->canGrenade) return 35;
    if (!u->canAtk.empty()) return 30;
    if (enemyDst <= 5 && u->canReLoad) return 25;
    return r;
}

int NearestEnemyDistance(AIManagerCS& ai, int udx) {
    int enemyDst = 999;
    ai.GetClosestEnemy(udx, enemyDst);
    return enemyDst;
}

// Leaders sit mid-way in a shuffled order, so their men are neither all ahead nor all behind.
int ShuffledPlace(AIManagerCS& ai, int udx) {
    const UnitType* u = UnitAt(udx);
    if (u && u->IsHQ) return kHQPlace;
    return RandomPlace(ai.Pf().Rng());
}

int OrderValue(AIManagerCS& ai, int udx, const std::string& mde) {
    if (mde == "ESC") return NearestEnemyDistance(ai, udx);
    if (ByPriority(mde)) return Priority(ai, udx);
    return ShuffledPlace(ai, udx);
}

}  // namespace

// Repeated selection of the first extreme value, so equal values keep their order in the list.
void AIManagerCS::AI_SetUnitOrder(std::vector<int>& untLst, const std::string& mde) {
    std::vector<int> value;
    value.reserve(untLst.size());
    for (int udx : untLst) value.push_back(OrderValue(*this, udx, mde));

    const bool highestFirst = ByPriority(mde);
    std::vector<bool> taken(untLst.size(), false);
    std::vector<int> ordered;
    ordered.reserve(untLst.size());
    while (ordered.size() < untLst.size()) {
        int pick = -1;
        for (size_t i = 0; i < untLst.size(); ++i) {
            if (taken[i]) continue;
            const bool better = pick < 0 || (highestFirst ? value[i] > value[pick] : value[i] < value[pick]);
            if (better) pick = static_cast<int>(i);
        }
        taken[pick] = true;
        ordered.push_back(untLst[pick]);
    }
    untLst = std::move(ordered);
}

}  // namespace tf
