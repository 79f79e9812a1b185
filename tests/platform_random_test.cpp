/*
 * Checks two random sources that offer the same Range calls: a generator repeatable from its seed,
 * and one that hands out a script's values in order. Integer ranges leave out their upper end,
 * while float ranges include both ends. The seeded tests use fixed seeds, so their results do not
 * vary between runs. The scripted tests expect a ScriptError when a value does not fit the asked
 * range or the script runs out; nothing is adjusted to fit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "platform/random.h"

namespace tf {
namespace {

TEST(PlatformRandom, TheSameSeedGivesTheSameSequence) {
    SeededRandom a(42), b(42), c(43);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differ += x != c.Range(0, 1000);
        EXPECT_EQ(a.Range(-2.5f, 2.5f), b.Range(-2.5f, 2.5f));
        // Drawn and dropped so that c makes the same calls as a and b and stays in step with them.
        c.Range(-2.5f, 2.5f);
    }
    // Unrelated streams agree about once in 1000 draws, so nearly all 200 should differ; 150
    // leaves wide room.
    EXPECT_GT(differ, 150);
}

TEST(PlatformRandom, IntegerDrawsStayInsideTheHalfOpenRange) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-5, 5}, {1, 3}, {0, 100}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    SeededRandom rng(7);
    for (const auto& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = rng.Range(c.a, c.b);
            ASSERT_GE(v, c.a) << c.a << ".." << c.b;
            ASSERT_LT(v, c.b) << c.a << ".." << c.b;
            ++seen[v];
        }
        // Widened before subtracting, because INT_MAX - INT_MIN overflows an int.
        const long long span = (long long)c.b - c.a;
        if (span <= 10) {
            EXPECT_EQ((long long)seen.size(), span) << "every value turns up";
        }
    }
}

TEST(PlatformRandom, AnEmptyIntegerRangeGivesItsStartAndDrawsNothing) {
    SeededRandom rng(9), twin(9);
    EXPECT_EQ(rng.Range(3, 3), 3);
    EXPECT_EQ(rng.Range(5, 2), 5);
    // The twin has the same seed and has drawn nothing, so equal values here show that the empty
    // ranges left the generator's state alone.
    EXPECT_EQ(rng.Next(), twin.Next());
}

TEST(PlatformRandom, FloatDrawsStayInsideTheClosedRange) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {{0, 1}, {-0.75f, 0.75f}, {-25, 25}, {0, 90}, {2, 2}, {1, -1}};
    SeededRandom rng(11);
    for (const auto& c : cases) {
        // The last case gives its ends in reverse, so the bounds are sorted before checking.
        const float lo = std::fmin(c.a, c.b), hi = std::fmax(c.a, c.b);
        for (int i = 0; i < 2000; ++i) {
            const float v = rng.Range(c.a, c.b);
            ASSERT_GE(v, lo) << c.a << ".." << c.b;
            ASSERT_LE(v, hi) << c.a << ".." << c.b;
        }
    }
}

TEST(PlatformRandom, DrawsAreRoughlyUniform) {
    SeededRandom rng(2024);
    const int kDraws = 60000;
    std::vector<int> ints(6), floats(10);
    for (int i = 0; i < kDraws; ++i) {
        ++ints[rng.Range(0, 6)];
        // A float draw may be exactly 1, which would give index 10, so it is counted in the last
        // bin.
        ++floats[std::min(9, int(rng.Range(0.0f, 1.0f) * 10))];
    }
    // Each value should turn up 60000 / 6 = 10000 times and may miss by 500, which is 5 percent.
    for (int n : ints) EXPECT_NEAR(n, kDraws / 6, kDraws / 6 / 20);
    for (int n : floats) EXPECT_NEAR(n, kDraws / 10, kDraws / 10 / 20);
}

TEST(PlatformRandom, ScriptedDrawsComeOutInOrder) {
    ScriptedRandom rng({3, 7, 0.25, -5, 1});
    EXPECT_EQ(rng.Range(0, 10), 3);
    EXPECT_EQ(rng.Range(7, 8), 7);
    EXPECT_FLOAT_EQ(rng.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(rng.Range(-5, 5), -5);
    EXPECT_FLOAT_EQ(rng.Range(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(rng.Drawn(), 5u);
    EXPECT_EQ(rng.Remaining(), 0u);
    rng.Push(4);
    EXPECT_EQ(rng.Range(4, 4), 4);  // an empty range still shows in the script
}

TEST(PlatformRandom, ScriptedIntegerDrawsThatDoNotFitFail) {
    struct Case {
        double value;
        int a, b;
    };
    // 10 is the excluded upper end, 2.5 and 0.999 must not be cut down to whole numbers, 5 fails
    // because an empty range accepts just its start, and 1e12 is too large for an int.
    const Case cases[] = {{10, 0, 10}, {-1, 0, 10}, {2.5, 0, 10}, {0.999, 0, 1}, {5, 4, 4}, {1e12, 0, 100}};
    for (const auto& c : cases) {
        ScriptedRandom rng({c.value});
        EXPECT_THROW(rng.Range(c.a, c.b), ScriptError) << c.value << " in [" << c.a << ", " << c.b << ")";
    }
}

TEST(PlatformRandom, ScriptedFloatDrawsOutsideTheClosedRangeFail) {
    struct Case {
        double value;
        float a, b;
        bool fits;
    };
    // NaN makes every ordering comparison false, so a check that only asks whether a value is
    // below a or above b would let it through.
    const Case cases[] = {{0, 0, 1, true},      {1, 0, 1, true},   {1.0001, 0, 1, false},
                          {-0.5, -0.5f, 0.5f, true}, {-0.6, -0.5f, 0.5f, false}, {NAN, 0, 1, false}};
    for (const auto& c : cases) {
        ScriptedRandom rng({c.value});
        if (c.fits) {
            EXPECT_FLOAT_EQ(rng.Range(c.a, c.b), float(c.value));
        } else {
            EXPECT_THROW(rng.Range(c.a, c.b), ScriptError) << c.value;
        }
    }
}

TEST(PlatformRandom, AScriptThatRunsDryFailsAndSaysWhere) {
    ScriptedRandom rng({1});
    rng.Range(0, 2);
    try {
        rng.Range(0, 100);
        FAIL() << "a dry script must throw";
    } catch (const ScriptError& e) {
        // Draws are counted from 1 and the first used up the script, so the failing one is draw 2.
        EXPECT_NE(std::string(e.what()).find("draw 2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Range(int 0, 100)"), std::string::npos) << e.what();
    }
    EXPECT_THROW(rng.Range(0.0f, 1.0f), ScriptError);
}

}  // namespace
}  // namespace tf
