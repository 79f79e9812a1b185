/*
 * Follows the pointer over the map: what a hex writes on the info lines, what a hover shows on the
 * unit panel, and what a press does. CommandGround sets up the scene, Team places units and
 * returns their index, and Hover and Press drive the cells. Most results are read from GameStats,
 * where HotUnit and HotHex hold the selection and ActHex the hex marked for action. A first press
 * on a reachable hex marks it and a second one moves the unit there, so the tests select a unit
 * before they press.
 */
#include <gtest/gtest.h>

#include <string>

#include "command_ground.h"
#include "platform/ui/screen_layout.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;
using handbuilt::CommandGround;

// Both parts are padded to two digits, so row 3, column 14 reads 0314. With DEV_Info on, the cell
// index follows in brackets: 3 * 32 + 14 = 110.
TEST(HexInfo, HexNumberIsRowThenColumnInTwoDigitsEach) {
    CommandGround g;
    struct Case {
        int row, col;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "// Hex: 0000 Clear MvC: 1"},
        {17, 31, "// Hex: 1731 Clear MvC: 1"},
        {3, 14, "// Hex: 0314 Clear MvC: 1"},
        {10, 9, "// Hex: 1009 Clear MvC: 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(MapCell::HexInfoLine(CellAt(c.row, c.col)), c.line);
    GM::GameStats.DEV_Info = true;
    EXPECT_EQ(MapCell::HexInfoLine(CellAt(3, 14)), "// Hex: 0314  (110) Clear MvC: 1");
}

// The barricade turns the cost into X only while the hex is visible. Unseen, the line falls back
// to the stream's own cost of 4, so it does not give away a position the player has not spotted.
TEST(HexInfo, CostOfSeenGroundCountsPositionsUnseenGroundOnlyTerrain) {
    CommandGround g;
    const int c = CellAt(5, 5);
    GM::Map[c].Type = Stream;
    GM::Map[c].IP = 4;  // an enemy barricade bars the way
    EXPECT_EQ(MapCell::HexInfoLine(c), "// Hex: 0505 Stream MvC: X");
    GM::Map[c].Visible = false;
    EXPECT_EQ(MapCell::HexInfoLine(c), "// Hex: 0505 Stream MvC: 4");
}

TEST(HexInfo, DistanceAndSightFromTheSelectedUnit) {
    CommandGround g;
    // Distance and sight appear only once a unit is selected, and are measured from its hex. Three
    // hexes at 5 points each take 100% down to 85%.
    const int us = g.Team(1, CellAt(8, 4));
    ASSERT_TRUE(g.host.UI().SelectUnit(us));
    ASSERT_EQ(GM::GameStats.HotHex, CellAt(8, 4));
    // Three clear hexes north: 5 block points each.
    EXPECT_EQ(MapCell::HexInfoLine(CellAt(5, 4)), "// Hex: 0504 Clear MvC: 1 Dist: 3 LOS: 85%");
    // Beyond the sighting range there is no line: two blanks before the X.
    EXPECT_EQ(MapCell::HexInfoLine(CellAt(8, 15)), "// Hex: 0815 Clear MvC: 1 Dist: 11 LOS:  X");
}

// The line is built from pieces that carry their own blanks, which is why the objective brings a
// double blank after the slashes. A mine value of 2 leaves no trace on the line; only 1 is named.
TEST(HexInfo, SecondLineShowsPositionObjectiveAndOnlyOwnMines) {
    CommandGround g;
    auto& gs = GM::GameStats;
    struct Case {
        int ip, mine;
        bool objective;
        const char* line;
    };
    const Case cases[] = {
        {-1, 0, false, "// "},
        {-1, 2, false, "// "},
        {-1, 1, false, "// Claymore Mine"},
        {1, 0, false, "// Entrenched Position "},
        {-1, 0, true, "//  Hill 937 "},
        {3, 1, true, "// Barricade  Hill 937 Claymore Mine"},
    };
    const int c = CellAt(6, 6);
    for (const Case& k : cases) {
        GM::Map[c].IP = k.ip;
        GM::Map[c].BoobyTrap = k.mine;
        // Marking the objective is a matter of its hex matching the cell, so -1 hides it even
        // though type and name stay set.
        gs.VicObj.Hex = k.objective ? c : -1;
        gs.VicObj.Typ = 1;
        gs.VicObj.Name = "Hill 937";
        EXPECT_EQ(MapCell::IPInfoLine(c), k.line) << "ip " << k.ip << " mine " << k.mine;
    }
}

// Hovering an own unit shows it on the panel without selecting it, which is why empty ground can
// hand the panel back to the first one.
TEST(HexHover, EnteringWritesBothLinesAndPutsTheUnitThereOnThePanel) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    const int other = g.Team(1, CellAt(8, 6));
    g.host.UI().SelectUnit(us);
    GM::Map[CellAt(7, 4)].BoobyTrap = 1;
    g.Hover(CellAt(7, 4));
    EXPECT_EQ(g.Text("Txt_MapInfo"), "// Hex: 0704 Clear MvC: 1 Dist: 1 LOS: 95%");
    EXPECT_EQ(g.Text("Txt_IPInfo"), "// Claymore Mine");
    g.Hover(CellAt(8, 6));
    EXPECT_EQ(g.Text("Txt_UnitNam"), "// " + GM::Units[other].Name);
    // Empty ground gives the panel back to the selected unit.
    g.Hover(CellAt(2, 2));
    EXPECT_EQ(g.Text("Txt_UnitNam"), "// " + GM::Units[us].Name);
}

TEST(HexHover, OutsideThePlayersPulseNothingChanges) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    g.host.UI().SelectUnit(us);
    for (const char* status : {"OPTIONS", "PAUSED", "AI", "OVER"}) {
        GM::GameStats.Status = status;
        // The marker text shows that nothing was written, not merely that the same words were
        // written again.
        g.host.Find("Txt_MapInfo")->text->text = "before";
        g.host.Find("Txt_UnitNam")->text->text = "before";
        g.Hover(CellAt(3, 3));
        EXPECT_EQ(g.Text("Txt_MapInfo"), "before") << status;
        EXPECT_EQ(g.Text("Txt_UnitNam"), "before") << status;
    }
}

TEST(HexHover, RestingOnAnEnemyAimsTheFireListAtIt) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    const int near = g.Team(2, CellAt(6, 4), 3);
    const int far = g.Team(2, CellAt(5, 5), 3);
    g.host.UI().SelectUnit(us);
    // Emptying the list first proves that resting the pointer fills it. The last entry is the
    // current target, so moving from one enemy to the other must change back().
    GM::Units[us].canAtk.clear();
    g.Hex(CellAt(6, 4)).OnPointerOver();
    ASSERT_FALSE(GM::Units[us].canAtk.empty());
    EXPECT_EQ(GM::Units[us].canAtk.back(), near);
    g.Hex(CellAt(5, 5)).OnPointerOver();
    EXPECT_EQ(GM::Units[us].canAtk.back(), far);
}

TEST(MoveOverlay, OneMarkerPerReachableHexNamedWithItsCost) {
    CommandGround g;
    for (int c : {40, 41, 300}) GM::Map[c].canMoveTo = true;
    GM::Map[40].costFrom = 3;
    GM::Map[41].costFrom = 1;
    GM::Map[300].costFrom = 5;
    UIManagerCS& ui = g.host.UI();
    // Refreshing the actions also builds the overlay from canMoveTo and costFrom, with markers in
    // ascending cell order.
    ui.SetUIActions(-1);
    const auto markers = ui.MoveOverlay->Children();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0]->name, "Hex 40 Cst: 3");
    EXPECT_EQ(markers[1]->name, "Hex 41 Cst: 1");
    EXPECT_EQ(markers[2]->name, "Hex 300 Cst: 5");
    EXPECT_EQ(markers[2]->WorldPosition(), MapFunctions::GetHexPosVec(300));
    EXPECT_EQ(markers[2]->rotation, (Vec3{-90, 90, 0}));
    EXPECT_TRUE(g.Btn(handbuilt::EndTurn).interactable);
    // The next search clears them.
    ui.ZapMoveGrid();
    EXPECT_EQ(ui.MoveOverlay->ChildCount(), 0u);
}

TEST(MoveOverlay, NoneDuringTheOpponentsPulse) {
    CommandGround g;
    GM::Map[40].canMoveTo = true;
    // The reachable flag alone is not enough: with side 2 to act, the overlay stays empty.
    GM::GameStats.HotSide = 2;
    g.host.UI().BuildMoveOverlay();
    EXPECT_EQ(g.host.UI().MoveOverlay->ChildCount(), 0u);
}

TEST(HexPress, AReachableHexTakesTwoPressesToMove) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    g.host.UI().SelectUnit(us);
    const int dest = CellAt(7, 4);
    ASSERT_TRUE(GM::Map[dest].canMoveTo);
    // The first press only marks the hex, so the unit must still stand where it was.
    g.Press(dest);
    EXPECT_EQ(GM::GameStats.ActHex, dest);
    EXPECT_TRUE(g.host.UI().ActHex->activeSelf());
    EXPECT_EQ(GM::Units[us].Cell, CellAt(8, 4));
    EXPECT_EQ(GM::GameStats.HotUnit, us);

    const int pulses = g.host.Game().pulseCount;
    // Both scripted values must be in place before the second press, which starts the footsteps
    // and leads on to the next pulse.
    g.ScriptLooks({1.0});  // the footsteps' length
    g.Script({10});        // the pulse's draw of side
    g.Press(dest);
    EXPECT_EQ(GM::Units[us].Cell, dest);
    EXPECT_EQ(GM::Map[dest].Unit, us);
    // The map's record of who stands where must change with the unit's own cell, or the old hex
    // would still count as occupied.
    EXPECT_EQ(GM::Map[CellAt(8, 4)].Unit, -1);
    // The unit is moved at once, but the pulse waits for the footsteps: the count is unchanged
    // after 1.45 seconds and one higher after 1.55.
    g.host.Advance(1.45f);
    EXPECT_EQ(g.host.Game().pulseCount, pulses);
    g.host.Advance(0.1f);
    EXPECT_EQ(g.host.Game().pulseCount, pulses + 1);
}

// The second unit is too far off to be mistaken for a move, so a single press hands over the
// selection, the hot hex and the panel.
TEST(HexPress, PressingAnotherOwnUnitSelectsIt) {
    CommandGround g;
    const int a = g.Team(1, CellAt(8, 4));
    const int b = g.Team(1, CellAt(12, 20));
    g.host.UI().SelectUnit(a);
    g.Press(CellAt(12, 20));
    EXPECT_EQ(GM::GameStats.HotUnit, b);
    EXPECT_EQ(GM::GameStats.HotHex, CellAt(12, 20));
    EXPECT_EQ(g.Text("Txt_UnitNam"), "// " + GM::Units[b].Name);
}

// Pressing an enemy marks its hex, enables the attack button and puts that enemy last in the
// selected unit's target list, while the selection stays put.
TEST(HexPress, AnEnemyIsNeverSelectedButItsHexBecomesTheActionHex) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    const int vc = g.Team(2, CellAt(5, 4), 3);
    g.host.UI().SelectUnit(us);
    g.Press(CellAt(5, 4));
    EXPECT_EQ(GM::GameStats.HotUnit, us);
    EXPECT_EQ(GM::GameStats.ActHex, CellAt(5, 4));
    EXPECT_TRUE(g.Btn(handbuilt::Attack).interactable);
    EXPECT_EQ(GM::Units[us].canAtk.back(), vc);
    // With nothing selected an enemy hex marks nothing.
    GM::GameStats.HotUnit = -1;
    g.host.UI().SetActionHex(-1, -1);
    g.Press(CellAt(5, 4));
    EXPECT_EQ(GM::GameStats.ActHex, -1);
    EXPECT_EQ(GM::GameStats.HotUnit, -1);
}

// Each case has just one thing in the way, with "X" meaning no scroll or zoom under way. The two
// presses would otherwise select the other unit and mark a reachable hex, so both effects are
// ruled out.
TEST(HexPress, IgnoredUnderAPanelWhileTheMapMovesOrOutsideThePlayersPulse) {
    struct Case {
        const char* status;
        bool overPanel;
        const char* scroll;
        const char* zoom;
    };
    const Case cases[] = {
        {"ACTIVE", true, "X", "X"}, {"ACTIVE", false, "L", "X"}, {"ACTIVE", false, "X", "O"},
        {"AI", false, "X", "X"},    {"PAUSED", false, "X", "X"}, {"OVER", false, "X", "X"},
    };
    for (const Case& c : cases) {
        CommandGround g;
        g.Team(1, CellAt(8, 4));
        g.Team(1, CellAt(12, 20));
        g.host.UI().SelectUnit(0);
        GM::GameStats.Status = c.status;
        g.host.GetInput().pointerOverUI = c.overPanel;
        g.host.UI()._scrollDir = c.scroll;
        g.host.UI()._zoomDir = c.zoom;
        g.Press(CellAt(12, 20));
        g.Press(CellAt(7, 4));
        EXPECT_EQ(GM::GameStats.HotUnit, 0) << c.status << c.overPanel << c.scroll << c.zoom;
        EXPECT_EQ(GM::GameStats.ActHex, -1) << c.status << c.overPanel << c.scroll << c.zoom;
    }
}

TEST(HexPress, APressWithThePointerOnAPanelIsThePanels) {
    CommandGround g;
    g.Team(1, CellAt(8, 4));
    g.host.UI().SelectUnit(0);
    Input& in = g.host.GetInput();
    // Here the pointer is placed at the centre of the panel's real rectangle instead of setting
    // pointerOverUI by hand, so the test covers the check by position as well.
    const ui::Rect panel = ui::ScreenRect(*g.host.Find("UIPnl_Unit"), in.screenW, in.screenH);
    in.pointerX = panel.x + panel.w / 2;
    in.pointerY = panel.y + panel.h / 2;
    g.Press(CellAt(7, 4));
    EXPECT_EQ(GM::GameStats.ActHex, -1);
    // Hidden, it no longer stands in the way.
    g.host.Find("UIPnl_Unit")->SetActive(false);
    g.Press(CellAt(7, 4));
    EXPECT_EQ(GM::GameStats.ActHex, CellAt(7, 4));
}

// The same press is tried twice, so the scroll direction is the only thing that can account for
// the change.
TEST(HexPress, ReleasingTheScrollButtonGivesThePressBack) {
    CommandGround g;
    g.Team(1, CellAt(8, 4));
    g.host.UI().SelectUnit(0);
    g.host.UI()._scrollDir = "U";
    g.Press(CellAt(7, 4));
    EXPECT_EQ(GM::GameStats.ActHex, -1);
    g.host.UI()._scrollDir = "X";
    g.Press(CellAt(7, 4));
    EXPECT_EQ(GM::GameStats.ActHex, CellAt(7, 4));
}

TEST(HexPress, CellsWorkWithoutTheirStartUpLookups) {
    CommandGround g;
    g.Team(1, CellAt(8, 4));
    g.host.UI().SelectUnit(0);
    MapCell& cell = g.Hex(CellAt(7, 4));
    // With the stored references emptied, the cell must still find the text lines and managers
    // when it needs them, both on hover and on press.
    cell._UIManager = cell._AIManager = cell._ActManager = cell._GmManager = SceneRef();
    cell.txtHexInfo = cell.txtIPInfo = SceneRef();
    cell.OnPointerEnter();
    EXPECT_EQ(g.Text("Txt_MapInfo"), "// Hex: 0704 Clear MvC: 1 Dist: 1 LOS: 95%");
    cell.OnPointerPress();
    EXPECT_EQ(GM::GameStats.ActHex, CellAt(7, 4));
}

}  // namespace
}  // namespace tf
