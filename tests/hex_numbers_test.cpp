/*
 * Covers the four-digit hex numbers drawn on the map and their link with the battle log.
 * HexNumbersSetting switches the labels and stores the choice in the preferences, which a later
 * Host reads at Start. LastHexNamed turns a log line back into a cell, and pressing such a line in
 * the LogPanel closes the panel and brings that hex on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/camera_aim.h"
#include "interface/battle_log.h"
#include "interface/hex_numbers.h"
#include "interface/log_panel.h"
#include "support/started_battle.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// Dereferences the object and its component unchecked, so both must exist in the host's scene.
HexNumbersSetting& Setting(Host& host) { return *host.Find("HexNumbers")->GetComponent<HexNumbersSetting>(); }

TEST(HexNumbers, OffAtFirstThenEachHexNumberedAsTheLogNamesItAndKept) {
    // Both hosts use the same prefs folder, and the inner block ends the first one before the
    // second starts, so the choice can only come back through what was stored.
    fixtures::TempDir dir;
    {
        Host host(HostOptions{3, dir / "prefs"});
        host.Start();
        EXPECT_FALSE(Setting(host).On());
        EXPECT_TRUE(host.Pf().Scn().labels.empty());
        EXPECT_EQ(host.Find("Btn_HexNumbers")->button->label, "Hex numbers: Off");
        host.Find("Btn_Start")->button->onClick();
        host.Advance(0.2f);
        // The switch stands with the log's button, and H turns it over.
        EXPECT_TRUE(host.Find("Btn_HexNumbers")->ActiveInHierarchy());
        host.GetInput().keysPressed = {'H'};
        host.Frame(1.0f / 60);
        ASSERT_TRUE(Setting(host).On());
        EXPECT_EQ(host.Find("Btn_HexNumbers")->button->label, "Hex numbers: On");
        const auto& labels = host.Pf().Scn().labels;
        ASSERT_EQ(labels.size(), 576u);
        // Labels are indexed by cell, so row 6, column 17 is entry 209.
        const int cell = 6 * 32 + 17;
        EXPECT_EQ(labels[cell].text, "0617");
        const Vec3 at = MapFunctions::GetHexPosVec(cell);
        EXPECT_EQ(labels[cell].at.x, at.x);
        EXPECT_LT(labels[cell].at.z, at.z);  // toward the hex's south edge, in front of its counter
        // 0.85 is half the 1.7 between rows, so the label stays inside its own hex.
        EXPECT_GT(labels[cell].at.z, at.z - 0.85f);
        // The default of -1 tells a stored value from one that was never written.
        EXPECT_EQ(host.Prefs().GetInt("TF_HexNumbers", -1), 1);
    }
    Host again(HostOptions{4, dir / "prefs"});
    again.Start();
    EXPECT_TRUE(Setting(again).On());
    EXPECT_EQ(again.Pf().Scn().labels.size(), 576u);
    Setting(again).Toggle();
    EXPECT_TRUE(again.Pf().Scn().labels.empty());
    EXPECT_EQ(again.Prefs().GetInt("TF_HexNumbers", -1), 0);
}

TEST(HexNumbers, OnlyAStoredOneTurnsThemOn) {
    for (const int stored : {0, 2, -1}) {
        Host host(HostOptions{3, ""});
        // The value must be stored before Start, which is when it is read.
        host.Prefs().SetInt("TF_HexNumbers", stored);
        host.Start();
        EXPECT_FALSE(Setting(host).On()) << stored;
    }
}

// A number counts only as exactly four digits with row 00 to 17 and column 00 to 31. Where a line
// holds two, as in a move, the last is the destination.
TEST(HexNumbers, ALineNamesTheHexItWritesLast) {
    const struct {
        const char* line;
        int cell;
    } cases[] = {
        {"VC-3 moves from 0304 to 0617.", 6 * 32 + 17},
        {"An unknown NVA-VC unit comes into sight at 1731.", 17 * 32 + 31},
        {"// Hex: 1517 Trail MvC: 1", 15 * 32 + 17},
        {"Alpha Squad: Sgt Hill Eliminated", -1},
        {"moved to 1800", -1},    // no row 18
        {"moved to 0532", -1},    // no column 32
        {"turn 12345 came", -1},  // a longer number is no hex
        {"US Turn: 10", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(LastHexNamed(c.line), c.cell) << c.line;
}

TEST(HexNumbers, PressingALogLineThatNamesAHexCentresTheMapThere) {
    test::StartedBattle b(41);
    Host& host = b.host;
    const int far = 16 * 32 + 2;
    const Vec3 place = MapFunctions::GetHexPosVec(far);
    MoveCameraToPlace(host.Pf(), MapFunctions::GetHexPosVec(1 * 32 + 29));
    // Without this check the final one could pass with the camera never having moved.
    ASSERT_FALSE(IsPlaceOnScreen(host.Pf(), place));
    host.UI().AddToReport("VC-3 moves from 0304 to 1602.", true);
    host.UI().AddToReport("Alpha Squad: Sgt Hill Eliminated", true);
    LogPanel& log = *host.Find("LogKeeper")->GetComponent<LogPanel>();
    log.Toggle();
    host.Frame(1.0f / 60);
    const auto& rows = log.lineRows;
    int named = -1, plain = -1;
    // Rows are found by their text, so the test does not depend on the order in which the panel
    // lists them.
    for (int r = 0; r < int(rows.size()); ++r) {
        if (rows[r]->text->text == "VC-3 moves from 0304 to 1602.") named = r;
        if (rows[r]->text->text == "Alpha Squad: Sgt Hill Eliminated") plain = r;
    }
    ASSERT_GE(named, 0);
    ASSERT_GE(plain, 0);
    EXPECT_TRUE(rows[named]->button->interactable);
    EXPECT_FALSE(rows[plain]->button->interactable);

    // Calling onClick directly gets round the disabled state, so the handler itself must leave the
    // panel open when a line names no hex.
    rows[plain]->button->onClick();
    EXPECT_TRUE(host.Find("UIPnl_Log")->activeSelf());
    rows[named]->button->onClick();
    EXPECT_FALSE(host.Find("UIPnl_Log")->activeSelf());
    host.Advance(1.0f);
    EXPECT_TRUE(IsPlaceOnScreen(host.Pf(), place));
}

}  // namespace
}  // namespace tf
