/*
 * Projects a cell's world position to screen pixels, feeds that in as the mouse pointer and checks
 * that ui::HexPointer finds the same cell again. The fixture starts a battle and fixes the camera,
 * PointAt places the pointer, and Frame passes one frame of input through the pointer and then the
 * host. Results are read from the pointer itself, from the shared GameStats and from the scene's
 * text. PointAt projects through the camera as it stands, so a camera move has to come before it.
 */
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
        // Viewport y grows upwards from the bottom while pointer y grows downwards from the top,
        // hence the flip: a v.y of 0.75 becomes pixel row 180 of 720.
        const Vec3 v = WorldToViewport(CameraViewOf(*host.Find("Main Camera"), 1280, 720), MapFunctions::GetHexPosVec(cell));
        host.GetInput().pointerX = v.x * 1280;
        host.GetInput().pointerY = (1 - v.y) * 720;
    }
    void Frame(bool press) {
        Input& in = host.GetInput();
        in.mousePressed[0] = press;
        // The pointer handles the input before the host runs its frame, so checks made after Frame
        // see the outcome of both.
        pointer.Update(host.Game(), host.GetScene(), in);
        host.Frame(1.0f / 60);
    }
    std::string HexLine() { return host.Find("Txt_MapInfo")->text->text; }
    // Skips the unit already selected, so a later change of HotUnit to the returned index can only
    // come from the press under test.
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
    Frame(true);
    EXPECT_EQ(GM::GameStats.HotUnit, u);
}

TEST_F(PointerOnMap, OverTheInterfaceNoHexIsUnderThePointer) {
    const int u = OtherSide1Unit();
    ASSERT_GE(u, 0);
    PointAt(GM::Units[u].Cell);
    Frame(false);
    ASSERT_EQ(pointer.Current(), GM::Units[u].Cell);
    host.GetInput().pointerOverUI = true;
    Frame(true);
    EXPECT_EQ(pointer.Current(), -1);
    EXPECT_NE(GM::GameStats.HotUnit, u);
}

TEST_F(PointerOnMap, OffTheMapAndAboveTheHorizonNothingIsPicked) {
    host.GetInput().pointerX = 640;
    host.GetInput().pointerY = 2;  // the sky at the top of the view
    host.Find("Main Camera")->rotation = {5, 0, 0};
    const int hot = GM::GameStats.HotUnit;
    Frame(true);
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
