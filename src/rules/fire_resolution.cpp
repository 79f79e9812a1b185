/*
 * Resolves one attack on one hex, whether aimed fire, a grenade, a mine or a barrage. The terms
 * are read and two rolls drawn, OutcomeOf turns them into a result, and the target is eliminated,
 * drops one status step or is unharmed. The returned count of things affected lets FireSupport add
 * up several hexes and report once if the sum is zero.
 */
#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "rules/action_manager.h"
#include "rules/battle_tally.h"
#include "rules/shot_odds.h"

namespace tf {

int ActionManagerCS::AttackResults(int udx, int trgHex, const std::string& typ) {
    // Counted even when the hex proves empty; from then on WhyNotCommand refuses digging in.
    GameManagerCS::GameStats.Contact += 1;
    const AttackKind& kind = FindAttackKind(typ);
    const bool shows = !kind.barrage;
    if (!HexAt(trgHex)) return 0;
    MapType& hex = GameManagerCS::Map[trgHex];
    const int tgt = hex.Unit;

    if (tgt < 0) {
        if (UnitAt(udx)) TallyAttack(udx, -1, typ, nullptr, ShotResult::NoEffect);
        if (kind.hitsEmpty) {
            int n = 0;
            if (hex.BoobyTrap >= 1) {
                DestroyMine(trgHex, "FS");
                n = 1;
            }
            n += DestroyIPInHex(typ, trgHex);
            if (n > 0) return n;
        }
        if (kind.lobbed) UI().AddToReport("No Effect...", true);
        return 0;
    }
    if (!UnitAt(tgt) || !UnitAt(udx)) return 0;

    Random& rng = Pf().Rng();
    // Each roll is 0 to 9: the upper bound is exclusive.
    const int rd = rng.Range(0, 10);
    const int ra = rng.Range(0, 10);

    // Read before any blast below wrecks the hex's position: it still covers this resolution.
    const ShotTerms terms = TermsOfAttack(udx, trgHex, typ);
    const std::string tgtName = GameManagerCS::Units[tgt].Name;
    const int tgtStatus = terms.tgtStatus;
    int n = 0;
    if (kind.barrage) {
        if (terms.secondary) DestroyMine(trgHex, "FS");
        n = terms.secondary + DestroyIPInHex(typ, trgHex);
    }
    const ShotResult result = OutcomeOf(terms, rd, ra);
    TallyAttack(udx, tgt, typ, &terms, result);

    if (result == ShotResult::Eliminate) {
        UI().AddToReport(tgtName + " Eliminated", true);
        UI().ActivateEffect(udx, trgHex, Effect::BloodSpatter);
        ZapUnit(tgt, 0);
        if (GameManagerCS::Units[tgt].IsHQ) ReplaceLeader(tgt);
        UI().SetUnitDisplay(tgt);
        return n + 1;
    }

    UnitType& hit = GameManagerCS::Units[tgt];
    if (result == ShotResult::Panic || result == ShotResult::Pin) {
        UI().AddToReport(tgtName + (tgtStatus == 1 ? " Panics..." : " Pinned!"), true);
        hit.IsKnown = true;
        // One step down per hit: Ready (1) becomes 2, panicked, and 2 becomes 3, pinned.
        hit.Status = tgtStatus + 1;
        UI().SetUnitDisplay(tgt);
        return n + 1;
    }
    // A barrage stays silent here because FireSupport speaks for all its hexes.
    if (shows) UI().AddToReport("No effect...", true);
    UI().SetUnitDisplay(tgt);
    return n;
}

}  // namespace tf
