#include <gtest/gtest.h>

#include <string>

#include "platform/projection.h"
#include "interface/hex_pointer.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// A started battle seen from a camera of our own on a 1280 x 720 screen.
struct PointerOnMap : ::testing::Test {
    Host host{HostOptions{5, ""}};
    ui::HexPointer pointer;

    void SetUp() override {
        host.Start();
        host.UI().StartBattle();
        host.Advance(0.5f);
        SceneObject* cam = host.Find("Main Camera");
        cam->SetWorldPosition({23, 25, -42});
        cam->rotation = {50, 0, 0};
        cam->camera->fov = 50;
        host.GetInput().screenW = 1280;
        host.GetInput().screenH = 720;
    }
    // Where a cell's centre shows on the screen.
    void PointAt(int cell) {
        const Vec3 v = WorldToViewport(CameraViewOf(*host.Find("Main Camera"), 1280, 720), MapFunctions::GetHexPosVec(cell));
        host.GetInput().pointerX = v.x * 1280;
        host.GetInput().pointerY = (1 - v.y) * 720;
    }
    // A frame with the mouse's button as given: gone down this frame, held, come up this frame.
    void Frame(bool pressed, bool down = false, bool released = false) {
        Input& in = host.GetInput();
        in.mousePressed[0] = pressed;
        in.mouseDown[0] = down;
        in.mouseReleased[0] = released;
        pointer.Update(host.Game(), host.GetScene(), in);
        host.Frame(1.0f / 60);
    }
    void Click() {
        Frame(true, true);
        Frame(false, false, true);
    }
    // A hex the selected unit may move to, its centre on the screen.
    int ReachableOnScreen() {
        for (int c = 0; c < int(GM::Map.size()); ++c) {
            if (!GM::Map[c].canMoveTo || GM::Map[c].Unit >= 0) continue;
            const Vec3 v = WorldToViewport(CameraViewOf(*host.Find("Main Camera"), 1280, 720), MapFunctions::GetHexPosVec(c));
            if (v.z > 0 && v.x > 0.2f && v.x < 0.8f && v.y > 0.2f && v.y < 0.8f &&
                ui::CellUnderPointer(host.GetScene(), v.x * 1280, (1 - v.y) * 720, 1280, 720) == c)
                return c;
        }
        return -1;
    }
    std::string HexLine() { return host.Find("Txt_MapInfo")->text->text; }
    int OtherSide1Unit() {
        for (int u = 0; u < int(GM::Units.size()); ++u)
            if (GM::Units[u].Side == 1 && u != GM::GameStats.HotUnit && GM::Units[u].Status > 0) return u;
        return -1;
    }
};

TEST_F(PointerOnMap, TheHexUnderThePointerIsEnteredAndShowsItsLine) {
    ASSERT_EQ(GM::GameStats.Status, "ACTIVE");
    // Cells run row by row, 32 numbers to a row, so this is cell 464 in row 14, column 16, which
    // the line shows as 1416.
    const int cell = 14 * 32 + 16;
    PointAt(cell);
    Frame(false);
    EXPECT_EQ(pointer.Current(), cell);
    EXPECT_EQ(HexLine().rfind("// Hex: 1416 ", 0), 0u) << HexLine();
    // Moving on to the next hex along the row enters it.
    PointAt(cell + 2);
    Frame(false);
    EXPECT_EQ(pointer.Current(), cell + 2);
    EXPECT_EQ(HexLine().rfind("// Hex: 1418 ", 0), 0u) << HexLine();
}

TEST_F(PointerOnMap, APressOnAUnitsHexSelectsIt) {
    const int u = OtherSide1Unit();
    ASSERT_GE(u, 0);
    PointAt(GM::Units[u].Cell);
    Frame(false);
    EXPECT_NE(GM::GameStats.HotUnit, u);  // resting on it is not choosing it
    Frame(true, true);
    EXPECT_NE(GM::GameStats.HotUnit, u) << "a button going down is not yet a click";
    Frame(false, false, true);
    EXPECT_EQ(GM::GameStats.HotUnit, u);
}

// A press marks a hex to move to and a second one there moves; a drag that starts on the marked
// hex pans the map and moves nothing, whether it ends far off or comes back to where it began.
TEST_F(PointerOnMap, ADragFromTheMarkedHexPansAndLeavesTheUnitWhereItIs) {
    const int unit = GM::GameStats.HotUnit;
    ASSERT_GE(unit, 0);
    const int home = GM::Units[unit].Cell;
    const int to = ReachableOnScreen();
    ASSERT_GE(to, 0) << "a hex to move to in the middle of the view";
    PointAt(to);
    Frame(false);
    Click();
    ASSERT_EQ(GM::GameStats.ActHex, to) << "the first press marks the hex";
    struct Drag {
        const char* what;
        float dx, back;  // out by dx, then back by `back` before the button comes up
    };
    for (const Drag d : {Drag{"away", 150, 0}, Drag{"and back", 150, 150}, Drag{"a little", 20, 0}}) {
        PointAt(to);
        const Vec3 before = host.Find("Main Camera")->WorldPosition();
        const float x0 = host.GetInput().pointerX;
        Frame(true, true);
        host.GetInput().pointerX = x0 - d.dx;
        Frame(false, true);
        host.GetInput().pointerX = x0 - d.dx + d.back;
        Frame(false, true);
        Frame(false, false, true);
        EXPECT_EQ(GM::Units[unit].Cell, home) << d.what;
        EXPECT_FALSE(host.Game().plrPulsePending) << d.what;
        EXPECT_EQ(GM::GameStats.ActHex, to) << d.what << ": the mark stays";
        if (d.back == 0) EXPECT_GT(host.Find("Main Camera")->WorldPosition().x, before.x) << d.what << ": the map pans";
    }
    PointAt(to);
    Frame(false);
    ASSERT_EQ(GM::GameStats.ActHex, to);
    Click();
    EXPECT_EQ(GM::Units[unit].Cell, to) << "a still click on the mark moves";
}

TEST_F(PointerOnMap, OverTheInterfaceNoHexIsUnderThePointer) {
    const int u = OtherSide1Unit();
    ASSERT_GE(u, 0);
    PointAt(GM::Units[u].Cell);
    Frame(false);
    ASSERT_EQ(pointer.Current(), GM::Units[u].Cell);
    host.GetInput().pointerOverUI = true;
    Click();
    EXPECT_EQ(pointer.Current(), -1);
    EXPECT_NE(GM::GameStats.HotUnit, u);
}

TEST_F(PointerOnMap, OffTheMapAndAboveTheHorizonNothingIsPicked) {
    host.GetInput().pointerX = 640;
    host.GetInput().pointerY = 2;  // the sky at the top of the view
    host.Find("Main Camera")->rotation = {5, 0, 0};
    const int hot = GM::GameStats.HotUnit;
    Click();
    EXPECT_EQ(pointer.Current(), -1);
    EXPECT_EQ(GM::GameStats.HotUnit, hot);
    EXPECT_EQ(ui::CellUnderPointer(host.GetScene(), 640, 360, 0, 0), -1);  // no screen yet
}

TEST_F(PointerOnMap, WithNoCameraOnNothingIsPicked) {
    host.Find("Main Camera")->camera->enabled = false;
    PointAt(14 * 32 + 16);
    Frame(false);
    EXPECT_EQ(pointer.Current(), -1);
}

}  // namespace
}  // namespace tf
