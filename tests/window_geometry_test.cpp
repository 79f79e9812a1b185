/*
 * Checks how a window's place and size are chosen from a stored geometry, a list of monitor
 * rectangles and a requested size, and how that geometry is kept in the preference store. The
 * placement tests hand ChooseWindowGeometry literal monitor lists and compare the result through
 * one shared helper. Another test bounds the drawable side by the driver's limits and derives the
 * window side from it. The last two write geometry to preferences and read it back, first in a
 * memory store and then beside a saved battle, whose own values must not change.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "platform/window_geometry.h"
#include "storage/checkpoint_check.h"
#include "support/started_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

// A 1920 x 1080 primary with a 40-pixel panel at the bottom, and a 1280 x 1024 monitor to its right.
const std::vector<ScreenArea> kTwoMonitors = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
// The last field tells a size given on the command line (true) from a mere default (false). A
// default gives way to a usable stored size and shrinks to fit a small screen; a given size does
// neither.
const WindowRequest kDefault{1280, 720, false};

// Also demands that a position was chosen, so it does not suit a result made without monitors.
void ExpectGeometry(const WindowGeometry& g, int x, int y, int w, int h, bool maximised, const std::string& what) {
    EXPECT_EQ(g.x, x) << what;
    EXPECT_EQ(g.y, y) << what;
    EXPECT_EQ(g.w, w) << what;
    EXPECT_EQ(g.h, h) << what;
    EXPECT_EQ(g.maximised, maximised) << what;
    EXPECT_TRUE(g.positioned) << what;
}

// A rejected geometry is dropped whole, its maximised flag included, and the default is centred on
// the first monitor: x = (1920 - 1280) / 2 = 320, y = (1040 - 720) / 2 = 160. Hanging off an edge
// is allowed while enough of the top edge can be reached: at x 3100 there are 100 pixels left
// before the second monitor ends at 3200, whereas at y 1020 only 20 rows remain above the panel.
// The INT_MAX and INT_MIN rows need edge sums wider than int.
TEST(WindowGeometry, StoredGeometryIsKeptWhileItStillLiesOnAMonitor) {
    struct Case {
        const char* what;
        WindowGeometry stored;
        int x, y, w, h;
        bool maximised;
    } cases[] = {
        {"on the primary", {100, 80, 1600, 900, false}, 100, 80, 1600, 900, false},
        {"on the second monitor", {2000, 50, 1000, 800, false}, 2000, 50, 1000, 800, false},
        {"maximised", {300, 200, 1000, 600, true}, 300, 200, 1000, 600, true},
        {"hanging off the right, title bar reachable", {3100, 10, 800, 600, false}, 3100, 10, 800, 600, false},
        {"off every monitor", {5000, 100, 800, 600, false}, 320, 160, 1280, 720, false},
        {"title bar above the screen", {100, -30, 800, 600, false}, 320, 160, 1280, 720, false},
        {"top edge at the bottom of the screen", {100, 1020, 800, 600, false}, 320, 160, 1280, 720, false},
        {"larger than any monitor", {0, 0, 2560, 1440, true}, 320, 160, 1280, 720, false},
        {"too small", {100, 100, 10, 600, false}, 320, 160, 1280, 720, false},
        {"zero size", {100, 100, 0, 0, false}, 320, 160, 1280, 720, false},
        {"negative size", {100, 100, -800, 600, false}, 320, 160, 1280, 720, false},
        {"overflowing sums", {INT_MAX, INT_MAX, 16384, 16384, false}, 320, 160, 1280, 720, false},
        {"far to the left", {INT_MIN, 0, 800, 600, false}, 320, 160, 1280, 720, false},
    };
    for (const Case& c : cases) {
        const WindowGeometry g = ChooseWindowGeometry(c.stored, kTwoMonitors, kDefault);
        ExpectGeometry(g, c.x, c.y, c.w, c.h, c.maximised, c.what);
        // Only a size the window really had is kept from being scaled up again.
        EXPECT_EQ(g.exactSize, c.w == c.stored.w && c.x == c.stored.x) << c.what;
    }
}

TEST(WindowGeometry, WithNothingStoredTheDefaultOpensCentredAndFitsASmallScreen) {
    ExpectGeometry(ChooseWindowGeometry(std::nullopt, kTwoMonitors, kDefault), 320, 160, 1280, 720, false, "wide");
    const std::vector<ScreenArea> small = {{0, 0, 1024, 600}};
    ExpectGeometry(ChooseWindowGeometry(std::nullopt, small, kDefault), 0, 0, 1024, 600, false, "small");
    // Areas with no size (a monitor being unplugged) are passed over.
    const std::vector<ScreenArea> gone = {{0, 0, 0, 0}, {1920, 0, 1280, 1024}};
    // The empty area is skipped, so centring uses the second one: x = 1920 + (1280 - 1280) / 2 and
    // y = (1024 - 720) / 2 = 152.
    ExpectGeometry(ChooseWindowGeometry(std::nullopt, gone, kDefault), 1920, 152, 1280, 720, false, "gone");
}

// The stored corner survives a given size, but the stored maximised flag does not, since a
// maximised window would not have the size asked for.
TEST(WindowGeometry, ACommandLineSizeWinsOverTheStoredOne) {
    const WindowRequest given{1024, 768, true};
    const WindowGeometry placed = ChooseWindowGeometry(WindowGeometry{100, 80, 1600, 900, true}, kTwoMonitors, given);
    ExpectGeometry(placed, 100, 80, 1024, 768, false, "stored place, given size");
    EXPECT_FALSE(placed.exactSize);
    // With the stored corner off every monitor, the given size is centred instead: (1920 - 1024) /
    // 2 = 448 and (1040 - 768) / 2 = 136.
    ExpectGeometry(ChooseWindowGeometry(WindowGeometry{9000, 80, 1600, 900, false}, kTwoMonitors, given), 448, 136,
                   1024, 768, false, "off screen: centred");
    // Asked for, so larger than the screen is kept as asked, with its corner on the screen.
    const std::vector<ScreenArea> xvfb = {{0, 0, 1280, 720}};
    // Plain centring would give x = (1280 - 1920) / 2 = -320, so the corner is held at the area's
    // origin.
    ExpectGeometry(ChooseWindowGeometry(std::nullopt, xvfb, WindowRequest{1920, 1080, true}), 0, 0, 1920, 1080, false,
                   "larger than the screen");
}

// A monitor at the far edge of the coordinates: centring on it stays within them.
TEST(WindowGeometry, AMonitorNearTheEdgeOfTheCoordinatesCentresWithoutOverflowing) {
    const std::vector<ScreenArea> far = {{INT_MAX - 100, INT_MAX - 50, 1920, 1080}};
    const WindowGeometry g = ChooseWindowGeometry(std::nullopt, far, kDefault);
    // Centring adds 320 to INT_MAX - 100 and 180 to INT_MAX - 50; both pass the top of int and are
    // held at INT_MAX.
    EXPECT_EQ(g.x, INT_MAX);
    EXPECT_EQ(g.y, INT_MAX);
    EXPECT_EQ(g.w, 1280);
    // Here the same 320 still fits, which shows that the clamp leaves representable results alone.
    const std::vector<ScreenArea> wide = {{INT_MAX - 3000, 0, 1920, 1080}};
    EXPECT_EQ(ChooseWindowGeometry(std::nullopt, wide, kDefault).x, INT_MAX - 3000 + 320);
}

// The framebuffer stays within the least of the driver's limits and the command line's bound; the
// window within what that framebuffer allows at the screen's pixel ratio.
TEST(WindowGeometry, TheDrawnSizeKeepsToTheDriversLeastLimit) {
    struct Case {
        const char* what;
        std::initializer_list<int> limits;
        float ratio;
        int drawable, window;
    } cases[] = {
        {"a software driver", {16384, 16384, 8192, 16384}, 1.0f, 8192, 8192},
        {"a large GPU", {32768, 32768, 32768, 32768}, 1.0f, kMaxWindowSide, kMaxWindowSide},
        {"high DPI", {16384, 16384, 16384, 16384}, 2.0f, 16384, 8192},
        {"a driver reporting nothing", {0, 0, -1, 0}, 1.0f, kMaxWindowSide, kMaxWindowSide},
        {"no ratio known yet", {4096, 4096, 4096, 4096}, 0.0f, 4096, 4096},
    };
    for (const Case& c : cases) {
        // Limits of zero or less count as not reported, and kMaxWindowSide caps the rest. The
        // window side is the drawable side divided by the pixel ratio, 16384 / 2 = 8192, with a
        // ratio of 0 treated as 1.
        const int drawable = DrawableSide(c.limits);
        EXPECT_EQ(drawable, c.drawable) << c.what;
        EXPECT_EQ(WindowSideFor(drawable, c.ratio), c.window) << c.what;
    }
}

TEST(WindowGeometry, WithoutMonitorsOnlyTheSizeIsChosen) {
    // With no monitor to test against, the stored size is still preferred to the default, but its
    // corner is not used as a position.
    const WindowGeometry g = ChooseWindowGeometry(WindowGeometry{100, 80, 1600, 900, false}, {}, kDefault);
    EXPECT_FALSE(g.positioned);
    EXPECT_EQ(g.w, 1600);
    EXPECT_EQ(g.h, 900);
}

TEST(WindowGeometry, StoresUnderItsOwnKeysAndReadsOnlyWholeNumbers) {
    MemoryPrefStore prefs;
    EXPECT_FALSE(LoadWindowGeometry(prefs));
    // The negative x checks that a sign survives the round trip, as a window partly off the left
    // edge needs.
    StoreWindowGeometry(prefs, WindowGeometry{-40, 25, 1500, 850, true});
    const std::optional<WindowGeometry> back = LoadWindowGeometry(prefs);
    ASSERT_TRUE(back);
    ExpectGeometry(*back, -40, 25, 1500, 850, true, "round trip");
    EXPECT_EQ(prefs.Values().size(), 5u);

    // Each case starts from a fresh copy of the good store, so just one value is wrong at a time.
    MemoryPrefStore tampered = prefs;
    tampered.SetString(kWinWKey, "1500");
    EXPECT_FALSE(LoadWindowGeometry(tampered)) << "text in place of a number";
    tampered = prefs;
    tampered.SetFloat(kWinXKey, 1.5f);
    EXPECT_FALSE(LoadWindowGeometry(tampered)) << "a fraction";
    tampered = prefs;
    tampered.DeleteKey(kWinHKey);
    EXPECT_FALSE(LoadWindowGeometry(tampered)) << "a key missing";
    tampered = prefs;
    // An odd flag does not reject the geometry as a bad coordinate or size does: 7 simply reads as
    // not maximised.
    tampered.SetInt(kWinMaxKey, 7);
    EXPECT_FALSE(LoadWindowGeometry(tampered)->maximised);
}

TEST(WindowGeometry, WritingItLeavesTheCheckpointAsItWas) {
    test::StartedBattle battle(11, 0.5f);
    Host& host = battle.host;
    ASSERT_TRUE(host.IO().SaveGame());
    // A copy, taken after the game is saved and before the geometry is written, so later writes
    // cannot alter it.
    const std::map<std::string, PrefStore::Value> before = host.Prefs().Values();
    StoreWindowGeometry(host.Prefs(), WindowGeometry{10, 20, 800, 600, false});
    ASSERT_TRUE(host.Prefs().Save());

    std::map<std::string, PrefStore::Value> after = host.Prefs().Values();
    // Each erase must remove exactly one entry, proving the key was written. Had a key clashed
    // with one of the checkpoint's, erasing it here would leave the map short of the earlier copy
    // and fail the comparison below.
    for (const char* key : {kWinXKey, kWinYKey, kWinWKey, kWinHKey, kWinMaxKey}) EXPECT_EQ(after.erase(key), 1u);
    EXPECT_TRUE(after == before);
    checkpoint::CheckPoint cp;
    EXPECT_TRUE(checkpoint::ReadCheckPoint(host.Prefs(), cp));
}

}  // namespace
}  // namespace tf
