/*
 * Checks the two fortified camps, first as a pure layout and then as built into a new battle with
 * units, works and objective. The expected hexes stand in one table, which the later tests reuse
 * to see where the men and works ended up. Some tests script the random draws to fix each man
 * exactly, while others leave them seeded and check limits that must hold for whatever is drawn.
 */
#include <gtest/gtest.h>

#include "forces_fixture.h"
#include "missions/fort_layout.h"

namespace tf::forces {
namespace {

using GM = GameManagerCS;

// The order inside the lists matters, because whole vectors are compared and men are placed on
// positions in this order. The first three positions form one arm of the camp and the last three
// the other.
struct CampTable {
    const char* camp;
    FortShape shape;
    int front;
    std::vector<int> positions, barricades, garrison;
};

// Each position heads a garrison column of four hexes, 32 apart. For the US camp 367 leads to 399,
// 431 and 463; the VC camp runs the other way, from 175 to 143, 111 and 79. Six positions thus
// give 24 hexes.
const CampTable kCamps[] = {
    {"US", kUSFortShape, 368, {367, 397, 427, 369, 403, 437}, {368, 398, 428, 458, 490, 402, 436, 470, 502},
     {367, 399, 431, 463, 397, 429, 461, 493, 427, 459, 491, 523,
      369, 401, 433, 465, 403, 435, 467, 499, 437, 469, 501, 533}},
    {"VC", kVCFortShape, 208, {175, 141, 107, 177, 147, 117}, {208, 174, 140, 106, 74, 178, 148, 118, 86},
     {175, 143, 111, 79, 141, 109, 77, 45, 107, 75, 43, 11,
      177, 145, 113, 81, 147, 115, 83, 51, 117, 85, 53, 21}},
};

TEST(FortLayout, BothCampsGrowFromOneRule) {
    NewBattle b;
    for (const CampTable& t : kCamps) {
        const FortLayout lay = MakeFortLayout(t.shape);
        EXPECT_EQ(lay.front, t.front) << t.camp;
        EXPECT_EQ(lay.positions, t.positions) << t.camp;
        EXPECT_EQ(lay.barricades, t.barricades) << t.camp;
        EXPECT_EQ(lay.garrison, t.garrison) << t.camp;
        // A set drops duplicates, so equal sizes prove that no hex is listed twice. Two men could
        // otherwise be sent to the same hex.
        std::set<int> distinct(lay.garrison.begin(), lay.garrison.end());
        EXPECT_EQ(distinct.size(), lay.garrison.size()) << t.camp;
        EXPECT_FALSE(distinct.count(t.shape.flag)) << t.camp;
    }
}

std::vector<int> CellsOf(const std::vector<int>& units) {
    std::vector<int> out;
    for (int u : units) out.push_back(GM::Units[u].Cell);
    return out;
}

TEST(UsFort, MobileCampMansEachPositionAndDrawsWeaponsFromThePool) {
    NewBattle b;
    // Leader class and grenades; each man: weapon slot 0, name, class, grenades.
    std::vector<double> draws = {1, 0};
    // The script follows the order in which the build draws: two values for the leader, then four
    // for each of six men, 26 in all. An added, dropped or reordered draw shifts all later ones,
    // and the check for zero remaining catches a change in their number.
    for (int k = 0; k < 6; ++k) draws.insert(draws.end(), {0, double(k), 1, 0});
    ScriptedRandom& rng = b.Script(draws);
    b.gm().BuildUSFort("Alpha Squad");
    EXPECT_EQ(rng.Remaining(), 0u);

    ASSERT_EQ(GM::Units.size(), 7u);
    const UnitType& ldr = GM::Units[0];
    EXPECT_EQ(ldr.Name, "Alpha Squad HQ");
    EXPECT_EQ(ldr.Cell, 432);
    EXPECT_TRUE(ldr.IsHQ && ldr.HasRadio);
    EXPECT_EQ(ldr.WpnName, "M-16");
    const std::vector<int> men = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CellsOf(men), kCamps[0].positions);
    // Each man draws weapon slot 0, yet the weapons differ: a drawn weapon leaves the pool and the
    // next one moves to the front.
    const std::vector<std::string> wpns = {"M-60", "M-60", "M-79", "SGN", "M-16", "M-16"};
    const std::vector<std::string> names = {"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GM::Units[men[i]].WpnName, wpns[i]);
        EXPECT_EQ(GM::Units[men[i]].Name, "Alpha Squad: " + names[i]);
        EXPECT_EQ(GM::Units[men[i]].ID, 1);
        EXPECT_FALSE(GM::Units[men[i]].HasRadio);
    }
    EXPECT_EQ(b.gs.VictoryPts[1], 100);
    EXPECT_TRUE(b.gs.VicObj.GmeObj->activeSelf());
    ExpectOneUnitPerHex();
}

TEST(UsFort, NeverMoreThanTwoMachineGuns) {
    // The draws are seeded here, not scripted, so the limit of two is tried against eight
    // different series with the larger FULL force.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        NewBattle b(seed);
        b.gs.DEV_BldTyp = "FULL";
        b.gm().BuildUSFort("Alpha Squad");
        EXPECT_LE(CountWpn(UnitsOf(1), "M-60"), 2) << "seed " << seed;
    }
}

TEST(UsFort, FullBuildPutsTheRestBehindThePositions) {
    NewBattle b;
    b.gs.DEV_BldTyp = "FULL";
    b.gm().BuildUSFort("Alpha Squad");
    ASSERT_EQ(GM::Units.size(), 12u);
    std::vector<int> first6 = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CellsOf(first6), kCamps[0].positions);
    const std::set<int> garrison(kCamps[0].garrison.begin(), kCamps[0].garrison.end());
    // The twelve units are the leader, six men on the positions and five more. The garrison list
    // also contains the positions, so membership alone does not show that these five stand
    // elsewhere; the check for one unit per hex does.
    for (int u = 7; u < 12; ++u) EXPECT_TRUE(garrison.count(GM::Units[u].Cell)) << GM::Units[u].Cell;
    ExpectOneUnitPerHex();
}

TEST(VcFort, WeakCampHoldsNineWithTheHeavyWeaponsUpFront) {
    NewBattle b;
    b.gm().BuildVCFort("Squad", 1);
    ASSERT_EQ(GM::Units.size(), 9u);
    const UnitType& ldr = GM::Units[0];
    EXPECT_EQ(ldr.Name, "NVA Squad HQ");
    EXPECT_EQ(ldr.Cell, 144);
    EXPECT_TRUE(ldr.IsHQ);
    EXPECT_FALSE(ldr.HasRadio);
    EXPECT_EQ(GM::Units[1].WpnName, "RPD");
    EXPECT_EQ(GM::Units[1].Cell, 175);
    EXPECT_EQ(GM::Units[2].WpnName, "RPG");
    EXPECT_EQ(GM::Units[2].Cell, 141);
    // The two heavy weapons take the first two positions, so the riflemen 3 to 6 fill the
    // remaining four, and 7 and 8 go to garrison hexes behind them.
    EXPECT_EQ(CellsOf({3, 4, 5, 6}), (std::vector<int>{107, 177, 147, 117}));
    const std::set<int> positions(kCamps[1].positions.begin(), kCamps[1].positions.end());
    const std::set<int> garrison(kCamps[1].garrison.begin(), kCamps[1].garrison.end());
    for (int u = 3; u < 9; ++u) {
        const std::string& w = GM::Units[u].WpnName;
        EXPECT_TRUE(w == "AK-47" || w == "SKS") << w;
        EXPECT_EQ(GM::Units[u].Name, "NVA Squad-0" + std::to_string(u));
    }
    for (int u : {7, 8}) {
        EXPECT_TRUE(garrison.count(GM::Units[u].Cell));
        EXPECT_FALSE(positions.count(GM::Units[u].Cell));
    }
    EXPECT_EQ(b.gs.VictoryPts[2], 100);
    ExpectOneUnitPerHex();
}

TEST(VcFort, StrongCampDoublesTheHeavyWeapons) {
    NewBattle b;
    b.gs.TroopLev[2] = 1;
    b.gm().BuildVCFort("Squad", 1);
    const int men = int(GM::Units.size()) - 1;
    // The number of men varies with the draws, so only its range is checked. The doubled heavy
    // weapons still come first, two RPD and then two RPG, which moves the RPG from the second
    // position to the third and fourth.
    EXPECT_GE(men, 12);
    EXPECT_LE(men, 15);
    EXPECT_EQ(CellsOf({1, 2, 3, 4}), (std::vector<int>{175, 141, 107, 177}));
    EXPECT_EQ(GM::Units[1].WpnName, "RPD");
    EXPECT_EQ(GM::Units[2].WpnName, "RPD");
    EXPECT_EQ(GM::Units[3].WpnName, "RPG");
    EXPECT_EQ(GM::Units[4].WpnName, "RPG");
    // The number in a name is padded to two digits, so unit 3 ends in 03 while unit 10 gets no
    // extra zero.
    EXPECT_EQ(GM::Units[10].Name, "NVA Squad-10");
    ExpectOneUnitPerHex();
}

TEST(Forts, WorksAreHiddenOnlyForTheVcUnlessInDevelopment) {
    struct Case {
        int camp;
        bool devShow, shown;
    } cases[] = {{0, false, true}, {1, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        NewBattle b;
        b.gs.DEV_ShowObjects = c.devShow;
        const int side = c.camp + 1;
        if (side == 1)
            b.gm().BuildUSFort("Alpha Squad");
        else
            b.gm().BuildVCFort("Squad", 1);
        const CampTable& t = kCamps[c.camp];
        SCOPED_TRACE(testing::Message() << t.camp << " dev " << c.devShow);
        for (int h : t.positions) {
            // IP holds the side number on positions and the side number plus 2 on barricades: 1
            // and 3 for the US camp, 2 and 4 for the VC.
            EXPECT_EQ(GM::Map[h].IP, side) << h;
            // A hidden work still has its object, merely inactive. The assertion stops the test
            // before a missing one is dereferenced.
            ASSERT_TRUE(GM::Map[h].HexIP) << h;
            EXPECT_EQ(GM::Map[h].HexIP->activeSelf(), c.shown) << h;
        }
        for (int h : t.barricades) {
            EXPECT_EQ(GM::Map[h].IP, side + 2) << h;
            ASSERT_TRUE(GM::Map[h].HexIP) << h;
            EXPECT_EQ(GM::Map[h].HexIP->activeSelf(), c.shown) << h;
        }
        EXPECT_EQ(b.gs.VicObj.GmeObj->activeSelf(), c.shown);
    }
}

TEST(Forts, DenseJungleNeverStaysOnTheWorks) {
    for (int camp = 0; camp < 2; ++camp) {
        NewBattle b;
        const CampTable& t = kCamps[camp];
        std::vector<int> works = t.positions;
        works.insert(works.end(), t.barricades.begin(), t.barricades.end());
        // Every work hex starts as dense jungle, so the test cannot pass just because the map
        // happened to be bare there.
        for (int h : works) GM::Map[h].Jungle = 1;
        if (camp == 0)
            b.gm().BuildUSFort("Alpha Squad");
        else
            b.gm().BuildVCFort("Squad", 1);
        // The jungle is added after the camp is built, so trees would appear on any work hex still
        // marked as jungle.
        b.gm().AddMapJungle();
        for (int h : works) {
            EXPECT_EQ(GM::Map[h].Jungle, 0) << t.camp << " " << h;
            EXPECT_EQ(b.host.Find("Hex" + std::to_string(h) + "_Tree_0"), nullptr) << t.camp << " " << h;
        }
    }
}

}  // namespace
}  // namespace tf::forces
