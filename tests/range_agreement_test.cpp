// Range queries against their plain forms (whole-map scans with a walk per cell) on scattered maps.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "scattered_map.h"
#include "tanglefire.h"

namespace tf {
namespace {

constexpr int kCells = kScatterCells;

// Two centres off the map and the corners of the 32 by 18 grid are listed by hand, because a
// stride above 1 would skip most of them. Repeats are harmless: they only compare the same cell
// again.
std::vector<int> Centres(int stride) {
    std::vector<int> cells = {-1, 576, 0, 31, 544, 575};
    for (int c = 0; c < kCells; c += stride) cells.push_back(c);
    return cells;
}

TEST(RangeAgreement, EveryCellEveryRangeAnyGround) {
    Host host(HostOptions{1, ""});
    ScatterMap(3);
    // The leftover 9 shows whether the query clears its output before filling it.
    std::vector<int> fast = {9}, plain;
    // The extreme ranges would expose arithmetic that overflows when a range is added to a
    // coordinate.
    for (int hex : Centres(1))
        for (int rng : {INT_MIN, -1, 0, 1, 2, 5, 10, 17, 40, INT_MAX}) {
            MapFunctions::GetCellsWithinRange(hex, rng, "ANY", fast);
            MapFunctions::GetCellsWithinRangeAnyGrid(hex, rng, "ANY", plain);
            ASSERT_EQ(fast, plain) << "hex " << hex << " range " << rng;
        }
}

TEST(RangeAgreement, OpenGroundOnScatteredMaps) {
    Host host(HostOptions{1, ""});
    for (uint64_t seed : {5, 8}) {
        ScatterMap(seed);
        std::vector<int> fast, plain;
        for (int hex : Centres(1))
            for (int rng : {0, 1, 4, 10}) {
                MapFunctions::GetCellsWithinRange(hex, rng, "OPN", fast);
                MapFunctions::GetCellsWithinRangeAnyGrid(hex, rng, "OPN", plain);
                ASSERT_EQ(fast, plain) << "seed " << seed << " hex " << hex << " range " << rng;
            }
    }
}

// Answers each draw with the first, middle or last of the range and keeps what was asked.
class RecordingRandom : public Random {
public:
    explicit RecordingRandom(int pick) : pick_(pick) {}
    int Range(int a, int b) override {
        asked.emplace_back(a, b);
        // The upper bound is exclusive: for 0 to 10 the picks give 0, 5 and 9.
        return pick_ == 0 ? a : pick_ == 1 ? a + (b - a) / 2 : b - 1;
    }
    float Range(float a, float) override { return a; }
    std::vector<std::pair<int, int>> asked;

private:
    int pick_;
};

struct Drawn {
    int cell;
    // The bounds of each integer draw, in the order they were asked for.
    std::vector<std::pair<int, int>> asked;
};

template <typename Fn>
Drawn DrawWith(Host& host, int pick, Fn fn) {
    auto r = std::make_unique<RecordingRandom>(pick);
    // Taken before the move, because r is empty afterwards while the host holds the generator. The
    // list is copied into the result, so it outlives the next SetRandom.
    RecordingRandom& rec = *r;
    host.SetRandom(std::move(r));
    const int cell = fn();
    return Drawn{cell, rec.asked};
}

TEST(RangeAgreement, RandomHexAtRangeDrawsTheSame) {
    Host host(HostOptions{1, ""});
    ScatterMap(13);
    for (int trg : Centres(7))
        for (int at : {-1, 0, 1, 2, 5, 10, 33, 40})
            for (char mde : {'+', '-', ' '})
                for (bool empty : {false, true}) {
                    // Both forms get the same pick. For -1 and -1 the remainder is -2, which falls
                    // through to the last value of the range.
                    const int pick = (trg + at) % 3;
                    const Drawn fast = DrawWith(host, pick, [&] {
                        return MapFunctions::GetRandomHexAtRange(trg, at, mde, empty);
                    });
                    const Drawn plain = DrawWith(host, pick, [&] {
                        return MapFunctions::GetRandomHexAtRangeAnyGrid(trg, at, mde, empty);
                    });
                    ASSERT_EQ(fast.cell, plain.cell) << trg << " at " << at << " '" << mde << "' " << empty;
                    // Equal cells could still come from different draws. Matching bounds in
                    // matching order means swapping one form for the other leaves later random
                    // results unchanged.
                    ASSERT_EQ(fast.asked, plain.asked) << trg << " at " << at << " '" << mde << "' " << empty;
                }
}

}  // namespace
}  // namespace tf
