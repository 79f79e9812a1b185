#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

// Along row 5 the distance between two units is their column difference.
int Row5(int col) { return CellAt(5, col); }

TEST(UnitOrder, ShuffledPosturesPlaceLeadersAtFive) {
    for (const char* mde : {"HLD", "ADV", "DEF", "RCN", "???"}) {
        OpenGround b({5, 4, 6, 5});
        for (int col = 0; col < 5; ++col) b.Place({.side = 2, .cell = Row5(col)});
        b.Unit(2).IsHQ = true;
        std::vector<int> lst{0, 1, 2, 3, 4};
        b.AI().AI_SetUnitOrder(lst, mde);
        // The leader follows the 4 and the earlier 5, and comes before the later 5 and the 6.
        EXPECT_EQ(lst, (std::vector<int>{1, 0, 2, 4, 3})) << mde;
        EXPECT_EQ(b.DrawsLeft(), 0u) << mde;
    }
}

TEST(UnitOrder, RunningForcesSendTheNearestFirst) {
    struct Case {
        std::vector<int> in, out;
        bool enemy;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, {1, 3, 0, 2}, true},
        {{2, 3, 1, 0}, {1, 3, 2, 0}, true},   // equals keep the order they came in
        {{3, 1, 0, 2}, {3, 1, 0, 2}, false},  // no enemy: every unit reads 999
    };
    for (const Case& c : cases) {
        OpenGround b;
        for (int col : {7, 9, 13, 12}) b.Place({.side = 2, .cell = Row5(col)});  // 3, 1, 3 and 2 from the enemy
        if (c.enemy) b.Place({.side = 1, .cell = Row5(10)});
        std::vector<int> lst = c.in;
        b.AI().AI_SetUnitOrder(lst, "ESC");
        EXPECT_EQ(lst, c.out);
    }
}

// One US unit at column 10 of row 5 faces a VC force, each unit with a different best action.
struct PriorityGround : OpenGround {
    int fires, pinned, panicked, reloads, radio, firesToo, farReload, captures;
    explicit PriorityGround(std::vector<double> draws) : OpenGround(std::move(draws)) {
        Place({.side = 1, .cell = Row5(10)});
        fires = Ready(Row5(7), 5);
        pinned = Place({.side = 2, .cell = Row5(4), .wpn = kAK47, .status = kPinned});
        panicked = Place({.side = 2, .cell = Row5(2), .wpn = kAK47, .status = kPanicked});
        reloads = Ready(Row5(12), 0);
        radio = Ready(Row5(14), 5);
        Unit(radio).IsHQ = Unit(radio).HasRadio = true;
        firesToo = Ready(Row5(13), 5);
        farReload = Ready(Row5(20), 0);
        captures = Ready(CellAt(15, 11), 5);
        GameStatsClass& gs = Stats();
        gs.VicObj.Hex = CellAt(15, 10);
        gs.VicObj.Typ = 2;
        gs.VicObj.Cap = 0;
        gs.CapDist = 4;
        gs.CurFirePts = {0, 0, 1};
        gs.CurCmndPts = {0, 12, 12};
        gs.MaxCmndPts = {0, 12, 12};
    }
    int Ready(int cell, int ammo) {
        const int u = Place({.side = 2, .cell = cell, .wpn = kAK47});
        Unit(u).Ammo = ammo;
        return u;
    }
};

TEST(UnitOrder, PriorityPosturesTryTheMostUrgentFirst) {
    for (const char* mde : {"ATK", "AVO", "AVM"}) {
        // One draw per unit in list order; only the panicked one and the far reloader keep theirs.
        PriorityGround b({1, 1, 3, 1, 1, 1, 10, 1});
        std::vector<int> lst{b.fires, b.pinned,   b.panicked,  b.reloads,
                             b.radio, b.firesToo, b.farReload, b.captures};
        b.AI().AI_SetUnitOrder(lst, mde);
        const std::vector<int> expect{b.captures, b.radio,   b.pinned,    b.fires,
                                      b.firesToo, b.reloads, b.farReload, b.panicked};
        EXPECT_EQ(lst, expect) << mde;
        EXPECT_EQ(b.DrawsLeft(), 0u) << mde;
    }
}

TEST(UnitOrder, FireSupportRanksOnlyWithTheEnemyClose) {
    // The radio leader moved 6 from the enemy and out of its rifle's reach: it is ranked by its draw.
    PriorityGround b({2, 3});
    b.Hex(Row5(14)).Unit = -1;
    b.Hex(Row5(16)).Unit = b.radio;
    b.Unit(b.radio).Cell = Row5(16);
    std::vector<int> lst{b.radio, b.panicked};
    b.AI().AI_SetUnitOrder(lst, "ATK");
    EXPECT_EQ(lst, (std::vector<int>{b.panicked, b.radio}));
    EXPECT_EQ(b.DrawsLeft(), 0u);
}

}  // namespace
}  // namespace tf
