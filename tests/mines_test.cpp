#include <gtest/gtest.h>

#include <algorithm>

#include "hand_built_battle.h"

namespace tf {
namespace {

using handbuilt::CellAt;
using handbuilt::HandBuiltBattle;

int MarkersNamed(Scene& s, const std::string& name) {
    const auto all = s.All();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](SceneObject* o) { return o->name == name; }));
}

struct Recruit {
    int side, cls, wpn, status;
};

// Rifle teams of veteran or elite class carry the mines, the first k of them in unit order.
TEST(AssignMines, HandsMinesToTheFirstSeasonedRiflemen) {
    const Recruit force[] = {
        {1, 1, 2, 1},  // 0 veteran M-16
        {1, 0, 2, 1},  // 1 green
        {1, 2, 3, 1},  // 2 elite AK-47
        {2, 1, 3, 1},  // 3 the other side
        {1, 1, 4, 1},  // 4 machine gun
        {1, 2, 2, 1},  // 5 elite M-16
        {1, 1, 0, 1},  // 6 decoy
    };
    struct Case {
        int side, missionType, k;
        std::vector<int> carriers;
    };
    const Case cases[] = {
        {1, 0, 1, {0}},       {1, 0, 2, {0, 2}},    {1, 0, 3, {0, 2, 5}},
        {1, 4, 2, {0, 2}},    {2, 0, 3, {3}},       {2, 2, 1, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " mission " << c.missionType << " k " << c.k);
        HandBuiltBattle b;
        b.Stats().MissionType = c.missionType;
        for (int i = 0; i < 7; ++i) {
            const auto& f = force[i];
            b.Place({.side = f.side, .cell = CellAt(10, 2 * i), .wpn = f.wpn, .status = f.status, .cls = f.cls});
        }
        b.Script({double(c.k)});
        b.host.Actions().AssignMines(c.side);
        for (int i = 0; i < 7; ++i) {
            const bool carries = std::find(c.carriers.begin(), c.carriers.end(), i) != c.carriers.end();
            EXPECT_EQ(b.Unit(i).Mine, carries ? 1 : 0) << "unit " << i;
        }
        EXPECT_EQ(b.rng->Remaining(), 0u);
        for (const MapType& m : GameManagerCS::Map) ASSERT_EQ(m.BoobyTrap, 0);
    }
}

// The VC camp lays its mines south of the guards' positions instead of carrying them.
struct Camp : HandBuiltBattle {
    int guard, boxedIn;  // in an open camp hex, and in a corner hex with no southern ground
    Camp() {
        Stats().MissionType = 4;
        Hex(CellAt(5, 4)).IP = 2;
        Hex(CellAt(17, 9)).IP = 2;
        Hex(CellAt(5, 5)).IP = 2;  // the south-east neighbour is another position
        Hex(CellAt(2, 2)).IP = 2;
        Hex(CellAt(3, 3)).IP = 1;
        Place({.side = 2, .cell = CellAt(3, 3)});  // in a side-1 position: no guard
        Place({.side = 2, .cell = CellAt(3, 7)});  // in the open: no guard
        guard = Place({.side = 2, .cell = CellAt(5, 4)});
        Place({.side = 1, .cell = CellAt(2, 2)});  // side 1 in a side-2 position: no guard
        boxedIn = Place({.side = 2, .cell = CellAt(17, 9)});
    }
};

TEST(AssignMines, CampMinesGoOnOpenSouthernNeighbours) {
    Camp b;
    // k 2; guard pick 0, slot 3 (south); guard pick 0, slot 2 (a position: drawn again), slot 4.
    b.Script({2, 0, 3, 0, 2, 4});
    b.host.Actions().AssignMines(2);
    EXPECT_EQ(b.rng->Remaining(), 0u);
    const int south = CellAt(6, 4), southWest = CellAt(5, 3), southEast = CellAt(5, 5);
    EXPECT_EQ(b.Hex(south).BoobyTrap, 2);
    EXPECT_EQ(b.Hex(southWest).BoobyTrap, 2);
    EXPECT_EQ(b.Hex(southEast).BoobyTrap, 0);
    for (int hex : {south, southWest}) {
        ASSERT_TRUE(b.Hex(hex).HexMine);
        EXPECT_FALSE(b.Hex(hex).HexMine->activeSelf()) << "the player does not see enemy mines";
    }
    for (const UnitType& u : GameManagerCS::Units) EXPECT_EQ(u.Mine, 0);
}

TEST(AssignMines, ACampGuardWithNoOpenGroundSouthLaysNothingAfterTwentyDraws) {
    Camp b;
    // k 2; the first pick is the corner guard, whose southern neighbours are all off the map.
    b.Script({2, 1});
    for (int i = 0; i < 20; ++i) b.Script({double(2 + i % 3)});
    b.Script({0, 3});
    b.host.Actions().AssignMines(2);
    EXPECT_EQ(b.rng->Remaining(), 0u);
    int mined = 0;
    for (const MapType& m : GameManagerCS::Map) mined += m.BoobyTrap == 2;
    EXPECT_EQ(mined, 1);
    EXPECT_EQ(b.Hex(CellAt(6, 4)).BoobyTrap, 2);
}

TEST(AssignMines, TwoCampMinesOnOneHexLeaveOneMine) {
    Camp b;
    b.Script({2, 0, 3, 0, 3});
    b.host.Actions().AssignMines(2);
    const int south = CellAt(6, 4);
    EXPECT_EQ(b.Hex(south).BoobyTrap, 2);
    EXPECT_EQ(MarkersNamed(b.host.GetScene(), "Hex " + std::to_string(south) + " VC Mine"), 1);
}

TEST(AssignMines, ACampWithoutGuardsDrawsNothing) {
    HandBuiltBattle b;
    b.Stats().MissionType = 4;
    b.Place({.side = 2, .cell = CellAt(4, 4)});
    b.host.Actions().AssignMines(2);  // a draw here would run the script dry
    EXPECT_EQ(b.rng->Drawn(), 0u);
    EXPECT_EQ(b.Unit(0).Mine, 0);
}

TEST(PlaceMineInHex, ClaymoresAreShownAndEnemyMinesHidden) {
    struct Case {
        const char* typ;
        int boobyTrap;
        const char* suffix;
        bool shown;
    };
    const Case cases[] = {{"USMINE", 1, " Claymore", true}, {"VCMINE", 2, " VC Mine", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        HandBuiltBattle b;
        const int hex = CellAt(7, 7);
        b.host.Actions().PlaceMineInHex(c.typ, hex);
        EXPECT_EQ(b.Hex(hex).BoobyTrap, c.boobyTrap);
        ASSERT_TRUE(b.Hex(hex).HexMine);
        EXPECT_EQ(b.Hex(hex).HexMine->name, "Hex " + std::to_string(hex) + c.suffix);
        EXPECT_EQ(b.Hex(hex).HexMine->activeSelf(), c.shown);
    }
}

TEST(PlaceMineInHex, AnythingElseChangesNothing) {
    HandBuiltBattle b;
    ActionManagerCS& act = b.host.Actions();
    act.PlaceMineInHex("TREE", CellAt(1, 1));
    act.PlaceMineInHex("USMINE", -1);
    act.PlaceMineInHex("VCMINE", 576);
    for (const MapType& m : GameManagerCS::Map) {
        ASSERT_EQ(m.BoobyTrap, 0);
        ASSERT_FALSE(m.HexMine);
    }
}

}  // namespace
}  // namespace tf
