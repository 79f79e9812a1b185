/*
 * Checks that the odds previewed for an attack match what the attack itself does. One Situation is
 * laid out twice: TermsOfAttack and OddsOf give the preview, then AttackResults runs once for each
 * possible sequence of scripted draws, and the target's status afterwards is turned into a
 * ShotResult and counted. The sequences cover the values 0 to 9 of each draw evenly, so the counts
 * are exact and need no tolerance. A second test fixes the attack and defence totals behind the
 * odds.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fire_ground.h"
#include "rules/shot_odds.h"

namespace tf {
namespace {

using fireground::CellAt;
using fireground::FireGround;

constexpr int kFirerRow = 4;
constexpr int kCol = 10;

// One attack on a unit straight down the column from the attacker.
struct Situation {
    const char* what;
    const char* typ = "RF";
    int wpn = kM16;
    int cls = 1;
    int atkStatus = kReady;
    // Must be 1 or 2, since the target's side is worked out as 3 - atkSide. A MINE has no
    // attacker, so there it only picks which side's unit stands on the mine.
    int atkSide = 1;
    int tgtStatus = kReady;
    int tgtWpn = kAK47;
    int dist = 2;
    int terrain = Jungle;
    int ip = -1;
    int mine = 0;         // BoobyTrap of the target's hex
    // Needs a dist of at least 2: at 1 the hex next to the attacker is the target's own, and
    // LayOut would overwrite its terrain with grass.
    bool grass = false;   // tall grass next to the attacker
    int laterDraws = 0;   // draws the blast makes after its two rolls (a wrecked position)
};

struct Laid {
    int attacker, target, hex;
};

Laid LayOut(FireGround& g, const Situation& s) {
    const int hex = CellAt(kFirerRow + s.dist, kCol);
    g.Hex(hex).Type = s.terrain;
    g.Hex(hex).IP = s.ip;
    g.Hex(hex).BoobyTrap = s.mine;
    if (s.grass) g.Hex(CellAt(kFirerRow + 1, kCol)).Type = Grasses;
    const int target = g.Place({.side = 3 - s.atkSide, .cell = hex, .wpn = s.tgtWpn, .status = s.tgtStatus});
    // A mine has no firer, so the unit standing on it is passed as the attacker too and the firing
    // row stays empty.
    if (std::string(s.typ) == "MINE") return {target, target, hex};
    const int firer = g.Place(
        {.side = s.atkSide, .cell = CellAt(kFirerRow, kCol), .wpn = s.wpn, .status = s.atkStatus, .cls = s.cls});
    return {firer, target, hex};
}

// Works from the change of status alone. A unit that lost its status entirely is eliminated;
// otherwise a changed status is named by where it started, 1 giving Panic and any other value Pin.
ShotResult Observed(int before, int after) {
    if (after == 0) return ShotResult::Eliminate;
    if (after == before) return ShotResult::NoEffect;
    return before == 1 ? ShotResult::Panic : ShotResult::Pin;
}

// Every value of every draw the resolution makes, in the order it makes them.
std::vector<std::vector<double>> EveryDrawSequence(int count) {
    // Begins with one empty sequence, not with none, or there would be nothing to extend. Each
    // pass makes ten copies of each sequence, so a count of 2 gives 100 and a count of 3 gives
    // 1000.
    std::vector<std::vector<double>> all{{}};
    for (int i = 0; i < count; ++i) {
        std::vector<std::vector<double>> longer;
        for (const auto& seq : all)
            for (int v = 0; v < 10; ++v) {
                longer.push_back(seq);
                longer.back().push_back(v);
            }
        all = longer;
    }
    return all;
}

TEST(ShotOdds, PreviewEqualsTheResolutionOverEveryDraw) {
    const Situation table[] = {
        {.what = "veteran M-16 at half range"},
        {.what = "elite M-16 beyond half range", .cls = 2, .dist = 3},
        {.what = "green panicked firer through grass", .cls = 0, .atkStatus = kPanicked, .grass = true},
        {.what = "M-60 at a panicked target", .wpn = kM60, .tgtStatus = kPanicked, .dist = 3},
        {.what = "shotgun at a pinned target in the clear", .wpn = kShotGun, .tgtStatus = kPinned, .dist = 1,
         .terrain = Clear},
        {.what = "rifle into a trench on a trail", .terrain = Path, .ip = 2},
        {.what = "M-79 into a trench far off", .wpn = kM79, .dist = 6, .ip = 2, .grass = true},
        {.what = "RPG at a side-1 unit", .wpn = kRPG, .atkSide = 2, .dist = 4},
        {.what = "a decoy", .tgtWpn = kUSGeneric, .dist = 4},
        {.what = "grenade into a trench", .typ = "GRN", .dist = 1, .ip = 1},
        {.what = "green grenade at a pinned target", .typ = "GRN", .cls = 0, .tgtStatus = kPinned, .dist = 1},
        {.what = "mine under a side-2 unit", .typ = "MINE", .tgtWpn = kAK47},
        {.what = "mine under a side-1 unit in a trench", .typ = "MINE", .atkSide = 2, .tgtWpn = kM16, .ip = 1},
        {.what = "artillery on a panicked target", .typ = "FS", .tgtStatus = kPanicked},
        {.what = "artillery into a trench", .typ = "FS", .ip = 2, .laterDraws = 1},
        {.what = "artillery on a hex with a mine", .typ = "FS", .mine = 2},
        {.what = "mortar on a side-1 unit", .typ = "FS", .atkSide = 2},
        {.what = "spill-over into a trench with a mine", .typ = "FS-A", .ip = 1, .mine = 1, .laterDraws = 1},
    };
    for (const Situation& s : table) {
        SCOPED_TRACE(s.what);
        ShotOdds preview;
        {
            FireGround g(Stream);
            const Laid u = LayOut(g, s);
            preview = OddsOf(TermsOfAttack(u.attacker, u.hex, s.typ));  // the scripted source is empty
        }
        std::array<int, 4> seen{};
        const auto sequences = EveryDrawSequence(2 + s.laterDraws);
        FireGround g(Stream);
        for (const auto& draws : sequences) {
            // The attack may have changed the target's status, so each sequence starts from a
            // fresh layout.
            g.Clear(Stream);
            const Laid u = LayOut(g, s);
            g.Script(draws);
            g.Actions().AttackResults(u.attacker, u.hex, s.typ);
            // A draw left over means laterDraws is too high for this row and the sequences vary a
            // value that was not read.
            ASSERT_EQ(g.rng->Remaining(), 0u);
            seen[static_cast<int>(Observed(s.tgtStatus, g.Unit(u.target).Status))] += 1;
        }
        // The preview counts outcomes among the 100 pairs of the two rolls. With one later draw
        // there are 1000 sequences and per is 10, so a preview entry of 30 must be seen 300 times.
        const int per = static_cast<int>(sequences.size()) / 100;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(preview.of[r] * per, seen[r]) << "result " << r;
    }
}

TEST(ShotOdds, TermsNameEachModifierOfTheShot) {
    struct Case {
        Situation s;
        int attack, defence;
    };
    // Totals are written as sums to keep the modifiers apart: -2 - 2 + 2 is a defence of -2. An ip
    // of 2 gives 2 to the defence against the barrage, but nothing against the M-79 or the
    // grenade.
    const Case cases[] = {
        {{.what = "plain rifle shot"}, 2 + 1, 0},
        {{.what = "elite, far, through grass", .cls = 2, .dist = 3, .grass = true}, 2 + 1 - 1 - 1, 0},
        {{.what = "pinned in the clear in a trench", .tgtStatus = kPinned, .terrain = Clear, .ip = 1}, 3, -2 - 2 + 2},
        {{.what = "launcher ignores the trench", .wpn = kM79, .dist = 5, .ip = 2}, 4, 0},
        {{.what = "grenade ignores the trench", .typ = "GRN", .dist = 1, .ip = 2}, 4, 0},
        {{.what = "barrage with a secondary", .typ = "FS", .ip = 2, .mine = 2}, 5 + 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.what);
        FireGround g(Stream);
        const Laid u = LayOut(g, c.s);
        const ShotTerms t = TermsOfAttack(u.attacker, u.hex, c.s.typ);
        EXPECT_EQ(t.Attack(), c.attack);
        EXPECT_EQ(t.Defence(), c.defence);
    }
}

}  // namespace
}  // namespace tf
