#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Where an attack's strength comes from; s1 and s2 in the kind table are the values for side 1
// and side 2 of whichever unit the column depends on.
enum class Strength { Weapon, Fixed, ByTargetSide, ByAttackerSide };

struct AttackKind {
    const char* typ;
    Strength str;
    int s1, s2;
    bool quality;    // the attacker's training and nerve
    bool aimed;      // range and view from the firer
    bool exposure;   // a pinned target or one caught in the open
    bool barrage;    // secondary blasts and wrecked positions; misses are the caller's to report
    bool hitsEmpty;  // an empty hex still takes the blast
    bool lobbed;     // falls into trenches; an empty hex is reported as such
};

const AttackKind kAttackKinds[] = {
    // typ    strength                s1 s2  quality aimed  exposure barrage hitsEmpty lobbed
    {"RF",   Strength::Weapon,         0, 0, true,   true,  true,    false,  false,    false},
    {"GRN",  Strength::Fixed,          4, 4, true,   false, true,    false,  true,     true},
    {"MINE", Strength::ByTargetSide,   3, 4, false,  false, false,   false,  false,    false},
    {"FS",   Strength::ByAttackerSide, 5, 4, false,  false, false,   true,   true,     false},
    {"FS-A", Strength::Fixed,          4, 4, false,  false, false,   true,   true,     false},
};
const AttackKind kUnknownKind{"", Strength::Fixed, 0, 0, false, false, false, false, false, false};

const AttackKind& FindKind(const std::string& typ) {
    for (const AttackKind& k : kAttackKinds)
        if (typ == k.typ) return k;
    return kUnknownKind;
}

constexpr int kElimMargin = 5;
constexpr int kCoverBonus = 2;
constexpr int kBlindingBlkPts = 50;
constexpr int kBloodSpatter = 6;

bool OnMap(int hex) { return hex >= 0 && hex < static_cast<int>(GameManagerCS::Map.size()); }
bool IsUnit(int udx) { return udx >= 0 && udx < static_cast<int>(GameManagerCS::Units.size()); }

// Launchers lob an explosive round: range, view and entrenchments do not matter to them.
bool IsLauncher(int wpn) { return wpn == 6 || wpn == 7; }

const WeaponsClass* WeaponOf(int wpn) {
    const auto& w = GameManagerCS::Weapons;
    return wpn >= 0 && wpn < static_cast<int>(w.size()) ? &w[wpn] : nullptr;
}

int Quality(int cls) { return cls >= 2 ? 1 : (cls == 1 ? 0 : -1); }

int AttackStrength(const AttackKind& k, const UnitType& atk, const UnitType& tgt) {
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
int RangeAndView(int udx, int tgt, int wpn) {
    if (IsLauncher(wpn)) return 0;
    int blkPts = 0, dist = 0;
    MapFunctions::CheckLOS(udx, tgt, blkPts, dist);
    const WeaponsClass* w = WeaponOf(wpn);
    int r = dist <= (w ? w->Rng : 0) / 2 ? 1 : -1;
    if (blkPts > kBlindingBlkPts) r -= 1;
    return r;
}

int Exposure(int tgtStatus, int terrain) {
    int x = 0;
    if (tgtStatus == 3) x -= 2;
    if (terrain == Clear || terrain == Path) x -= 2;
    return x;
}

}  // namespace

int ActionManagerCS::AttackResults(int udx, int trgHex, const std::string& typ) {
    GameManagerCS::GameStats.Contact += 1;
    const AttackKind& kind = FindKind(typ);
    const bool shows = !kind.barrage;
    if (!OnMap(trgHex)) return 0;
    MapType& hex = GameManagerCS::Map[trgHex];
    const int tgt = hex.Unit;

    if (tgt < 0) {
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
    if (!IsUnit(tgt) || !IsUnit(udx)) return 0;

    Random& rng = Pf().Rng();
    const int rd = rng.Range(0, 10);
    const int ra = rng.Range(0, 10);

    const UnitType& t = GameManagerCS::Units[tgt];
    const UnitType& a = GameManagerCS::Units[udx];
    const int tgtWpn = t.Wpn, tgtStatus = t.Status;
    const std::string tgtName = t.Name;
    const bool covered = hex.IP == 1 || hex.IP == 2;
    const int atkWpn = a.Wpn;
    const int panicked = a.Status == 2 ? 1 : 0;

    const int atkStr = AttackStrength(kind, a, t);
    int atkMod = 0, defMod = 0, n = 0;
    if (kind.quality) atkMod += Quality(a.Class) - panicked;
    if (kind.aimed) atkMod += RangeAndView(udx, tgt, atkWpn);
    if (kind.exposure) defMod += Exposure(tgtStatus, hex.Type);
    if (kind.barrage) {
        // A mine going up with the barrage adds to the blast.
        const int secondary = hex.BoobyTrap >= 1 ? 1 : 0;
        if (secondary) DestroyMine(trgHex, "FS");
        atkMod += secondary;
        n = secondary + DestroyIPInHex(typ, trgHex);
    }
    if (covered && !kind.lobbed && !IsLauncher(atkWpn)) defMod += kCoverBonus;

    const int margin = (atkStr + ra + atkMod) - (rd + defMod);
    GameManagerCS& gm = Game();

    if (margin <= 0) {
        if (shows) UI().AddToReport("No effect...", true);
        gm.SetUnitDisplay(tgt);
        return n;
    }
    if (margin >= kElimMargin || tgtWpn == 0) {
        UI().AddToReport(tgtName + " Eliminated", true);
        UI().ActivateEffect(udx, trgHex, kBloodSpatter);
        ZapUnit(tgt, 0);
        if (GameManagerCS::Units[tgt].IsHQ) ReplaceLeader(tgt);
        gm.SetUnitDisplay(tgt);
        return n + 1;
    }

    UnitType& hit = GameManagerCS::Units[tgt];
    if (tgtStatus == 1 || tgtStatus == 2) {
        UI().AddToReport(tgtName + (tgtStatus == 1 ? " Panics..." : " Pinned!"), true);
        hit.IsKnown = true;
        hit.Status = tgtStatus + 1;
        gm.SetUnitDisplay(tgt);
        return n + 1;
    }
    // Already pinned to the ground: there is nothing further to suppress.
    if (shows) UI().AddToReport("No effect...", true);
    gm.SetUnitDisplay(tgt);
    return n;
}

}  // namespace tf
