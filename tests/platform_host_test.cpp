/*
 * Checks that a Host installs the current Platform for its own lifetime, turns seconds into clock
 * frames and gives repeatable random streams from its seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/host.h"

namespace tf {
namespace {

TEST(PlatformHost, ThePlatformIsReachableExactlyWhileAHostLives) {
    EXPECT_FALSE(Platform::HasCurrent());
    EXPECT_THROW(Platform::Current(), std::logic_error);
    {
        Host host(HostOptions{5, ""});
        EXPECT_EQ(&Platform::Current(), &host.Pf());
        EXPECT_EQ(&Platform::Current().Rng(), host.Pf().random);
    }
    EXPECT_FALSE(Platform::HasCurrent());
}

TEST(PlatformHost, AdvanceRunsWholeFramesAndIgnoresEndlessTime) {
    Host host(HostOptions{5, ""});
    host.Advance(2.0f);
    EXPECT_EQ(host.GetClock().FrameCount(), 120u);
    // Counting out an infinite time frame by frame would never return, so it must add no frames,
    // and neither may NaN or negative time.
    host.Advance(INFINITY);
    host.Advance(NAN);
    host.Advance(-1);
    EXPECT_EQ(host.GetClock().FrameCount(), 120u);
}

TEST(PlatformHost, TheSameSeedGivesTheSameRulesAndCosmeticDraws) {
    int rules[2], looks[2];
    for (int i = 0; i < 2; ++i) {
        Host host(HostOptions{77, ""});
        rules[i] = host.Pf().Rng().Range(0, 1 << 30);
        looks[i] = host.Pf().Cosmetic().Range(0, 1 << 30);
    }
    EXPECT_EQ(rules[0], rules[1]);
    EXPECT_EQ(looks[0], looks[1]);
    // With a range of 2^30 a chance match is about one in a billion.
    EXPECT_NE(rules[0], looks[0]) << "the two streams are apart";
}

}  // namespace
}  // namespace tf
