#include <gtest/gtest.h>

#include "platform/frame_pacing.h"
#include "platform/services.h"

namespace tf {
namespace {

TEST(FramePacing, WaitsOutTheRestOfTheDisplaysPeriod) {
    const FramePacer p(50);  // 20 ms a frame
    struct Case {
        double start, now;
        bool half;
        double wait;
    };
    const Case cases[] = {
        {100, 105, false, 15},  // no vsync: the rest of the period
        {100, 120, false, 0},   // a vsync that waited: due at once
        {100, 160, false, 0},   // a slow frame: never a wait of its own
        {100, 105, true, 35},   // the battery saver's half rate
        {100, 90, false, 20},   // a clock that ran back: at most one period
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(p.WaitMs(c.start, c.now, c.half), c.wait) << c.start << " " << c.now;
    EXPECT_NEAR(FramePacer(0).PeriodMs(false), 1000.0 / 60, 1e-9);
    EXPECT_NEAR(FramePacer(1e9).PeriodMs(false), 1000.0 / 60, 1e-9);
}

TEST(FramePacing, AtHalfRateEveryOtherDisplayTickIsDrawn) {
    FramePacer p;
    int drawn = 0;
    for (int i = 0; i < 10; ++i) drawn += p.DrawThisTick(true);
    EXPECT_EQ(drawn, 5);
    // Back at full rate every tick draws, the first at once.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.DrawThisTick(false));
}

TEST(FramePacing, AnyInputOfThePlayerCountsAsActivity) {
    float x = 10, y = 10;
    Input still;
    still.pointerX = still.pointerY = 10;
    EXPECT_FALSE(PlayerActive(still, x, y));
    Input moved = still;
    moved.pointerX = 11;
    EXPECT_TRUE(PlayerActive(moved, x, y));
    EXPECT_FALSE(PlayerActive(moved, x, y)) << "the pointer now rests where it moved to";
    Input held = moved;
    held.keysDown = {262};
    EXPECT_TRUE(PlayerActive(held, x, y));
    Input pressed = moved;
    pressed.mouseReleased[1] = true;
    EXPECT_TRUE(PlayerActive(pressed, x, y));
    Input wheel = moved;
    wheel.wheel = -1;
    EXPECT_TRUE(PlayerActive(wheel, x, y));
    Input touch = moved;
    touch.touches.push_back({});
    EXPECT_TRUE(PlayerActive(touch, x, y));
}

}  // namespace
}  // namespace tf
