/*
 * Pins down where a preview panel goes and how tall its text runs, using plain rectangles and no
 * battle state. Each test walks a table: one asks for a spot next to a target, one for a spot in
 * the free band of an upright screen, one for a line count. The expected figures are worked out by
 * hand from the screen, panel and gap sizes, so changing those means reworking the tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "interface/preview_place.h"

namespace tf {
namespace {

using ui::Rect;

// A 1000 x 600 screen, a panel of 300 x 200 and a gap of 10.
constexpr float kW = 1000, kH = 600, kPw = 300, kPh = 200, kGap = 10;

struct Case {
    const char* what;
    Rect target;
    std::vector<Rect> clear;
    // Empty when no spot is expected; otherwise its w is also the width asked for.
    std::optional<Rect> want;
};

TEST(PreviewPlace, StandsOnTheSideWithRoomAndSlidesClearOfPanels) {
    // In the first case x is 200 + 40 + 10 = 250 and y is 250 + 30 - 100 = 180. Past a panel
    // ending at 220 the slide stops at 230; past one ending at 300 it would stop at 310, level
    // with the target's foot, so the spot below is taken instead.
    const Case cases[] = {
        {"right of a target on the left, centred on it", {200, 250, 40, 60}, {}, Rect{250, 180, kPw, kPh}},
        {"left of a target on the right", {900, 250, 40, 60}, {}, Rect{590, 180, kPw, kPh}},
        {"pulled down inside the top edge", {20, 15, 40, 60}, {}, Rect{70, 10, kPw, kPh}},
        {"pulled up inside the bottom edge", {480, 520, 40, 60}, {}, Rect{530, 390, kPw, kPh}},
        {"on the left where a panel fills the right", {480, 520, 40, 60}, {{520, 0, 480, 600}},
         Rect{170, 390, kPw, kPh}},
        {"slid down past a panel, still beside", {200, 250, 40, 60}, {{250, 100, 300, 120}},
         Rect{250, 230, kPw, kPh}},
        {"below where neither side has room", {200, 250, 40, 60}, {{250, 150, 300, 150}},
         Rect{70, 320, kPw, kPh}},
        {"below a target in the middle of a screen too narrow for either side", {480, 100, 40, 60}, {},
         Rect{260, 170, kPw + 180, kPh}},
        {"nowhere when panels leave no room", {480, 250, 40, 60}, {{0, 0, 470, 600}, {530, 0, 470, 600}, {470, 0, 60, 240}, {470, 320, 60, 280}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const float w = c.want ? c.want->w : kPw;
        const std::optional<Rect> got = ui::PlaceBeside(c.target, w, kPh, c.clear, kW, kH, kGap);
        // A mismatch must stop the test here, as the lines below read through both optionals.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (!got) continue;
        EXPECT_FLOAT_EQ(got->x, c.want->x) << c.what;
        EXPECT_FLOAT_EQ(got->y, c.want->y) << c.what;
        EXPECT_FLOAT_EQ(got->w, c.want->w) << c.what;
        EXPECT_FLOAT_EQ(got->h, c.want->h) << c.what;
    }
}

// An upright 400 x 1000 screen: panels above to 200 and below from 800, a strip of map between.
TEST(PreviewPlace, UprightItTakesTheStripsFootOrHeadWhicheverLeavesTheActionInView) {
    // The band runs from 200 to 800, so the foot spot is at 800 - 10 - 100 = 690 and the head spot
    // at 200 + 10 = 210. Counting the overlay as an edge would leave no band.
    const std::vector<Rect> panels = {{0, 0, 400, 200}, {0, 800, 400, 200}, {0, 0, 400, 1000}};  // the last: an overlay
    const Rect unitPanel{0, 800, 400, 120};
    struct Strip {
        const char* what;
        std::vector<Rect> keep;
        std::optional<Rect> fallback;
        Rect want;
    };
    // In the last case the foot hides one kept rect and the head two, so the foot wins.
    const Strip cases[] = {
        {"nothing to keep: the foot", {}, unitPanel, {50, 690, 300, 100}},
        {"the unit at the foot: the head", {{180, 700, 40, 40}}, unitPanel, {50, 210, 300, 100}},
        {"the unit at the head: the foot", {{180, 230, 40, 40}}, unitPanel, {50, 690, 300, 100}},
        {"a path from foot to head: over the unit panel", {{180, 700, 40, 40}, {180, 230, 40, 40}}, unitPanel,
         {50, 800, 300, 100}},
        {"a path from foot to head, no panel to cover: the foot, covering as few",
         {{180, 700, 40, 40}, {180, 230, 40, 40}, {100, 220, 40, 40}}, std::nullopt, {50, 690, 300, 100}},
    };
    for (const Strip& c : cases) {
        const Rect r = ui::PlaceInStrip(300, 100, panels, c.keep, 400, 1000, 10, c.fallback);
        EXPECT_FLOAT_EQ(r.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.want.y) << c.what;
        EXPECT_FLOAT_EQ(r.h, c.want.h) << c.what;
    }
    EXPECT_FLOAT_EQ(ui::PlaceInStrip(300, 150, panels, {{180, 700, 40, 40}, {180, 230, 40, 40}}, 400, 1000, 10, unitPanel).h,
                    120)
        << "cut to the panel it covers";
}

TEST(PreviewPlace, WrappedLinesCountEachLineAndItsWrapsGenerously) {
    struct Lines {
        const char* text;
        int want;  // at 20 letters a line: 240 wide in type of 20, 0.6 of the size a letter
    };
    // An empty line still counts as one. Twenty letters fill a line exactly, 21 need a second and
    // 45 a third.
    const Lines cases[] = {{"", 1}, {"short", 1}, {"one\ntwo\n\nfour", 4}, {"twenty-one letters..", 1},
                           {"twenty-one letters...", 2}, {"a line of forty-five letters, wrapped thrice.", 3}};
    for (const Lines& c : cases) EXPECT_EQ(ui::WrappedLines(c.text, 240, 20), c.want) << c.text;
}

}  // namespace
}  // namespace tf
