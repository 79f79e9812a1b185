/*
 * Checks the frame time statistics: median and percentiles, the time to the first frame, draw
 * counts, and the summary text that reports them. Samples are added one by one and ranked when
 * asked for, so their order of arrival must not matter. Parts of the summary appear only once
 * their data has been given.
 */
#include <gtest/gtest.h>

#include "platform/frame_stats.h"

namespace tf {
namespace {

TEST(FrameStats, MedianAndPercentileByNearestRank) {
    FrameStats none;
    EXPECT_EQ(none.Median(), 0);
    FrameStats one;
    one.Add(7);
    EXPECT_EQ(one.Percentile(99), 7);
    // 100 .. 1 ms: added in falling order, ranked in rising order.
    FrameStats t;
    for (int i = 1; i <= 100; ++i) t.Add(101 - i);
    // The nearest rank is always a real sample: rank 50 of 100 gives 50, not the average 50.5.
    EXPECT_EQ(t.Median(), 50);
    EXPECT_EQ(t.Percentile(99), 99);
    EXPECT_EQ(t.Percentile(100), 100);
    EXPECT_EQ(t.Percentile(1), 1);
}

TEST(FrameStats, OneSlowFrameShowsInTheTailNotTheMedian) {
    FrameStats s;
    for (int i = 0; i < 99; ++i) s.Add(4);
    s.Add(250);
    EXPECT_EQ(s.Median(), 4);
    // Rank 99 is the last of the ninety-nine 4 ms frames, so the slow one shows only at 100.
    EXPECT_EQ(s.Percentile(99), 4);
    EXPECT_EQ(s.Percentile(100), 250);
    EXPECT_NE(s.Summary().find("frames 100"), std::string::npos);
    EXPECT_NE(s.Summary().find("median 4.00 ms"), std::string::npos);
}

TEST(FrameStats, FirstFrameIsKeptOnceAndNamedInTheSummary) {
    FrameStats s;
    s.Add(3);
    EXPECT_EQ(s.Summary().find("first frame"), std::string::npos);
    s.FirstFrame(-1);  // an unreadable start time leaves it unknown
    EXPECT_LT(s.FirstFrameMs(), 0);
    s.FirstFrame(212.4);
    s.FirstFrame(900);
    EXPECT_EQ(s.FirstFrameMs(), 212.4);
    EXPECT_NE(s.Summary().find("median 3.00 ms, 99th percentile 3.00 ms, first frame after 212 ms"), std::string::npos);
}

TEST(FrameStats, DrawCountsGiveTheMedianAndTheWorstFrame) {
    FrameStats s;
    s.Add(2);
    EXPECT_EQ(s.Summary().find("draw calls"), std::string::npos);
    // Sorted, the calls are 38, 39, 40, 41, 300, so the middle is 40. Binds use integer division,
    // giving 3, 3, 4, 4, 30 and a median of 4.
    for (int calls : {40, 38, 41, 39, 300}) s.AddDraws(calls, calls * 100L, calls / 10);
    EXPECT_EQ(s.MedianDrawCalls(), 40);
    EXPECT_EQ(s.WorstDrawCalls(), 300);
    EXPECT_NE(s.Summary().find("median 40 draw calls (worst 300), 4000 triangles, 4 texture binds"), std::string::npos);
}

#if defined(__linux__)
TEST(FrameStats, ProcessAgeIsReadAndGrows) {
    const double a = MsSinceProcessStart();
    ASSERT_GE(a, 0);
    const double b = MsSinceProcessStart();
    EXPECT_GE(b, a);
}
#endif

}  // namespace
}  // namespace tf
