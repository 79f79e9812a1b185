/*
 * Works out whom a command would strike and with what chances, without carrying it out. Each
 * preview first checks that the unit may use the command, finds the target, takes the terms from
 * TermsOfAttack, removes what the player cannot see and only then has OddsOf turn them into
 * percentages. Grenades and fire support share Blast, while Attack picks its own target. A preview
 * with an empty command means there is nothing to show, and PreviewText returns an empty string
 * for it.
 */
#include "interface/attack_preview.h"

#include <initializer_list>
#include <utility>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"

namespace tf {

namespace {

// Where fire support's rounds fall, out of ten scatter rolls: on the target, or one hex off so
// that the target takes the spill-over of the side-1 artillery.
constexpr int kOnTarget = 5;
// The three rolls left over fall farther off and count as no effect on the target.
constexpr int kBeside = 2;

bool Contains(const std::vector<int>& v, int x) {
    for (int i : v)
        if (i == x) return true;
    return false;
}

// Gives -1 alike for a hex off the map, an empty hex and an enemy not sighted, so callers cannot
// tell a hidden unit from none.
int SeenUnitIn(int hex) {
    if (!HexAt(hex)) return -1;
    const int u = GameManagerCS::Map[hex].Unit;
    if (!UnitAt(u)) return -1;
    const UnitType& t = GameManagerCS::Units[u];
    return t.Side == 1 || t.Sighted ? u : -1;
}

std::array<int, 4> Percent(const ShotOdds& o) { return o.of; }

// Takes out of the terms what the player cannot see, and says so.
void KeepToWhatIsKnown(AttackPreview& p) {
    // Indexes both records unchecked: callers must have a target and hex that SeenUnitIn has
    // accepted.
    const UnitType& t = GameManagerCS::Units[p.target];
    const MapType& hex = GameManagerCS::Map[p.hex];
    if (t.Side != 1 && !t.IsKnown) {
        p.unknown = true;
        // Left set, the flag would give the decoy away, since PreviewText drops the Panic and Pin
        // chances for one.
        p.terms.decoy = false;
        p.note = "Unidentified: if it is a decoy, any hit removes it.";
    }
    bool visible = false;
    std::string txt;
    if (p.terms.cover > 0 && !(MapFunctions::GetHexIPInfo(p.hex, visible, txt) && visible)) {
        p.terms.cover = 0;
        p.note += (p.note.empty() ? "" : " ") + std::string("A position there unseen would add 2 to its defence.");
    }
    // Modifiers lists this term as "mine", so keeping it would tell the player of the trap.
    if (hex.BoobyTrap == 2) p.terms.secondary = 0;
}

AttackPreview Blast(int udx, int hex, const char* typ, const char* command) {
    AttackPreview p;
    p.command = command;
    p.hex = hex;
    p.target = SeenUnitIn(hex);
    if (p.target < 0) {
        p.note = "No unit seen there.";
        return p;
    }
    p.terms = TermsOfAttack(udx, hex, typ);
    // Must come before OddsOf, or the percentages would still count the hidden terms.
    KeepToWhatIsKnown(p);
    p.percent = Percent(OddsOf(p.terms));
    return p;
}

// Tests only that the index is valid and the unit is of side 1 and in play; it does not compare it
// with HotUnit.
bool Selected(int udx) {
    return UnitAt(udx) && GameManagerCS::Units[udx].Side == 1 && GameManagerCS::Units[udx].Status > 0;
}

}  // namespace

int PreviewAttackTarget(int udx, int& tied) {
    tied = 0;
    if (!UnitAt(udx)) return -1;
    const std::vector<int>& canAtk = GameManagerCS::Units[udx].canAtk;
    const int act = GameManagerCS::GameStats.ActHex;
    if (HexAt(act) && Contains(canAtk, GameManagerCS::Map[act].Unit)) return GameManagerCS::Map[act].Unit;
    int best = -1, bestDst = 0;
    for (int c : canAtk) {
        if (!UnitAt(c)) continue;
        const int d = MapFunctions::UnitDist(udx, c);
        if (best < 0 || d < bestDst) {
            // A nearer unit starts the count of ties afresh, and among equals the first in canAtk
            // stays. Distances 3, 2, 2, 4 give the second unit with tied 1.
            best = c;
            bestDst = d;
            tied = 0;
        } else if (d == bestDst) {
            ++tied;
        }
    }
    return best;
}

AttackPreview PreviewAttack(int udx) {
    AttackPreview p;
    if (!Selected(udx) || GameManagerCS::Units[udx].canAtk.empty()) return p;
    p.command = "Attack";
    p.target = PreviewAttackTarget(udx, p.tied);
    if (!UnitAt(p.target)) return {};
    p.hex = GameManagerCS::Units[p.target].Cell;
    if (SeenUnitIn(p.hex) != p.target) {
        // Clearing the target makes PreviewText print the note in place of odds.
        p.target = -1;
        p.note = "The target is out of sight: the odds cannot be known.";
        return p;
    }
    p.terms = TermsOfAttack(udx, p.hex, "RF");
    KeepToWhatIsKnown(p);
    p.percent = Percent(OddsOf(p.terms));
    if (p.tied > 0)
        p.note += (p.note.empty() ? "" : " ") + std::string("Others stand as near: mark one to be sure of the target.");
    return p;
}

AttackPreview PreviewGrenade(int udx) {
    if (!Selected(udx) || !GameManagerCS::Units[udx].canGrenade) return {};
    return Blast(udx, GameManagerCS::GameStats.ActHex, "GRN", "Grenade");
}

AttackPreview PreviewFireSupport(int udx) {
    if (!Selected(udx) || !GameManagerCS::Units[udx].canCallFS) return {};
    const int hex = GameManagerCS::GameStats.ActHex;
    AttackPreview p = Blast(udx, hex, "FS", "Fire Support");
    if (p.target < 0) return p;
    // Half the barrages land on the hex; a fifth land beside it and strike it with the spill-over.
    const std::array<int, 4> onIt = p.percent;
    std::array<int, 4> beside{};
    if (GameManagerCS::Units[udx].Side == 1) {
        ShotTerms spill = TermsOfAttack(udx, hex, "FS-A");
        // TermsOfAttack works from the full battle state, so the three terms already cut down to
        // the player's knowledge are copied over the fresh ones.
        spill.decoy = p.terms.decoy;
        spill.cover = p.terms.cover;
        spill.secondary = p.terms.secondary;
        beside = OddsOf(spill).of;
    }
    int struck = 0;
    for (int r = 1; r < 4; ++r) {
        // Weighs the two cases in tenths, and the 5 rounds to the nearest percent: 33 on the hex
        // and 10 beside it give (165 + 20 + 5) / 10 = 19.
        p.percent[r] = (kOnTarget * onIt[r] + kBeside * beside[r] + 5) / 10;
        struck += p.percent[r];
    }
    // No effect takes the remainder, so the four results add up to 100 whatever the rounding did.
    p.percent[0] = 100 - struck;
    p.note += (p.note.empty() ? "" : " ") +
              std::string("Lands on the hex 50%, beside it 20%, farther off 30%; a hidden mine there would add to the blast.");
    return p;
}

namespace {

// "Attack 2: quality +1, range -1. Defence: cover +2", leaving out every term that is 0.
std::string Modifiers(const ShotTerms& m) {
    auto list = [](std::initializer_list<std::pair<const char*, int>> terms) {
        std::string out;
        // std::to_string writes a minus but no plus, so the plus is added here.
        for (const auto& [name, v] : terms)
            if (v != 0) out += (out.empty() ? "" : ", ") + std::string(name) + (v > 0 ? " +" : " ") + std::to_string(v);
        return out;
    };
    std::string s = "Attack " + std::to_string(m.strength);
    const std::string atk = list({{"quality", m.quality}, {"panicked", m.nerve}, {"range", m.range},
                                  {"view", m.view}, {"mine", m.secondary}});
    if (!atk.empty()) s += ": " + atk;
    const std::string def = list({{"pinned", m.pinned}, {"open ground", m.open}, {"cover", m.cover}});
    if (!def.empty()) s += ". Defence: " + def;
    return s;
}

}  // namespace

std::string PreviewText(const AttackPreview& p) {
    if (p.command.empty()) return "";
    std::string s = p.command + " at " + MapFunctions::GetHexRowColStr(p.hex);
    if (p.target < 0) return s + "\n" + p.note;
    const UnitType& t = GameManagerCS::Units[p.target];
    s += ": " + (p.unknown ? std::string("unknown unit") : t.Name) + "\n";
    s += "Eliminate " + std::to_string(p.percent[3]) + "%";
    // Panic is offered only against target status 1 and Pin only against status 2; with any other
    // status just Eliminate and No effect are shown.
    if (p.terms.tgtStatus == 1 && !p.terms.decoy) s += "  Panic " + std::to_string(p.percent[1]) + "%";
    if (p.terms.tgtStatus == 2 && !p.terms.decoy) s += "  Pin " + std::to_string(p.percent[2]) + "%";
    s += "  No effect " + std::to_string(p.percent[0]) + "%\n";
    s += Modifiers(p.terms);
    if (p.terms.launcher) s += " (launcher: no range, view or cover)";
    if (!p.note.empty()) s += "\n" + p.note;
    return s;
}

}  // namespace tf
