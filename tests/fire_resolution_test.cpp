/*
 * Pins down how one attack is resolved, from the dice to the target's status, the reports, the
 * score and the state of the hex. A test builds a FireGround, places units, scripts the draws in
 * the order the attack takes them, calls AttackResults or one of the smaller actions, and compares
 * what changed. RollsFor turns a wanted margin into two rolls, so most tests speak of margins
 * instead of dice. The script has to be loaded before the call, and where a test asks that nothing
 * remains, an attack that drew too little is caught. Score and contact are static game state that
 * each new FireGround resets.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fire_ground.h"
#include "support/recording_view.h"

namespace tf {
namespace {

using fireground::CellAt;
using fireground::FireGround;
using test::RecordingView;
using test::Shown;

using Lines = std::vector<std::string>;

// The firer's place. Targets stand further down the same column, so the distance in hexes is the
// difference in rows.
constexpr int kFirerRow = 4;
constexpr int kCol = 10;
const int kFirerCell = CellAt(kFirerRow, kCol);

// The defence and attack rolls that give the wanted margin for a shot of the given total
// (attack strength and modifiers less the defence modifier).
std::vector<double> RollsFor(int total, int margin) {
    // The margin is the total plus the attack roll less the defence roll, and one of the two rolls
    // is kept at 0. Total 3 with margin 5 gives rd 0 and ra 2; total 7 with margin 4 gives rd 3
    // and ra 0.
    const int ra = total <= margin ? margin - total : 0;
    const int rd = total <= margin ? 0 : total - margin;
    // A roll runs from 0 to 9, so a margin more than 9 away from the total cannot be had. This
    // records a failure but does not stop; the rolls are returned all the same.
    EXPECT_TRUE(ra <= 9 && rd <= 9) << "no rolls give margin " << margin << " at total " << total;
    // Defence goes first because the attack draws it first. Swapped, a wanted hit would turn into
    // a miss.
    return {double(rd), double(ra)};
}

// One attack of any kind on a target straight down the column from the firer.
struct Shot {
    const char* what;
    // Kind of attack, passed on as it is. A text the attack does not know still rolls, but brings
    // no strength of its own.
    const char* typ = "RF";
    int wpn = kM16;  // the firer's weapon; for a mine, the weapon of the unit that set it off
    // Adds its own value to direct fire: 0, 1 and 2 give the M-16 totals of 2, 3 and 4.
    int cls = 1;
    int atkStatus = kReady;
    int atkSide = 1;
    int tgtSide = 2;
    int tgtStatus = kReady;
    int dist = 2;
    int terrain = Jungle;  // of the target's hex
    // -1 is a hex without a position. 1 and 2 are the trenches of the two sides, and either one
    // takes 2 off direct fire whoever lies in it.
    int ip = -1;
    bool grass = false;  // tall grass on the hex next to the firer
    int total = 0;       // expected attack strength plus modifiers less the defence modifier
    std::vector<double> after = {};  // draws the kind makes after the two rolls
};

// Unit indices as Place returns them. For a mine both are the same unit.
struct Laid {
    int firer, target;
};

// Prepares the hexes first, then places the target and, unless the kind is a mine, the firer. A
// mine has no firer, so the unit that set it off is handed over as its own attacker.
Laid LayOut(FireGround& g, const Shot& s) {
    const int tgtCell = CellAt(kFirerRow + s.dist, kCol);
    g.Hex(tgtCell).Type = s.terrain;
    g.Hex(tgtCell).IP = s.ip;
    // This is the hex next to the firer, so a row with grass needs a distance of at least 2. At
    // distance 1 it would overwrite the terrain of the target's hex.
    if (s.grass) g.Hex(CellAt(kFirerRow + 1, kCol)).Type = Grasses;
    const bool mine = std::string(s.typ) == "MINE";
    // For a mine the victim carries the row's weapon, because that weapon changes the result: in a
    // trench an M-16 man gives a total of 1 and an M-79 team 3.
    const int tgtWpn = mine ? s.wpn : (s.tgtSide == 1 ? kM16 : kAK47);
    const int target = g.Place({.side = s.tgtSide, .cell = tgtCell, .wpn = tgtWpn, .status = s.tgtStatus});
    if (mine) return {target, target};
    return {g.Place({.side = s.atkSide, .cell = kFirerCell, .wpn = s.wpn, .status = s.atkStatus, .cls = s.cls}),
            target};
}

// Each row is fired twice: a margin of 5 must eliminate, a margin of 4 must not.
TEST(AttackResults, EveryKindAddsItsStrengthAndModifiers) {
    // A row states only what differs from a veteran M-16 firing two hexes into jungle, total 3.
    // Modifiers add up: a pinned target and clear ground are worth 2 each, so together they give
    // 7, while grass costs 1 and long range 2, which leaves 0. The named fields of a row must
    // follow the order of Shot's members.
    const Shot shots[] = {
        {.what = "veteran M-16 at half range into jungle", .total = 3},
        {.what = "elite firer", .cls = 2, .total = 4},
        {.what = "green firer", .cls = 0, .total = 2},
        {.what = "M-16 beyond half its range", .dist = 3, .total = 1},
        {.what = "M-60 at half its range", .wpn = kM60, .dist = 3, .total = 5},
        {.what = "M-60 beyond half its range", .wpn = kM60, .dist = 4, .total = 3},
        {.what = "shotgun at one hex", .wpn = kShotGun, .dist = 1, .total = 6},
        {.what = "shotgun at two hexes", .wpn = kShotGun, .dist = 2, .total = 4},
        {.what = "thick grass in the way", .grass = true, .total = 2},
        {.what = "thick grass and long range", .dist = 3, .grass = true, .total = 0},
        {.what = "panicked firer", .atkStatus = kPanicked, .total = 2},
        {.what = "pinned target", .tgtStatus = kPinned, .total = 5},
        {.what = "target in the clear", .terrain = Clear, .total = 5},
        {.what = "target on a trail", .terrain = Path, .total = 5},
        {.what = "target in a stream", .terrain = Stream, .total = 3},
        {.what = "pinned target in the clear", .tgtStatus = kPinned, .terrain = Clear, .total = 7},
        {.what = "target in its own trench", .ip = 2, .total = 1},
        {.what = "target in the other side's trench", .ip = 1, .total = 1},
        {.what = "a barricade gives no cover", .ip = 3, .total = 3},
        {.what = "rubble gives no cover", .ip = 5, .total = 3},
        {.what = "M-79 ignores range, view and trench", .wpn = kM79, .dist = 6, .ip = 2, .grass = true, .total = 4},
        {.what = "RPG ignores range, view and trench",
         .wpn = kRPG, .atkSide = 2, .tgtSide = 1, .dist = 5, .ip = 1, .grass = true, .total = 3},
        {.what = "grenade into a trench", .typ = "GRN", .ip = 2, .total = 4},
        {.what = "grenade ignores range and view", .typ = "GRN", .dist = 6, .grass = true, .total = 4},
        {.what = "grenade by an elite panicked thrower", .typ = "GRN", .cls = 2, .atkStatus = kPanicked, .total = 4},
        {.what = "grenade by a green thrower into the clear", .typ = "GRN", .cls = 0, .terrain = Clear, .total = 5},
        {.what = "grenade at a pinned target", .typ = "GRN", .tgtStatus = kPinned, .total = 6},
        {.what = "mine under a side-1 unit", .typ = "MINE", .tgtSide = 1, .total = 3},
        {.what = "mine under a side-2 unit", .typ = "MINE", .wpn = kAK47, .total = 4},
        {.what = "mine: no exposure", .typ = "MINE", .wpn = kAK47, .tgtStatus = kPinned, .terrain = Clear, .total = 4},
        {.what = "mine under a side-1 unit in a trench", .typ = "MINE", .tgtSide = 1, .ip = 1, .total = 1},
        {.what = "mine under an M-79 team in a trench", .typ = "MINE", .wpn = kM79, .tgtSide = 1, .ip = 1, .total = 3},
        {.what = "side-1 artillery", .typ = "FS", .total = 5},
        {.what = "side-2 mortar", .typ = "FS", .wpn = kAK47, .atkSide = 2, .tgtSide = 1, .total = 4},
        {.what = "artillery spill-over", .typ = "FS-A", .total = 4},
        {.what = "artillery: no exposure", .typ = "FS", .tgtStatus = kPinned, .terrain = Clear, .total = 5},
        {.what = "artillery into a trench", .typ = "FS", .ip = 2, .total = 3, .after = {0}},
        {.what = "artillery called by an M-79 team", .typ = "FS", .wpn = kM79, .ip = 2, .total = 5, .after = {0}},
        {.what = "spill-over into a trench", .typ = "FS-A", .ip = 1, .total = 2, .after = {0}},
        {.what = "an unknown kind", .typ = "XX", .total = 0},
        {.what = "an unknown kind into a trench", .typ = "XX", .ip = 2, .total = -2},
    };
    // The two margins lie on either side of the kill limit, so a strength that is off by one fails
    // one of the shots. One too low turns the 5 into a 4 and the man lives; one too high turns the
    // 4 into a 5 and he dies.
    for (const Shot& s : shots) {
        for (int margin : {5, 4}) {
            SCOPED_TRACE(::testing::Message() << s.what << ", margin " << margin);
            FireGround g(Stream);  // thin cover between the two, so only the rows' own blocking counts
            const Laid u = LayOut(g, s);
            std::vector<double> draws = RollsFor(s.total, margin);
            // A shell into a trench draws once more for the trench itself, after the two combat
            // rolls. The 0 in those rows leaves the trench standing.
            draws.insert(draws.end(), s.after.begin(), s.after.end());
            g.Script(draws);
            g.Actions().AttackResults(u.firer, g.Unit(u.target).Cell, s.typ);
            EXPECT_EQ(g.Unit(u.target).Status == 0, margin == 5);
            EXPECT_EQ(g.rng->Remaining(), 0u);
        }
    }
}

// A margin up to 0 does nothing, 1 to 4 worsens the status by one step, and 5 or more sets it to
// 0. Status 3 has no further step, so a margin of 4 on it is reported as no effect.
TEST(AttackResults, MarginSetsTheOutcomeByTheTargetsStatus) {
    struct Band {
        int margin, status;
        int statusAfter, effects;
        const char* report;
        bool known;
    };
    const Band bands[] = {
        {-3, 1, 1, 0, "No effect...", false}, {0, 1, 1, 0, "No effect...", false},
        {1, 1, 2, 1, "VC-1 Panics...", true}, {4, 1, 2, 1, "VC-1 Panics...", true},
        {1, 2, 3, 1, "VC-1 Pinned!", true},   {4, 2, 3, 1, "VC-1 Pinned!", true},
        {1, 3, 3, 0, "No effect...", false},  {4, 3, 3, 0, "No effect...", false},
        {5, 1, 0, 1, "VC-1 Eliminated", false}, {9, 3, 0, 1, "VC-1 Eliminated", false},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(::testing::Message() << "margin " << b.margin << " on status " << b.status);
        FireGround g;
        const int firer = g.Place({.side = 1, .cell = kFirerCell});
        const int cell = CellAt(kFirerRow + 2, kCol);
        const int target = g.Place({.side = 2, .cell = cell, .wpn = kAK47, .status = b.status});
        // A target of status 3 adds 2 to the attack, so its total in jungle is 5 instead of 3.
        // Margin 9 then takes an attack roll of 4, and margin -3 at total 3 a defence roll of 6.
        g.Script(RollsFor(b.status == 3 ? 5 : 3, b.margin));
        EXPECT_EQ(g.Actions().AttackResults(firer, cell, "RF"), b.effects);
        EXPECT_EQ(g.Unit(target).Status, b.statusAfter);
        EXPECT_EQ(g.NewReports(), Lines{b.report});
        // Only survivors are checked for being known, so that column says nothing in the rows that
        // end at status 0.
        if (b.statusAfter != 0) {
            EXPECT_EQ(g.Unit(target).IsKnown, b.known);
        }
        // One call counts one contact, whether it hits or not.
        EXPECT_EQ(g.Stats().Contact, 1);
    }
}

// A shell that achieves nothing returns 0 and writes no line, since a barrage can strike several
// hexes and speaks for all of them once. Margins 2 and 4 on status 3 belong here too, because that
// man cannot get any worse short of dying.
TEST(AttackResults, BarrageMissesAreLeftToTheCaller) {
    struct Miss {
        const char* typ;
        int status, margin;
    };
    for (const Miss& m : {Miss{"FS", 1, 0}, Miss{"FS", 3, 2}, Miss{"FS-A", 1, -4}, Miss{"FS-A", 3, 4}}) {
        SCOPED_TRACE(::testing::Message() << m.typ << " margin " << m.margin << " on status " << m.status);
        FireGround g;
        const int caller = g.Place({.side = 1, .cell = kFirerCell});
        const int cell = CellAt(kFirerRow + 3, kCol);
        const int target = g.Place({.side = 2, .cell = cell, .wpn = kAK47, .status = m.status});
        // Shells gain nothing from a pinned target, so the totals are 5 for the main impact and 4
        // for the spill-over at either status. Margin -4 at total 4 becomes a defence roll of 8.
        g.Script(RollsFor(std::string(m.typ) == "FS" ? 5 : 4, m.margin));
        EXPECT_EQ(g.Actions().AttackResults(caller, cell, m.typ), 0);
        EXPECT_EQ(g.Unit(target).Status, m.status);
        EXPECT_TRUE(g.NewReports().empty());
    }
}

TEST(AttackResults, OnlyTheSideOneGenericIsADecoyThatDiesFromAnyHit) {
    struct Row {
        int wpn, margin, statusAfter;
    };
    // Margin 1 removes weapon 0 at once, while the same margin takes weapon 1 only to status 2.
    // Margin 0 is no hit, and the decoy stays.
    for (const Row& r : {Row{0, 1, 0}, Row{0, 0, 1}, Row{1, 1, 2}}) {
        SCOPED_TRACE(::testing::Message() << "weapon " << r.wpn << " margin " << r.margin);
        FireGround g;
        const int firer = g.Place({.side = 2, .cell = kFirerCell, .wpn = kAK47});
        const int cell = CellAt(kFirerRow + 2, kCol);
        const int target = g.Place({.side = 1, .cell = cell, .wpn = r.wpn});
        g.Script(RollsFor(3, r.margin));
        g.Actions().AttackResults(firer, cell, "RF");
        EXPECT_EQ(g.Unit(target).Status, r.statusAfter);
    }
}

TEST(AttackResults, EliminationScoresForTheOtherSideAndTakesTheUnitOff) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "target of side " << side);
        FireGround g;
        // 3 - side is the other side, 1 for 2 and 2 for 1. The same sum picks the scoring side in
        // the checks below.
        const int firer = g.Place({.side = 3 - side, .cell = kFirerCell, .wpn = side == 1 ? kAK47 : kM16});
        const int cell = CellAt(kFirerRow + 2, kCol);
        const int target = g.Place({.side = side, .cell = cell, .wpn = side == 1 ? kM16 : kAK47});
        // This reference tests false once its object is destroyed, which is how the check below
        // sees that the figure went with the unit.
        SceneRef figure = g.host.GetScene().Create("Figure");
        g.Unit(target).UntObj = figure;
        g.Script(RollsFor(3, 5));
        EXPECT_EQ(g.Actions().AttackResults(firer, cell, "RF"), 1);
        EXPECT_EQ(g.Unit(target).Status, 0);
        // Unit and hex point at each other, so both ends of the link must be cleared. A hex that
        // kept the index would still look occupied.
        EXPECT_EQ(g.Unit(target).Cell, -1);
        EXPECT_EQ(g.Hex(cell).Unit, -1);
        EXPECT_EQ(g.Stats().VictoryPts[3 - side], 10);
        EXPECT_EQ(g.Stats().VictoryPts[side], 0);
        EXPECT_FALSE(figure);
        SceneObject* blood = g.host.Find("Blood Spatter");
        ASSERT_NE(blood, nullptr);
        // The blood hangs on the map's object box and not on the figure, so it is still there
        // after the figure is gone.
        EXPECT_EQ(blood->Parent(), g.host.UI().MapObjBox.get());
    }
}

// Command passes to the side's remaining man, who also recovers from panic to status 1. The kill
// uses rolls 0 and 3 for a margin of 6, and the succession draws once more.
TEST(AttackResults, AFallenLeaderIsReplaced) {
    FireGround g;
    const int firer = g.Place({.side = 2, .cell = kFirerCell, .wpn = kAK47});
    const int cell = CellAt(kFirerRow + 2, kCol);
    const int leader = g.Place({.side = 1, .cell = cell});
    g.Unit(leader).IsHQ = true;
    const int mate = g.Place({.side = 1, .cell = CellAt(kFirerRow + 2, kCol + 4), .status = kPanicked});
    std::vector<double> draws = RollsFor(3, 6);
    draws.push_back(5);  // the radio is recovered
    g.Script(draws);
    g.Actions().AttackResults(firer, cell, "RF");
    EXPECT_TRUE(g.Unit(mate).IsHQ);
    EXPECT_EQ(g.Unit(mate).Status, 1);
    const Lines reports = g.NewReports();
    // Stops the test before the two lines below could read past the end. Further reports are
    // allowed and not compared.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], "US-1 Eliminated");
    EXPECT_EQ(reports[1], "US-2 has assumed Command...");
    EXPECT_EQ(g.rng->Remaining(), 0u);
}

// Direct fire and the MINE kind need a man to hit, while grenades and shells work on the hex
// itself. A mine goes up without a draw, a position costs one, and the effects are added, so a
// shell on a mine and a barricade returns 2. If nothing happens the grenade says so and the shell
// stays silent.
TEST(AttackResults, EmptyHexTakesOnlyBlasts) {
    struct Row {
        const char* typ;
        int mine, ip;
        std::vector<double> draws;
        int effects;
        Lines reports;
        int mineAfter, ipAfter;
    };
    const Row rows[] = {
        {"RF", 0, -1, {}, 0, {}, 0, -1},
        {"MINE", 0, -1, {}, 0, {}, 0, -1},
        {"RF", 1, 2, {}, 0, {}, 1, 2},
        {"GRN", 0, -1, {}, 0, {"No Effect..."}, 0, -1},
        {"FS", 0, -1, {}, 0, {}, 0, -1},
        {"FS-A", 0, -1, {}, 0, {}, 0, -1},
        {"GRN", 1, -1, {}, 1, {"Secondary Explosion... Mine Destroyed"}, 0, -1},
        {"FS-A", 2, -1, {}, 1, {"Secondary Explosion... Mine Destroyed"}, 0, -1},
        {"GRN", 0, 2, {4}, 1, {" Entrenchment Destroyed!"}, 0, 5},
        {"GRN", 0, 2, {3}, 0, {"No Effect..."}, 0, 2},
        {"FS", 0, 1, {2}, 0, {}, 0, 1},
        {"FS", 2, 4, {3}, 2, {"Secondary Explosion... Mine Destroyed", " Barricade Destroyed!"}, 0, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.typ << " mine " << r.mine << " ip " << r.ip);
        FireGround g;
        const int caller = g.Place({.side = 1, .cell = kFirerCell});
        const int cell = CellAt(9, 20);
        g.Hex(cell).BoobyTrap = r.mine;
        g.Hex(cell).IP = r.ip;
        g.Script(r.draws);
        EXPECT_EQ(g.Actions().AttackResults(caller, cell, r.typ), r.effects);
        EXPECT_EQ(g.NewReports(), r.reports);
        EXPECT_EQ(g.Hex(cell).BoobyTrap, r.mineAfter);
        EXPECT_EQ(g.Hex(cell).IP, r.ipAfter);
        EXPECT_EQ(g.Stats().Contact, 1);
        EXPECT_EQ(g.rng->Remaining(), 0u);
    }
}

// Rejected calls still count as contact, hence 4. Hex 576 is the first index past the map of 18
// rows by 32 columns, and 99 lies beyond the two units placed here.
TEST(AttackResults, BadHexOrAttackerCountsContactAndDoesNothingElse) {
    FireGround g;
    const int firer = g.Place({.side = 1, .cell = kFirerCell});
    const int cell = CellAt(kFirerRow + 2, kCol);
    const int target = g.Place({.side = 2, .cell = cell, .wpn = kAK47});
    EXPECT_EQ(g.Actions().AttackResults(firer, -1, "RF"), 0);
    EXPECT_EQ(g.Actions().AttackResults(firer, 576, "GRN"), 0);
    EXPECT_EQ(g.Actions().AttackResults(-1, cell, "RF"), 0);
    EXPECT_EQ(g.Actions().AttackResults(99, cell, "FS"), 0);
    EXPECT_EQ(g.Stats().Contact, 4);
    EXPECT_EQ(g.Unit(target).Status, 1);
    EXPECT_TRUE(g.NewReports().empty());
}

// A barrage that sets off a mine under its target gains one on the attack and one effect.
TEST(AttackResults, BarrageSecondaryBlastCountsOnceAndAddsToTheAttack) {
    struct Row {
        int rd, ra;
        int statusAfter, effects;
        Lines reports;
    };
    // The main impact is worth 5 in jungle and the mine makes it 6. A defence roll of 1 leaves 5
    // and kills, where 5 alone would have left 4; a roll of 2 leaves 4, a panic; a roll of 6
    // leaves 0, and the mine is then the only effect.
    const Row rows[] = {
        {1, 0, 0, 2, {"Secondary Explosion... Mine Destroyed", "VC-1 Eliminated"}},
        {2, 0, 2, 2, {"Secondary Explosion... Mine Destroyed", "VC-1 Panics..."}},
        {6, 0, 1, 1, {"Secondary Explosion... Mine Destroyed"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "rolls " << r.rd << " " << r.ra);
        FireGround g;
        const int caller = g.Place({.side = 1, .cell = kFirerCell});
        const int cell = CellAt(kFirerRow + 3, kCol);
        const int target = g.Place({.side = 2, .cell = cell, .wpn = kAK47});
        // Lays the marker along with the mine. Setting BoobyTrap by hand would give no marker to
        // watch disappear.
        g.Actions().PlaceMineInHex("VCMINE", cell);
        SceneRef marker = g.Hex(cell).HexMine;
        ASSERT_TRUE(marker);
        g.Script({double(r.rd), double(r.ra)});
        EXPECT_EQ(g.Actions().AttackResults(caller, cell, "FS"), r.effects);
        EXPECT_EQ(g.Unit(target).Status, r.statusAfter);
        EXPECT_EQ(g.NewReports(), r.reports);
        EXPECT_EQ(g.Hex(cell).BoobyTrap, 0);
        EXPECT_FALSE(marker);
    }
}

// A grenade blows up a mine in an empty hex but not one under a man. The miss is also spelled
// differently: "No effect..." over a man, "No Effect..." over an empty hex.
TEST(AttackResults, GrenadeLeavesAMineUnderItsTarget) {
    FireGround g;
    const int thrower = g.Place({.side = 1, .cell = kFirerCell});
    const int cell = CellAt(kFirerRow + 1, kCol);
    g.Place({.side = 2, .cell = cell, .wpn = kAK47});
    g.Hex(cell).BoobyTrap = 2;
    g.Script(RollsFor(4, 0));
    EXPECT_EQ(g.Actions().AttackResults(thrower, cell, "GRN"), 0);
    EXPECT_EQ(g.Hex(cell).BoobyTrap, 2);
    EXPECT_EQ(g.NewReports(), Lines{"No effect..."});
}

// The position's draw follows the two rolls, and a trench wrecked by this blast still shelters
// the man in it from this blast.
TEST(AttackResults, WreckedTrenchStillCoversTheSameBarrage) {
    FireGround g;
    const int caller = g.Place({.side = 1, .cell = kFirerCell});
    const int cell = CellAt(kFirerRow + 3, kCol);
    const int target = g.Place({.side = 2, .cell = cell, .wpn = kAK47});
    g.Hex(cell).IP = 2;
    // Defence 2, attack 3, trench 3. Against a man in a trench the shell is worth 3, so the margin
    // is 3 + 3 - 2 = 4 and he panics. Without the cover it would be 5 + 3 - 2 = 6 and he would
    // die.
    g.Script({2, 3, 3});
    EXPECT_EQ(g.Actions().AttackResults(caller, cell, "FS"), 2);
    EXPECT_EQ(g.Hex(cell).IP, 5);
    EXPECT_EQ(g.Unit(target).Status, 2);
    EXPECT_EQ(g.NewReports(), (Lines{" Entrenchment Destroyed!", "VC-1 Panics..."}));
}

TEST(DestroyIPInHex, MainImpactWrecksMoreOftenThanOtherBlasts) {
    struct Row {
        const char* typ;
        int ip;
        std::vector<double> draws;
        int result, ipAfter;
        Lines reports;
        const char* marker;  // the position marker the hex is left with
    };
    // The main impact wrecks from a roll of 3, the spill-over from 4. Trenches 1 and 2 turn into
    // 5, barricades 3 and 4 into 6. A hex already at 5 or 6 still uses up a draw, while 0 and -1
    // take none, and scripts have to allow for that.
    const Row rows[] = {
        {"FS", 2, {2}, 0, 2, {}, nullptr},
        {"FS", 2, {3}, 1, 5, {" Entrenchment Destroyed!"}, " Rubble"},
        {"FS-A", 1, {3}, 0, 1, {}, nullptr},
        {"FS-A", 1, {4}, 1, 5, {" Entrenchment Destroyed!"}, " Rubble"},
        {"GRN", 2, {3}, 0, 2, {}, nullptr},
        {"GRN", 2, {9}, 1, 5, {" Entrenchment Destroyed!"}, " Rubble"},
        {"FS", 3, {3}, 1, 6, {" Barricade Destroyed!"}, " Rubble"},
        {"FS-A", 4, {4}, 1, 6, {" Barricade Destroyed!"}, " Rubble"},
        {"FS", 5, {9}, 0, 5, {}, nullptr},
        {"FS", 6, {9}, 0, 6, {}, nullptr},
        {"FS", 0, {}, 0, 0, {}, nullptr},
        {"FS", -1, {}, 0, -1, {}, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.typ << " ip " << r.ip);
        FireGround g;
        const int cell = CellAt(8, 8);
        g.Hex(cell).IP = r.ip;
        g.Script(r.draws);
        EXPECT_EQ(g.Actions().DestroyIPInHex(r.typ, cell), r.result);
        EXPECT_EQ(g.Hex(cell).IP, r.ipAfter);
        EXPECT_EQ(g.NewReports(), r.reports);
        EXPECT_EQ(g.rng->Remaining(), 0u);
        // A null marker means the row makes no claim, not that the hex must be without one.
        if (r.marker) {
            ASSERT_TRUE(g.Hex(cell).HexIP);
            EXPECT_EQ(g.Hex(cell).HexIP->name, "Hex " + std::to_string(cell) + r.marker);
        }
    }
}

TEST(DestroyMine, ClearsTheMineAndNamesOnlyASecondaryBlast) {
    for (const std::string mde : {"FS", "MINE"}) {
        SCOPED_TRACE(mde);
        FireGround g;
        const int cell = CellAt(3, 3);
        g.Actions().PlaceMineInHex("USMINE", cell);
        SceneRef marker = g.Hex(cell).HexMine;
        ASSERT_TRUE(marker);
        // Attached after the mine is laid, so it records only what DestroyMine shows.
        RecordingView view;
        g.host.SetView(&view);
        g.Actions().DestroyMine(cell, mde);
        EXPECT_EQ(g.Hex(cell).BoobyTrap, 0);
        EXPECT_FALSE(marker);
        EXPECT_FALSE(g.Hex(cell).HexMine);
        EXPECT_EQ(view.effects, (std::vector<Shown>{{-1, cell, Effect::SmallExplosion}}));
        // The blast is shown for both kinds, but only the shell's is put into words.
        EXPECT_EQ(view.report, mde == "FS" ? Lines{"Secondary Explosion... Mine Destroyed"} : Lines{});
    }
}

// The code passed in becomes the unit's status. The unit leaves the map in each row, yet only code
// 0 brings the other side 10 points.
TEST(ZapUnit, OnlyEliminationScores) {
    struct Row {
        int side, cde;
        std::array<int, 3> points;
    };
    const Row rows[] = {
        {1, 0, {0, 0, 10}}, {2, 0, {0, 10, 0}}, {1, -1, {0, 0, 0}}, {2, -2, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "side " << r.side << " code " << r.cde);
        FireGround g;
        const int cell = CellAt(6, 6);
        const int u = g.Place({.side = r.side, .cell = cell});
        g.Actions().ZapUnit(u, r.cde);
        EXPECT_EQ(g.Unit(u).Status, r.cde);
        EXPECT_EQ(g.Unit(u).Cell, -1);
        EXPECT_EQ(g.Hex(cell).Unit, -1);
        EXPECT_EQ(g.Stats().VictoryPts, r.points);
    }
}

TEST(GetFireStrength, GivesTheWeaponsNameStrengthAndRange) {
    struct Row {
        int wpn;
        const char* name;
        int fm, rng;
    };
    const Row rows[] = {{2, "M-16", 2, 5}, {10, "CAR-15", 4, 4}, {8, "Shot Gun", 5, 2}, {0, "US GENERIC ", 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FireGround g;
        const int u = g.Place({.side = 1, .cell = CellAt(1, 1), .wpn = r.wpn});
        // No row expects -1, so a 0 found afterwards must have been written by the call.
        int fm = -1, rng = -1;
        EXPECT_EQ(GameManagerCS::GetFireStrength(u, fm, rng), r.name);
        EXPECT_EQ(fm, r.fm);
        EXPECT_EQ(rng, r.rng);
    }
    // A ground without units: an index with nobody behind it gives an empty name and sets both
    // outputs to 0 instead of leaving them alone.
    FireGround g;
    int fm = -1, rng = -1;
    EXPECT_EQ(GameManagerCS::GetFireStrength(3, fm, rng), "");
    EXPECT_EQ(fm, 0);
    EXPECT_EQ(rng, 0);
}

}  // namespace
}  // namespace tf
