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
    EXPECT_EQ(s.Percentile(99), 4);
    EXPECT_EQ(s.Percentile(100), 250);
    EXPECT_NE(s.Summary().find("frames 100"), std::string::npos);
    EXPECT_NE(s.Summary().find("median 4.00 ms"), std::string::npos);
}

}  // namespace
}  // namespace tf
