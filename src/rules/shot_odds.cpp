/*
 * Resolves an attack in two steps. TermsOfAttack reads the battle and fills in the modifiers that
 * the attack's row in the kind table switches on; OutcomeOf turns those terms and two rolls into a
 * result, using nothing else. OddsOf runs OutcomeOf over every roll pair, so odds and single
 * results follow the same rule.
 */
#include "rules/shot_odds.h"

#include "core/game_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

const AttackKind kAttackKinds[] = {
    // typ    strength                s1 s2  quality aimed  exposure barrage hitsEmpty lobbed
    {"RF",   Strength::Weapon,         0, 0, true,   true,  true,    false,  false,    false},
    {"GRN",  Strength::Fixed,          4, 4, true,   false, true,    false,  true,     true},
    {"MINE", Strength::ByTargetSide,   3, 4, false,  false, false,   false,  false,    false},
    {"FS",   Strength::ByAttackerSide, 5, 4, false,  false, false,   true,   true,     false},
    {"FS-A", Strength::Fixed,          4, 4, false,  false, false,   true,   true,     false},
};
const AttackKind kUnknownKind{"", Strength::Fixed, 0, 0, false, false, false, false, false, false};

constexpr int kElimMargin = 5;
constexpr int kCoverBonus = 2;
constexpr int kBlindingBlkPts = 50;
constexpr int kRollSides = 10;

// An index outside the weapon table gives null, which the callers here read as strength 0 and
// range 0.
const WeaponsClass* WeaponOf(int wpn) {
    const auto& w = GameManagerCS::Weapons;
    return wpn >= 0 && wpn < static_cast<int>(w.size()) ? &w[wpn] : nullptr;
}

int Quality(int cls) { return cls >= 2 ? 1 : (cls == 1 ? 0 : -1); }

int StrengthOf(const AttackKind& k, const UnitType& atk, const UnitType& tgt) {
    switch (k.str) {
        case Strength::Weapon: {
            const WeaponsClass* w = WeaponOf(atk.Wpn);
            return w ? w->Atk : 0;
        }
        case Strength::ByTargetSide: return tgt.Side == 1 ? k.s1 : k.s2;
        case Strength::ByAttackerSide: return atk.Side == 1 ? k.s1 : k.s2;
        case Strength::Fixed: break;
    }
    return k.s1;
}

// Close shots gain, long ones lose, and thick cover between the two costs another point.
void RangeAndView(int udx, int tgt, ShotTerms& t) {
    int blkPts = 0, dist = 0;
    MapFunctions::CheckLOS(udx, tgt, blkPts, dist);
    const WeaponsClass* w = WeaponOf(GameManagerCS::Units[udx].Wpn);
    // The halving drops fractions: with a weapon range of 5, a distance of 2 is close and 3 is
    // far. Without a weapon only distance 0 is close.
    t.range = dist <= (w ? w->Rng : 0) / 2 ? 1 : -1;
    t.view = blkPts > kBlindingBlkPts ? -1 : 0;
}

}  // namespace

const AttackKind& FindAttackKind(const std::string& typ) {
    for (const AttackKind& k : kAttackKinds)
        if (typ == k.typ) return k;
    return kUnknownKind;
}

ShotTerms TermsOfAttack(int udx, int trgHex, const std::string& typ) {
    const AttackKind& kind = FindAttackKind(typ);
    const MapType& hex = GameManagerCS::Map[trgHex];
    const int tgt = hex.Unit;
    const UnitType& a = GameManagerCS::Units[udx];
    const UnitType& d = GameManagerCS::Units[tgt];
    ShotTerms t;
    t.strength = StrengthOf(kind, a, d);
    t.launcher = IsLauncher(a.Wpn);
    t.decoy = d.Wpn == 0;
    t.tgtStatus = d.Status;
    if (kind.quality) {
        t.quality = Quality(a.Class);
        t.nerve = a.Status == 2 ? -1 : 0;
    }
    // A launcher carried by the attacker drops range and view here and cover below, whatever the
    // attack's typ.
    if (kind.aimed && !t.launcher) RangeAndView(udx, tgt, t);
    if (kind.exposure) {
        // Negative terms lower the defence, so a pinned target in the open stands at -4 before
        // cover.
        t.pinned = d.Status == 3 ? -2 : 0;
        t.open = hex.Type == Clear || hex.Type == Path ? -2 : 0;
    }
    if (kind.barrage) t.secondary = hex.BoobyTrap >= 1 ? 1 : 0;
    const bool covered = hex.IP == 1 || hex.IP == 2;
    if (covered && !kind.lobbed && !t.launcher) t.cover = kCoverBonus;
    return t;
}

ShotResult OutcomeOf(const ShotTerms& t, int rd, int ra) {
    // With attack 4 and defence 2, rolls of ra 7 and rd 3 give (4 + 7) - (3 + 2) = 6, an
    // elimination. With ra 4 the margin is 3, which panics a target of status 1 but eliminates a
    // decoy. A tie has no effect.
    const int margin = (t.Attack() + ra) - (rd + t.Defence());
    if (margin <= 0) return ShotResult::NoEffect;
    if (margin >= kElimMargin || t.decoy) return ShotResult::Eliminate;
    if (t.tgtStatus == 1) return ShotResult::Panic;
    if (t.tgtStatus == 2) return ShotResult::Pin;
    // Already pinned to the ground: there is nothing further to suppress.
    return ShotResult::NoEffect;
}

ShotOdds OddsOf(const ShotTerms& t) {
    ShotOdds odds;
    // Percent hands these counts out unchanged, which is right only while the pairs add up to 100,
    // that is while kRollSides is 10.
    for (int rd = 0; rd < kRollSides; ++rd)
        for (int ra = 0; ra < kRollSides; ++ra) odds.of[static_cast<int>(OutcomeOf(t, rd, ra))] += 1;
    return odds;
}

}  // namespace tf
