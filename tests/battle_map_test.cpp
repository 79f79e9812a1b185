/*
 * Checks the authored battle map against what the missions need from it: valid rows, exits on
 * trails, usable ground for units and camps, and connected trails and river. The fixture copies
 * the terrain into the shared hex records before each test, and the cost helpers work from those
 * records through MapFunctions. Connectivity is tested by a flood fill over a table of allowed
 * hexes. Hexes are numbered row by row, 32 to a row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf {
namespace {

// 18 rows of 32 hexes, so valid cells run from 0 to 575.
constexpr int kCells = 576;

// The battle's hex records as set-up leaves them, optionally with every jungle hex grown dense.
void LoadAuthoredMap(bool allDense) {
    // Starts from blank records, so a second call in one test keeps nothing of the first layout.
    GameManagerCS::Map.assign(kCells, MapType{});
    for (int cell = 0; cell < kCells; ++cell) {
        MapType& m = GameManagerCS::Map[cell];
        m.Type = content::BaseTerrain(cell);
        // Only jungle hexes can be dense; other terrain keeps 0 whatever the flag says.
        m.Jungle = allDense && m.Type == Jungle ? 1 : 0;
        m.Unit = -1;
        m.IP = -1;
    }
}

// The cost comes back through a reference and the terrain text is dropped. The map must be loaded
// beforehand.
int BasicCost(int cell) {
    int mvc = 0;
    std::string txt;
    MapFunctions::GetTerType(cell, mvc, txt);
    return mvc;
}

// Counts hexes costing 1 to 3 within the range. The centre is at distance 0, so it counts too if
// its own cost fits.
int OpenWithin(int centre, int rng) {
    int open = 0;
    for (int d = 0; d < kCells; ++d) {
        const int cost = BasicCost(d);
        if (MapFunctions::HexDist(centre, d) <= rng && cost >= 1 && cost <= 3) ++open;
    }
    return open;
}

class BattleMap : public testing::Test {
protected:
    // Constructed before SetUp runs, so the map is laid over whatever the host prepares.
    Host host{HostOptions{3, ""}};
    void SetUp() override { LoadAuthoredMap(false); }
};

TEST_F(BattleMap, EveryRowIsThirtyTwoKnownLetters) {
    ASSERT_EQ(content::kBattleMap.size(), 18u);
    for (std::string_view row : content::kBattleMap) {
        EXPECT_EQ(row.size(), 32u) << row;
        // Any character outside these five would be a terrain letter the map does not use.
        EXPECT_EQ(row.find_first_not_of(".jtsg"), std::string_view::npos) << row;
    }
}

TEST_F(BattleMap, ExitHexesAreTrails) {
    MapFunctions::InitMapExitPoints();
    for (int edge = 1; edge <= 2; ++edge)
        for (int k = 0; k < 3; ++k) {
            const int hex = GameManagerCS::MapExitPoints[edge][k];
            EXPECT_EQ(content::BaseTerrain(hex), Path) << "exit " << hex;
        }
}

struct PlacedHexes {
    const char* what;
    std::vector<int> hexes;
};

// Cell numbers are row * 32 + column; 487, for example, is row 15, column 7. Moving terrain in the
// authored map can invalidate these entries.
const PlacedHexes kPlacements[] = {
    {"leader", {487, 497, 538, 67, 82, 93, 327, 369, 347, 529}},
    {"flag", {432, 144}},
    {"objective", {304, 1, 70, 44, 58, 62}},
    {"US camp position", {367, 397, 427, 369, 403, 437}},
    {"US camp barricade", {368, 398, 428, 458, 490, 402, 436, 470, 502}},
    {"US camp garrison", {367, 399, 431, 463, 397, 429, 461, 493, 427, 459, 491, 523,
                          369, 401, 433, 465, 403, 435, 467, 499, 437, 469, 501, 533}},
    {"VC camp position", {175, 141, 107, 177, 147, 117}},
    {"VC camp barricade", {208, 174, 140, 106, 74, 178, 148, 118, 86}},
    {"VC camp garrison", {175, 143, 111, 79, 141, 109, 77, 45, 107, 75, 43, 11,
                          177, 145, 113, 81, 147, 115, 83, 51, 117, 85, 53, 21}},
};

TEST_F(BattleMap, PlacementsStandOnPassableGroundOutOfTheWater) {
    for (const PlacedHexes& p : kPlacements)
        for (int hex : p.hexes) {
            SCOPED_TRACE(std::string(p.what) + " " + std::to_string(hex));
            EXPECT_GT(BasicCost(hex), 0);
            // Checked apart from the cost, because a positive cost alone does not rule out a
            // stream.
            EXPECT_NE(content::BaseTerrain(hex), Stream);
        }
}

struct OpenGround {
    int leader;
    int radius;
    int atLeast;
};

// Side 1 raises eight members within 3 of a leader (three within 2 on the recon mission);
// side 2 scatters up to nine within 6.
const OpenGround kOpenGround[] = {
    {487, 3, 8}, {497, 3, 8}, {538, 3, 8}, {327, 3, 8}, {369, 3, 8}, {347, 3, 8},
    {529, 2, 3}, {67, 6, 12}, {82, 6, 12}, {93, 6, 12},
};

TEST_F(BattleMap, LeadersHaveOpenGroundForTheirSquads) {
    // Both growths are tried because jungle density can change the cost, and with it the number of
    // hexes that count as open.
    for (bool dense : {false, true}) {
        LoadAuthoredMap(dense);
        for (const OpenGround& g : kOpenGround)
            EXPECT_GE(OpenWithin(g.leader, g.radius), g.atLeast)
                << "leader " << g.leader << (dense ? " in dense jungle" : "");
    }
}

// Flood fill over neighbours marked passable. The starting hex is included without being tested,
// so callers choose it with care. A hex is queued only when its insertion into seen is new, which
// makes the loop end even where paths form rings.
std::set<int> Reachable(int from, const std::vector<int>& passable) {
    std::set<int> seen{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        const int hex = todo.back();
        todo.pop_back();
        std::vector<int> adj;
        MapFunctions::GetAdjHexes(hex, adj);
        for (int n : adj)
            if (n >= 0 && passable[n] && seen.insert(n).second) todo.push_back(n);
    }
    return seen;
}

TEST_F(BattleMap, TrailsJoinEveryNorthernExitToEverySouthernOne) {
    std::vector<int> trail(kCells);
    for (int c = 0; c < kCells; ++c) trail[c] = content::BaseTerrain(c) == Path;
    // The northern exits lie in row 0 and the southern ones in row 17, where 551 is 17 * 32 + 7.
    for (int north : {2, 18, 28}) {
        const std::set<int> network = Reachable(north, trail);
        for (int south : {551, 561, 571}) EXPECT_TRUE(network.count(south)) << north << " to " << south;
    }
}

TEST_F(BattleMap, TheRiverCrossesTheMapAndTrailsFordIt) {
    // A ford is a trail hex at the water's edge; the water runs on through it.
    std::vector<int> water(kCells);
    int fords = 0;
    for (int c = 0; c < kCells; ++c) {
        const int type = content::BaseTerrain(c);
        if (type == Stream) water[c] = 1;
        if (type != Path) continue;
        std::vector<int> adj;
        MapFunctions::GetAdjHexes(c, adj);
        int wet = 0;
        for (int n : adj) wet += n >= 0 && content::BaseTerrain(n) == Stream;
        // The comma joins both actions under the one condition: the trail hex becomes part of the
        // water and is counted as a ford.
        if (wet >= 1) water[c] = 1, ++fords;
    }
    EXPECT_GE(fords, 3);
    bool crosses = false;
    for (int row = 0; row < 18 && !crosses; ++row) {
        const int west = row * 32;
        // A crossing must begin on a real stream hex at the western edge; a ford marked as water
        // does not qualify.
        if (!water[west] || content::BaseTerrain(west) != Stream) continue;
        // Column 31 is the eastern edge, as in hex 63 = 1 * 32 + 31. One such hex in the flooded
        // set proves the crossing.
        for (int hex : Reachable(west, water)) crosses = crosses || hex % 32 == 31;
    }
    EXPECT_TRUE(crosses);
}

TEST_F(BattleMap, MostOfTheLandIsJungle) {
    int jungle = 0, other = 0;
    // The conditional picks one of the two counters itself, and the increment then applies to that
    // one.
    for (int c = 0; c < kCells; ++c) (content::BaseTerrain(c) == Jungle ? jungle : other)++;
    EXPECT_GT(jungle, other);
}

}  // namespace
}  // namespace tf
