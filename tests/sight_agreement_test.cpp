// Line of sight against its plain form (the walk kept as a list) for every pair of cells on
// scattered maps, and the terrain figures it reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scattered_map.h"
#include "tanglefire.h"

namespace tf {
namespace {

constexpr int kCells = kScatterCells;

struct Sight {
    int result, blkPts, dist;
    bool operator==(const Sight&) const = default;
};

void ExpectSameSightForEveryPair(const std::string& what) {
    std::vector<int> cells = {-1, 576};
    for (int c = 0; c < kCells; ++c) cells.push_back(c);
    for (int a : cells)
        for (int d : cells) {
            Sight fast{0, -7, -7}, plain{0, -7, -7};
            fast.result = MapFunctions::HexLOS(a, d, fast.blkPts, fast.dist);
            plain.result = MapFunctions::HexLOSAnyGrid(a, d, plain.blkPts, plain.dist);
            ASSERT_TRUE(fast == plain) << what << ": " << a << " to " << d << " gives " << fast.result << "/"
                                       << fast.blkPts << "/" << fast.dist << ", walked " << plain.result << "/"
                                       << plain.blkPts << "/" << plain.dist;
        }
}

TEST(SightAgreement, EveryPairOnScatteredMaps) {
    Host host(HostOptions{1, ""});
    for (uint64_t seed : {21, 34}) {
        ScatterMap(seed);
        ExpectSameSightForEveryPair("seed " + std::to_string(seed));
    }
}

// Every sighting range, down to none and past the distance of a cell off the map.
TEST(SightAgreement, EveryPairAtOtherSightingRanges) {
    Host host(HostOptions{1, ""});
    ScatterMap(55);
    for (int range : {0, 1, 40, 1000}) {
        GameManagerCS::GameStats.SightingRange = range;
        ExpectSameSightForEveryPair("range " + std::to_string(range));
    }
}

// The cost and block points read the terrain code without its text; they must still follow it.
TEST(TerrainAgreement, CostFollowsTheTerrainCode) {
    Host host(HostOptions{1, ""});
    GameManagerCS::Map.assign(1, MapType{});
    MapType& m = GameManagerCS::Map[0];
    m.Unit = -1;
    for (int type = -1; type <= 7; ++type)
        for (int jungle : {0, 1, 2}) {
            m.Type = type;
            m.Jungle = jungle;
            m.IP = -1;
            int mvc = -5;
            std::string txt = "kept";
            const int code = MapFunctions::GetTerType(0, mvc, txt);
            EXPECT_EQ(MapFunctions::GetBaseMveCost(0, -1, true), mvc) << type << "/" << jungle;
            EXPECT_EQ(MapFunctions::GetBaseMveCost(0, -1, false), mvc) << type << "/" << jungle;
            const int open = MapFunctions::GetBlkPtsForHex(0);
            // A type past the five base ones is no terrain of the table, whatever its code says.
            const int row = jungle >= 1 ? 5 : type >= 0 && type <= 4 ? type : -1;
            EXPECT_EQ(code, jungle >= 1 ? 5 : type) << type << "/" << jungle;
            EXPECT_EQ(open, row == 5 ? 30 : row == 4 ? 50 : row == 1 ? 15 : 5) << type << "/" << jungle;
            m.IP = 0;
            EXPECT_EQ(MapFunctions::GetBlkPtsForHex(0), open + 10) << type << "/" << jungle;
        }
}

}  // namespace
}  // namespace tf
