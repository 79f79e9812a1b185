/*
 * Adds one resolved attack to the counters of the firer and the target and, for aimed fire, to the
 * side's expected and actual kills; AttackResults calls it once the result is settled.
 */
#include "rules/battle_tally.h"

#include "core/game_manager.h"

namespace tf {

namespace {

// The reference lasts only until the next call, which may grow the vector.
UnitTally& Of(BattleTally& t, int udx) {
    if (int(t.units.size()) <= udx) t.units.resize(udx + 1);
    return t.units[udx];
}

}  // namespace

void TallyAttack(int udx, int tgt, const std::string& typ, const ShotTerms* terms, ShotResult result) {
    BattleTally& t = GameManagerCS::GameStats.Tally;
    const int side = GameManagerCS::Units[udx].Side;
    const bool aimed = typ == "RF";
    UnitTally& by = Of(t, udx);
    if (aimed) ++by.shots;
    if (typ == "GRN") ++by.grenades;
    if (tgt < 0 || !terms || side < 1 || side > 2) return;
    if (aimed) {
        // A miss counts too: a 25 percent chance adds 0.25 either way.
        t.expectedKills[side] += OddsOf(*terms).Percent(ShotResult::Eliminate) / 100.0;
        if (result == ShotResult::Eliminate) ++t.actualKills[side];
    }
    if (result == ShotResult::NoEffect) return;
    ++by.hits;
    if (result == ShotResult::Eliminate) ++by.kills;
    // The target's status before the attack decides whether it panics or is pinned.
    if (result != ShotResult::Eliminate) ++(terms->tgtStatus == 1 ? Of(t, tgt).panicked : Of(t, tgt).pinned);
}

}  // namespace tf
