/*
 * Tests what the player's side can see, and which hidden hex a unit should scout. The sighting
 * tests place units on a hand-built map, run SetSighting and compare three things that should move
 * together: the unit's Sighted flag, its drawn figure and its hex's Visible flag. The display
 * tests call the UI setters that switch those states directly, and the recon tests read
 * GetBestReconHex, with scripted draws where hexes tie. Units get their figure after being placed,
 * and before the pass that is to show or hide it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hand_built_battle.h"

namespace tf {
namespace {

using handbuilt::CellAt;
using handbuilt::Drawn;
using handbuilt::HandBuiltBattle;

struct SightCase {
    const char* name;
    // With the observer at row 0 of the same column, the row is also the distance in hexes.
    int targetRow;             // the side-2 unit stands in column 5, the observer at row 0 of it
    std::vector<int> grassRows;  // tall grass in column 5 between them
    bool sighted;
};

// The limits are tested from both sides: a range of 10 is seen and 11 is not, and at a range of 3
// one tall-grass hex lets the line through while two stop it.
TEST(Sighting, SeesExactlyWhatHasAClearLineInRange) {
    const SightCase cases[] = {
        {"ten hexes of clear ground", 10, {}, true},
        {"eleven hexes is beyond sight", 11, {}, false},
        {"two tall-grass hexes block a near unit", 3, {1, 2}, false},
        {"one tall-grass hex does not", 3, {1}, true},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandBuiltBattle b;
        for (int row : c.grassRows) b.Hex(CellAt(row, 5)).Type = Grasses;
        const int eye = b.Place({.side = 1, .cell = CellAt(0, 5)});
        const int vc = b.Place({.side = 2, .cell = CellAt(c.targetRow, 5)});
        b.GiveFigure(eye);
        b.GiveFigure(vc);
        b.host.Actions().SetSighting(true, false);
        EXPECT_EQ(b.Unit(vc).Sighted, c.sighted);
        EXPECT_EQ(Drawn(vc), c.sighted);
        EXPECT_EQ(b.Hex(CellAt(c.targetRow, 5)).Visible, c.sighted);
        // The observer is on side 1, so it stays sighted and drawn even when it sees nothing.
        EXPECT_TRUE(b.Unit(eye).Sighted);
        EXPECT_TRUE(Drawn(eye));
    }
}

// SetSighting's first argument decides whether sight can be lost. With false the pass only adds to
// what is seen; with true it judges each enemy afresh and hides those no longer in view.
TEST(Sighting, ASightedEnemyStaysDrawnUntilTheNextTurnReset) {
    struct Case {
        const char* name;
        int newRow;
        bool drawnAfterReset;
    };
    // Both rows are measured from the observer at row 0: 14 is past the sighting range of 10,
    // while 8 is inside it.
    const Case cases[] = {
        {"walks out of view", 14, false},
        {"stays in view", 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandBuiltBattle b;
        b.GiveFigure(b.Place({.side = 1, .cell = CellAt(0, 5)}));
        const int vc = b.Place({.side = 2, .cell = CellAt(10, 5)});
        b.GiveFigure(vc);
        ActionManagerCS& act = b.host.Actions();
        act.SetSighting(true, false);
        ASSERT_TRUE(b.Unit(vc).Sighted);

        // The unit leaves row 10, where it was first seen. That hex is checked again at the end,
        // because hexes keep their Visible flag even when the unit is hidden by the reset.
        b.MoveUnit(vc, CellAt(c.newRow, 5));
        act.SetSighting(false, false);  // a move within the turn
        EXPECT_TRUE(b.Unit(vc).Sighted);
        EXPECT_TRUE(Drawn(vc));

        act.SetSighting(true, false);  // the turn reset
        EXPECT_EQ(b.Unit(vc).Sighted, c.drawnAfterReset);
        EXPECT_EQ(Drawn(vc), c.drawnAfterReset);
        EXPECT_TRUE(b.Hex(CellAt(10, 5)).Visible) << "a hex once seen stays known";
    }
}

TEST(Sighting, OnlyUnitsInPlaySeeAndAreShown) {
    HandBuiltBattle b;
    const int deadEye = b.Place({.side = 1, .cell = CellAt(0, 5)});
    // The enemy is three clear hexes away, well within range, so the observer's status of 0 is the
    // only thing that keeps it hidden.
    b.Unit(deadEye).Status = 0;
    const int vc = b.Place({.side = 2, .cell = CellAt(3, 5)});
    b.GiveFigure(vc);
    b.host.Actions().SetSighting(true, false);
    EXPECT_FALSE(b.Unit(vc).Sighted);
    EXPECT_FALSE(Drawn(vc));
    EXPECT_FALSE(b.Hex(CellAt(3, 5)).Visible);
}

TEST(Sighting, ShowUnitsSwitchKeepsEveryFigureDrawn) {
    for (bool showUnits : {false, true}) {
        SCOPED_TRACE(showUnits ? "DEV_ShowUnits on" : "DEV_ShowUnits off");
        HandBuiltBattle b;
        b.Stats().DEV_ShowUnits = showUnits;
        b.Place({.side = 1, .cell = CellAt(0, 5)});
        // At least 16 rows from the observer, so ordinary sight cannot reach it and only the
        // switch can show it.
        const int far = b.Place({.side = 2, .cell = CellAt(16, 20)});
        b.GiveFigure(far);
        b.host.Actions().SetSighting(true, false);
        EXPECT_EQ(b.Unit(far).Sighted, showUnits);
        EXPECT_EQ(Drawn(far), showUnits);
        EXPECT_EQ(b.Hex(CellAt(16, 20)).Visible, showUnits);
    }
}

TEST(Sighting, TheEndOfTheBattleRevealsTheWholeMap) {
    HandBuiltBattle b;
    const int far = b.Place({.side = 2, .cell = CellAt(17, 31)});
    b.GiveFigure(far);
    // Hidden first, so that the checks below prove the pass itself revealed the unit.
    b.host.UI().SetUnitSightedStatus(far, false);
    // The second argument alone must reveal everything: no side-1 unit is placed, and the first
    // argument is false.
    b.host.Actions().SetSighting(false, true);
    EXPECT_TRUE(b.Unit(far).Sighted);
    EXPECT_TRUE(Drawn(far));
    for (int cell = 0; cell < 576; ++cell) ASSERT_TRUE(b.Hex(cell).Visible) << cell;
}

// The switch goes one level down. The figure and its child _Base follow the sighted state, while
// Deep, further down the tree, keeps its visual enabled throughout.
TEST(SightedDisplay, SwitchesTheFigureAndItsDirectChildrenOnly) {
    HandBuiltBattle b;
    const int u = b.Place({.side = 2, .cell = CellAt(4, 4)});
    SceneRef fig = b.GiveFigure(u);
    SceneObject* base = fig->FindInTree("_Base");
    SceneObject* deep = fig->FindInTree("Deep");
    UIManagerCS& ui = b.host.UI();
    ui.SetUnitSightedStatus(u, false);
    EXPECT_FALSE(fig->visual->enabled);
    EXPECT_FALSE(base->visual->enabled);
    EXPECT_TRUE(deep->visual->enabled);
    EXPECT_FALSE(b.Unit(u).Sighted);
    ui.SetUnitSightedStatus(u, true);
    EXPECT_TRUE(fig->visual->enabled);
    EXPECT_TRUE(base->visual->enabled);
    EXPECT_TRUE(b.Unit(u).Sighted);
}

// Hiding a hex works on the unit, not the ground. The hex stays Visible and its position marker
// stays active, but the unit standing there loses its Sighted flag and its figure is no longer
// drawn.
TEST(SightedDisplay, HidingAHexTakesNothingBack) {
    HandBuiltBattle b;
    const int hex = CellAt(6, 6);
    b.Hex(hex).IP = 2;
    b.Hex(hex).HexIP = b.host.GetScene().Create("Hex IP");
    // Starts inactive, so finding it active at the end shows that the reveal turned it on and the
    // hiding left it on.
    b.Hex(hex).HexIP->SetActive(false);
    const int u = b.Place({.side = 2, .cell = hex});
    b.GiveFigure(u);
    UIManagerCS& ui = b.host.UI();
    ui.SetHexSightedStatus(hex, true);
    ui.SetHexSightedStatus(hex, false);
    EXPECT_TRUE(b.Hex(hex).Visible);
    EXPECT_TRUE(b.Hex(hex).HexIP->activeSelf());
    EXPECT_FALSE(b.Unit(u).Sighted);
    EXPECT_FALSE(Drawn(u));
}

// A position marker appears for codes from 0 up, so 0 counts as a position and only -1 means none.
// The objective marker appears only when the revealed hex is the objective's own.
TEST(SightedDisplay, RevealShowsPositionAndObjectiveMarkers) {
    struct Case {
        const char* name;
        int ip;
        bool objective;
        bool ipShown, objShown;
    };
    const Case cases[] = {
        {"an entrenched position", 1, false, true, false},
        {"cleared ground of position code 0", 0, false, true, false},
        {"no position", -1, false, false, false},
        {"the objective hex", -1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandBuiltBattle b;
        Scene& s = b.host.GetScene();
        const int hex = CellAt(9, 9);
        b.Hex(hex).IP = c.ip;
        // The marker object exists even in the cases with code -1, so it is the code, not a
        // missing object, that must keep it hidden.
        b.Hex(hex).HexIP = s.Create("marker");
        b.Hex(hex).HexIP->SetActive(false);
        b.Stats().VicObj.Hex = c.objective ? hex : CellAt(1, 1);
        b.Stats().VicObj.GmeObj = s.Create("objective");
        b.Stats().VicObj.GmeObj->SetActive(false);
        b.host.UI().SetHexSightedStatus(hex, true);
        EXPECT_TRUE(b.Hex(hex).Visible);
        EXPECT_EQ(b.Hex(hex).HexIP->activeSelf(), c.ipShown);
        EXPECT_EQ(b.Stats().VicObj.GmeObj->activeSelf(), c.objShown);
    }
}

TEST(SightedDisplay, IgnoresHexesAndUnitsOffTheMap) {
    HandBuiltBattle b;
    UIManagerCS& ui = b.host.UI();
    // The map has cells 0 to 575, so -1 and 576 are the nearest indices outside it on either side.
    for (int hex : {-1, 576, 100000}) {
        ui.SetHexSightedStatus(hex, true);
        ui.SetHexSightedStatus(hex, false);
    }
    ui.SetUnitSightedStatus(-1, true);
    // No unit has been placed yet, so index 3 is past the end of the list.
    ui.SetUnitSightedStatus(3, true);
    const int figureless = b.Place({.side = 2, .cell = CellAt(2, 2)});
    ui.SetHexSightedStatus(CellAt(2, 2), true);
    EXPECT_TRUE(b.Unit(figureless).Sighted);
    // Exactly one visible hex, the one revealed just above, shows that the calls with bad indices
    // marked no other cell.
    EXPECT_EQ(std::count_if(GameManagerCS::Map.begin(), GameManagerCS::Map.end(), [](const MapType& m) { return m.Visible; }), 1);
}

// Recon: the hidden hex most worth a look within recon range.

struct ReconCase {
    const char* name;
    int side;  // of the unit that looks
    bool unit, objective;
    int ip;    // position code in its hex, -1 none
    bool objectiveSeen;
    // An index into the want array of the test, which turns it into a cell, or into -1 when
    // nothing is worth a look.
    int expect;  // 0 none, 1 the unit's hex, 2 the objective hex, 3 the position hex
};

// Which codes count as an enemy position depends on who looks: side 1 goes for 2 and 4 but not 1,
// side 2 goes for 3 but not 2. An objective that has been seen drops out, and the choice falls to
// the unit.
TEST(ReconTarget, PrefersObjectiveThenUnitThenEnemyPosition) {
    const int unitHex = CellAt(8, 10), objHex = CellAt(6, 14), ipHex = CellAt(9, 8);
    const ReconCase cases[] = {
        {"objective over unit and position", 1, true, true, 2, false, 2},
        {"unit over position", 1, true, false, 2, false, 1},
        {"an enemy position alone", 1, false, false, 2, false, 3},
        {"an enemy barricade alone", 1, false, false, 4, false, 3},
        {"own position is worth nothing", 1, false, false, 1, false, 0},
        {"a seen objective is skipped", 1, true, true, -1, true, 1},
        {"empty hidden ground is never chosen", 1, false, false, -1, false, 0},
        {"side 2 looks for side-1 positions", 2, false, false, 3, false, 3},
        {"side 2 ignores its own", 2, false, false, 2, false, 0},
    };
    for (const ReconCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandBuiltBattle b;
        const int eye = b.Place({.side = c.side, .cell = CellAt(8, 12)});
        // The observer's own hex is marked as seen, which keeps it out of a search for hidden
        // hexes.
        b.Hex(CellAt(8, 12)).Visible = true;
        if (c.unit) b.Place({.side = 3 - c.side, .cell = unitHex});
        b.Stats().VicObj.Hex = c.objective ? objHex : -1;
        b.Hex(objHex).Visible = c.objectiveSeen;
        b.Hex(ipHex).IP = c.ip;
        const int want[] = {-1, unitHex, objHex, ipHex};
        EXPECT_EQ(b.host.Actions().GetBestReconHex(eye), want[c.expect]);
        // Chance comes in only between hexes of equal worth, so a case with a clear winner must
        // leave the random source untouched.
        EXPECT_EQ(b.rng->Drawn(), 0u) << "no tie, no draw";
    }
}

// Recon reaches 8 hexes, less than the 10 of ordinary sight. The enemy at row 8 is found; at row 9
// the answer is -1.
TEST(ReconTarget, LooksNoFurtherThanReconRange) {
    for (int rows : {8, 9}) {
        SCOPED_TRACE(rows);
        HandBuiltBattle b;
        const int eye = b.Place({.side = 1, .cell = CellAt(0, 3)});
        b.Hex(CellAt(0, 3)).Visible = true;
        b.Place({.side = 2, .cell = CellAt(rows, 3)});
        EXPECT_EQ(b.host.Actions().GetBestReconHex(eye), rows == 8 ? CellAt(8, 3) : -1);
    }
}

// Hexes are compared in cell order, and each one that equals the best so far costs one draw: 6 or
// more moves the choice to it, 5 or less keeps the earlier one. Three tied hexes therefore take
// two draws.
TEST(ReconTarget, ATieGoesToTheLaterHexOnSixOrMore) {
    struct Case {
        std::vector<double> draws;
        int expectIdx;  // which of the tied hexes, in cell order
    };
    // For {0, 6}, the 0 keeps the first hex against the second, then the 6 moves the choice to the
    // third, index 2. For {9, 0}, the 9 takes the second and the 0 keeps it, index 1.
    const Case cases[] = {
        {{5, 5}, 0}, {{6, 5}, 1}, {{9, 0}, 1}, {{0, 6}, 2}, {{6, 9}, 2},
    };
    const int tied[] = {CellAt(5, 10), CellAt(7, 10), CellAt(9, 10)};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.draws[0] << "," << c.draws[1]);
        HandBuiltBattle b;
        const int eye = b.Place({.side = 1, .cell = CellAt(7, 12)});
        b.Hex(CellAt(7, 12)).Visible = true;
        for (int hex : tied) b.Place({.side = 2, .cell = hex});
        b.Script(c.draws);
        EXPECT_EQ(b.host.Actions().GetBestReconHex(eye), tied[c.expectIdx]);
        EXPECT_EQ(b.rng->Remaining(), 0u) << "one draw for every tie";
    }
}

}  // namespace
}  // namespace tf
