/*
 * Throws grenades and lays and sets off mines on hand-made ground, then compares reports, points,
 * unit state and effects with a table of cases. Each case raises its units on a fresh BlastGround,
 * so no mine, roll or report carries over to the next. Where an action rolls dice, the test
 * scripts the rolls and checks that none is left over. A mine needs the clock as well: its blast
 * comes only after the host has been advanced past a one-second wait. Reports are read from a
 * RecordingView where one is set, and from the ground's own list otherwise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blast_ground.h"
#include "support/recording_view.h"

namespace tf {
namespace {

using blast::BlastGround;
using blast::CellAt;
using test::RecordingView;
using test::Shown;

using Lines = std::vector<std::string>;

// One throw: the state before it, the rolls it may use and what must be left afterwards. An empty
// reports list marks a throw that is refused, and the test derives its other expectations from
// that.
struct ThrowCase {
    const char* name;
    int side, points;
    bool inCmnd;
    int grenades;
    bool devInfo, targetThere;
    std::vector<double> rolls;  // defence, attack
    Lines reports;
    int pointsLeft, grenadesLeft;
    bool kills;
};

// The target stands in jungle, so a veteran's grenade hits with 4 + attack roll - defence roll.
TEST(TossGrenade, ChargesThrowsAndCountsDown) {
    // A throw costs 1 point in command and 2 out of it, so 1 point is refused in the second row
    // and 2 points leave 0 in the third. Rolls {0, 0} total 4, a panic; {9, 0} total -5, no
    // effect; {0, 1} total 5, a kill. Only side 1 reports running out of grenades, and "No
    // Effect..." for an empty hex differs from "No effect..." for a miss by its capital.
    const ThrowCase cases[] = {
        {"in command, one point", 1, 1, true, 3, false, true, {0, 0}, {"Grenade...", "Target Panics..."}, 0, 2, false},
        {"out of command, one point short", 1, 1, false, 3, false, true, {}, {}, 1, 3, false},
        {"out of command, two points", 1, 2, false, 3, false, true, {9, 0}, {"Grenade...", "No effect..."}, 0, 2,
         false},
        {"side 1 throws its last", 1, 5, true, 1, false, true, {0, 0},
         {"Grenade...", "Target Panics...", "Thrower Out of grenades"}, 4, 0, false},
        {"side 2 throws its last", 2, 5, true, 1, false, true, {0, 0}, {"Grenade...", "Target Panics..."}, 4, 0,
         false},
        {"diagnostics on", 1, 5, true, 2, true, true, {0, 1},
         {"$ Thrower Tossing Grenade...", "Grenade...", "Target Eliminated"}, 4, 1, true},
        {"nobody in the hex", 1, 5, true, 2, false, false, {}, {"Grenade...", "No Effect..."}, 4, 1, false},
        {"no grenade left", 1, 5, true, 0, false, true, {}, {}, 5, 0, false},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        RecordingView view;
        const int thrower = b.Raise(c.side, CellAt(8, 8), "Thrower");
        const int trgHex = CellAt(6, 8);
        b.Hex(trgHex).Type = Jungle;
        // 3 - side gives the opposing side: 1 becomes 2 and 2 becomes 1. With nobody in the hex,
        // -1 stands for no target and drops the second redraw expected below.
        const int target = c.targetThere ? b.Raise(3 - c.side, trgHex, "Target") : -1;
        b.Unit(thrower).InCmnd = c.inCmnd;
        b.Unit(thrower).Grenades = c.grenades;
        b.Unit(thrower).canGrenade = true;  // the gate is open: the throw tests its own price
        b.Stats().CurCmndPts[c.side] = c.points;
        b.Stats().DEV_Info = c.devInfo;
        // TossGrenade is passed only the thrower; the hex it aims at comes from ActHex.
        b.Stats().ActHex = trgHex;
        const int contact = b.Stats().Contact;
        b.Script(c.rolls);
        b.host.SetView(&view);

        b.host.Actions().TossGrenade(thrower);

        // A refused throw reports nothing, so it must also leave TrnAct, Contact, the effects and
        // the redrawn counters untouched.
        const bool thrown = !c.reports.empty();
        EXPECT_EQ(view.report, c.reports);
        // Nothing left means that the throw took both rolls. A refused throw and one at an empty
        // hex are given none to take.
        EXPECT_EQ(b.rng->Remaining(), 0u);
        EXPECT_EQ(b.Stats().CurCmndPts[c.side], c.pointsLeft);
        EXPECT_EQ(b.Unit(thrower).Grenades, c.grenadesLeft);
        EXPECT_EQ(b.Unit(thrower).TrnAct, thrown);
        EXPECT_EQ(b.Stats().Contact, contact + (thrown ? 1 : 0));
        std::vector<Shown> shown;
        // Effects carry the thrower's index with the target's hex, even the blood of a kill, and
        // the explosion comes first.
        if (thrown) shown.push_back({thrower, trgHex, Effect::SmallExplosion});
        if (c.kills) shown.push_back({thrower, trgHex, Effect::BloodSpatter});
        EXPECT_EQ(view.effects, shown);
        // The thrower's counter for the spent command, then the target's for the outcome.
        std::vector<int> redrawn;
        if (thrown) redrawn.push_back(thrower);
        if (thrown && target >= 0) redrawn.push_back(target);
        EXPECT_EQ(view.displayed, redrawn);
        // With a view set, the reports arrive there and the ground's own list stays empty.
        EXPECT_TRUE(b.NewReports().empty());
    }
}

// One mine laid by a sapper at row 9. A boobyTrap of 1 is a claymore and 2 an enemy mine; shown
// tells whether the marker object is active.
struct MineCase {
    const char* name;
    int side;
    bool inCmnd;
    int points;
    int boobyTrap;
    const char* suffix;
    bool shown;
    Lines reports;
    int pointsLeft;
};

// Laying costs 3 points in command (12 to 9) and 4 out of it (12 to 8).
TEST(PlaceMine, LaysItOnTheHexToTheNorth) {
    const MineCase cases[] = {
        {"claymore, in command", 1, true, 12, 1, " Claymore", true, {"Sapper Places Claymore..."}, 9},
        {"claymore, out of command", 1, false, 12, 1, " Claymore", true, {"Sapper Places Claymore..."}, 8},
        {"enemy mine, laid in silence", 2, true, 12, 2, " VC Mine", false, {}, 9},
        // The price is not tested: the mine goes down and the pool stays as it was.
        {"claymore, points short", 1, true, 2, 1, " Claymore", true, {"Sapper Places Claymore..."}, 2},
    };
    for (const MineCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        // North is one row less in the same column, which is why row 0 has nowhere to lay a mine.
        const int from = CellAt(9, 7), north = CellAt(8, 7);
        const int sapper = b.Raise(c.side, from, "Sapper");
        b.Unit(sapper).Mine = 1;
        b.Unit(sapper).canMine = true;  // the gate is open
        b.Unit(sapper).InCmnd = c.inCmnd;
        b.Stats().CurCmndPts[c.side] = c.points;

        b.host.Actions().PlaceMine(sapper);

        EXPECT_EQ(b.NewReports(), c.reports);
        EXPECT_EQ(b.Hex(north).BoobyTrap, c.boobyTrap);
        // ASSERT rather than EXPECT, because the next lines dereference the marker.
        ASSERT_TRUE(b.Hex(north).HexMine);
        EXPECT_EQ(b.Hex(north).HexMine->name, "Hex " + std::to_string(north) + c.suffix);
        EXPECT_EQ(b.Hex(north).HexMine->activeSelf(), c.shown);
        EXPECT_EQ(b.Hex(from).BoobyTrap, 0);
        EXPECT_EQ(b.Unit(sapper).Mine, 0);
        EXPECT_EQ(b.Stats().CurCmndPts[c.side], c.pointsLeft);
        EXPECT_EQ(b.rng->Remaining(), 0u);
    }
}

TEST(PlaceMine, NothingIsLaidAtTheNorthernEdgeOrWithoutAMine) {
    struct Case {
        const char* name;
        int row, mines;
    };
    for (const Case c : {Case{"northern edge", 0, 1}, Case{"no mine carried", 9, 0}}) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        const int sapper = b.Raise(1, CellAt(c.row, 7), "Sapper");
        b.Unit(sapper).Mine = c.mines;
        b.host.Actions().PlaceMine(sapper);
        EXPECT_EQ(b.Unit(sapper).Mine, c.mines);
        // No case sets the pool, so 12 is what the ground starts with and must still be whole.
        EXPECT_EQ(b.Stats().CurCmndPts[1], 12);
        EXPECT_FALSE(b.Unit(sapper).TrnAct);
        EXPECT_TRUE(b.NewReports().empty());
        // The whole map is searched, so a mine laid on some other hex by mistake is caught too.
        for (const MapType& m : GameManagerCS::Map) ASSERT_EQ(m.BoobyTrap, 0);
    }
}

// One blast under a man who stays put. Status starts at 1; a victimStatus of 0 means eliminated
// and 2 means panicked.
struct BlastCase {
    const char* name;
    const char* mine;
    int victimSide;
    Lines reports;
    int victimStatus;
};

// Rolls defence 0, attack 1: a mine hits a side-2 man with 4 and kills him, a side-1 man with 3.
TEST(DetonateMine, GoesOffASecondAfterTheStepAndStrikesWhoeverStandsThere) {
    const BlastCase cases[] = {
        {"claymore under the enemy", "USMINE", 2, {"Land Mine...", "Walker Eliminated"}, 0},
        {"enemy mine under a marine", "VCMINE", 1, {"Land Mine...", "Walker Panics..."}, 2},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        const int hex = CellAt(7, 12);
        b.host.Actions().PlaceMineInHex(c.mine, hex);
        // The name is kept now because the marker is gone after the blast, when the scene is
        // searched for it.
        const std::string marker = b.Hex(hex).HexMine->name;
        // Switched off beforehand, so that finding it enabled below proves the step itself turned
        // it on.
        b.Hex(hex).HexMine->visual->enabled = false;
        const int walker = b.Raise(c.victimSide, hex, "Walker");
        b.Script({0, 1});
        RecordingView view;
        b.host.SetView(&view);

        // Start runs the routine up to its first wait, so the report is there before any time has
        // passed.
        b.host.GetClock().Start(b.host.Actions().DetonateMine(hex, walker));
        EXPECT_EQ(view.report, Lines{"Land Mine..."});
        ASSERT_TRUE(b.Hex(hex).HexMine);
        EXPECT_TRUE(b.Hex(hex).HexMine->visual->enabled);
        // Enabling the visual does not activate the object: an enemy mine has its visual on and
        // still stays hidden.
        EXPECT_EQ(b.Hex(hex).HexMine->activeSelf(), c.victimSide == 2) << "an enemy mine stays unseen";

        b.host.Advance(0.95f);
        EXPECT_EQ(b.rng->Remaining(), 2u) << "no blast before the second is up";
        EXPECT_EQ(b.Unit(walker).Status, 1);
        EXPECT_TRUE(view.effects.empty());

        // 0.95 + 0.1 is 1.05 s, just past the one-second wait.
        b.host.Advance(0.1f);
        EXPECT_EQ(b.rng->Remaining(), 0u);
        EXPECT_EQ(view.report, c.reports);
        EXPECT_EQ(b.Unit(walker).Status, c.victimStatus);
        EXPECT_EQ(b.Hex(hex).BoobyTrap, 0);
        EXPECT_FALSE(b.Hex(hex).HexMine);
        EXPECT_EQ(b.CountNamed(marker), 0);
        // The blast is shown after the outcome it caused.
        std::vector<Shown> shown;
        if (c.victimStatus == 0) shown.push_back({walker, hex, Effect::BloodSpatter});
        shown.push_back({walker, hex, Effect::SmallExplosion});
        EXPECT_EQ(view.effects, shown);
    }
}

TEST(DetonateMine, SparesAManWhoStepsOffAndTakesOneWhoStepsOn) {
    struct Case {
        const char* name;
        bool otherStepsOn;
    };
    for (const Case c : {Case{"hex left empty", false}, Case{"another man steps on", true}}) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        const int hex = CellAt(7, 12), off = CellAt(7, 13), near = CellAt(8, 12);
        b.host.Actions().PlaceMineInHex("VCMINE", hex);
        const int walker = b.Raise(1, hex, "Walker");
        const int other = b.Raise(1, near, "Other");
        b.host.GetClock().Start(b.host.Actions().DetonateMine(hex, walker));
        b.host.Advance(0.5f);
        b.MoveUnit(walker, off);
        if (c.otherStepsOn) b.MoveUnit(other, hex);
        // Rolls are scripted only when someone will be struck. Defence 0 and attack 1 make a
        // side-1 man panic, hence Status 2 below.
        if (c.otherStepsOn) b.Script({0, 1});

        b.host.Advance(0.6f);

        EXPECT_EQ(b.rng->Remaining(), 0u);
        EXPECT_EQ(b.Unit(walker).Status, 1);
        EXPECT_EQ(b.Unit(other).Status, c.otherStepsOn ? 2 : 1);
        EXPECT_EQ(b.Hex(hex).BoobyTrap, 0) << "the mine is spent either way";
    }
}

// Here the move itself must start the detonation; the test does not call DetonateMine.
TEST(DetonateMine, AMoveOntoAnEnemyMineSetsItOffAndOwnMinesStayQuiet) {
    struct Case {
        const char* name;
        const char* mine;
        int moverSide;
        bool blows;
    };
    const Case cases[] = {
        {"enemy onto a claymore", "USMINE", 2, true},
        {"marine onto his own claymore", "USMINE", 1, false},
        {"enemy onto his own mine", "VCMINE", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        const int from = CellAt(8, 12), hex = CellAt(7, 12);
        b.host.Actions().PlaceMineInHex(c.mine, hex);
        const int mover = b.Raise(c.moverSide, from, "Walker");
        if (c.moverSide == 1) b.ScriptLooks({1.0});  // the footsteps' sound lock
        b.host.Actions().MoveUnitToHex(mover, hex);
        // The rolls can follow the move because the blast draws them only when its second is up.
        if (c.blows) b.Script({0, 1});

        b.host.Advance(1.05f);

        EXPECT_EQ(b.rng->Remaining(), 0u);
        const Lines blast{"Land Mine...", "Walker Eliminated"};
        EXPECT_EQ(b.NewReports(), c.blows ? blast : Lines{});
        EXPECT_EQ(b.Unit(mover).Status, c.blows ? 0 : 1);
        // A mine that stays quiet also stays in place, with its own kind's value: 1 under the
        // marine, 2 under the enemy.
        EXPECT_EQ(b.Hex(hex).BoobyTrap, c.blows ? 0 : (c.moverSide == 1 ? 1 : 2));
    }
}

}  // namespace
}  // namespace tf
