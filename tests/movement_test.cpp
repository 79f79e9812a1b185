/*
 * Follows MoveUnitToHex through its effects. The records change at once: both hexes, the unit's
 * cell, its acted flag, movement and command points, the markers and what is seen. The gliding
 * figure, the hold on the movement sound and the blast of a mine come later and need host.Advance
 * to show. Hence the usual order in the tests: script the hold if the move will be heard, make the
 * move, check the records, advance the clock and check the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "created_units.h"

namespace tf {
namespace {

using created::CellAt;
using created::Ground;

constexpr int kMoveClip = 3;
constexpr double kFootstepHold = 1.0;  // scripted length of the movement-sound hold

// Horizontal distance only. The figure's height is left out because it settles at a value of its
// own, 0.7, which is checked separately.
float Gap(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(MoveUnitToHex, OnlyAMoveThePlayerCouldNoticeMakesASound) {
    struct Case {
        const char* name;
        int side;
        bool sighted;
        bool heard;
    };
    const Case cases[] = {
        {"a US unit", 1, false, true},
        {"a sighted VC unit", 2, true, true},
        {"an unseen VC unit", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int udx = g.Add(c.side, CellAt(4, 4));
        g.Unit(udx).Sighted = c.sighted;
        // A silent move starts no hold, so none is scripted for it.
        if (c.heard) g.ScriptLooks({kFootstepHold});
        g.host.Actions().MoveUnitToHex(udx, CellAt(5, 4));
        EXPECT_EQ(g.NewClips(), c.heard ? std::vector<int>{kMoveClip} : std::vector<int>{});
        EXPECT_EQ(g.Stats().MveSndOn, c.heard);
        EXPECT_EQ(g.rng->Remaining(), 0u);
    }
}

TEST(MoveUnitToHex, MovesInOneBurstShareOneSound) {
    Ground g;
    const int a = g.Add(1, CellAt(2, 2));
    const int b = g.Add(1, CellAt(2, 6));
    const int c = g.Add(1, CellAt(2, 10));
    ActionManagerCS& act = g.host.Actions();
    // One hold serves the first two moves, since the second comes at 0.5 s, inside the hold of 1
    // s. At 1.1 s it has run out, so the third move plays the clip again and takes a new hold.
    g.ScriptLooks({kFootstepHold});
    act.MoveUnitToHex(a, CellAt(3, 2));
    g.host.Advance(0.5f);
    act.MoveUnitToHex(b, CellAt(3, 6));
    EXPECT_EQ(g.NewClips(), std::vector<int>{kMoveClip});

    g.host.Advance(0.6f);
    EXPECT_FALSE(g.Stats().MveSndOn);
    g.ScriptLooks({0.5});
    act.MoveUnitToHex(c, CellAt(3, 10));
    EXPECT_EQ(g.NewClips(), (std::vector<int>{kMoveClip, kMoveClip}));
}

TEST(MoveUnitToHex, TakesTheNewHexAtOnceAndClearsTheMarkersAndTheSearch) {
    Ground g;
    const int from = CellAt(6, 6), to = CellAt(7, 7), far = CellAt(15, 20);
    const int udx = g.Add(1, from);
    ASSERT_GT(g.Unit(udx).MVC, 0);
    UIManagerCS& ui = g.host.UI();
    ui.SetHotHex(from);
    ASSERT_EQ(g.Stats().HotHex, from);
    ui.ActHex->SetActive(true);  // as a pressed hex leaves it
    g.Stats().ActHex = to;
    // One marked hex is the destination and the other lies far from the move, so the clearing has
    // to cover the map and not just the path.
    for (int cell : {to, far}) {
        g.Hex(cell).visited = 1;
        g.Hex(cell).visitedFrom = from;
        g.Hex(cell).costFrom = 2;
        g.Hex(cell).canMoveTo = true;
    }
    Scene& scene = g.host.GetScene();
    SceneRef near = scene.Create("Hex 231 Cst: 2", ui.MoveOverlay.get());
    SceneRef away = scene.Create("Hex 500 Cst: 2", ui.MoveOverlay.get());

    g.ScriptLooks({kFootstepHold});
    g.host.Actions().MoveUnitToHex(udx, to);

    const UnitType& u = g.Unit(udx);
    EXPECT_EQ(g.Hex(from).Unit, -1);
    EXPECT_EQ(g.Hex(to).Unit, udx);
    EXPECT_EQ(u.Cell, to);
    EXPECT_TRUE(u.TrnAct);
    EXPECT_EQ(u.MVC, 0);
    EXPECT_EQ(g.Stats().HotHex, -1);
    EXPECT_FALSE(ui.HotHex->activeSelf());
    EXPECT_EQ(g.Stats().ActHex, -1);
    EXPECT_FALSE(ui.ActHex->activeSelf());
    for (int cell : {to, far}) {
        EXPECT_EQ(g.Hex(cell).visited, -1);
        EXPECT_EQ(g.Hex(cell).visitedFrom, -1);
        EXPECT_EQ(g.Hex(cell).costFrom, -1);
        EXPECT_FALSE(g.Hex(cell).canMoveTo);
    }
    // A SceneRef tests false once its object is destroyed, so the cost labels are gone and not
    // merely hidden.
    EXPECT_FALSE(near);
    EXPECT_FALSE(away);
    EXPECT_EQ(ui.MoveOverlay->ChildCount(), 0u);
}

TEST(MoveUnitToHex, TheFigureGlidesBehindTheRecords) {
    Ground g;
    const int to = CellAt(3, 4);
    const int udx = g.Add(1, CellAt(3, 3));
    SceneRef fig = g.Unit(udx).UntObj;
    ASSERT_TRUE(fig);
    const Vec3 start = fig->WorldPosition();
    const Vec3 target = MapFunctions::GetHexPosVec(to);
    g.ScriptLooks({kFootstepHold});
    g.host.Actions().MoveUnitToHex(udx, to);
    EXPECT_EQ(g.Hex(to).Unit, udx);
    // No time has passed yet: the map already has the unit on the new hex while its figure still
    // stands on the old one.
    EXPECT_LT(Gap(fig->WorldPosition(), start), 1e-4f);

    // After 0.2 s the figure is well away from both ends, so it glides instead of jumping.
    g.host.Advance(0.2f);
    EXPECT_GT(Gap(fig->WorldPosition(), start), 0.05f);
    EXPECT_GT(Gap(fig->WorldPosition(), target), 0.05f);

    g.host.Advance(1.0f);
    const Vec3 end = fig->WorldPosition();
    EXPECT_NEAR(end.x, target.x, 1e-4f);
    EXPECT_NEAR(end.z, target.z, 1e-4f);
    EXPECT_NEAR(end.y, 0.7f, 1e-4f);
}

TEST(MoveUnitToHex, AUnitNeverSetsOffItsOwnSidesMine) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Ground g;
        const int to = CellAt(8, 8);
        const int udx = g.Add(side, CellAt(8, 7));
        // BoobyTrap holds the side that laid the mine, and 0 when there is none.
        g.Hex(to).BoobyTrap = side;
        if (side == 1) g.ScriptLooks({kFootstepHold});
        g.host.Actions().MoveUnitToHex(udx, to);
        // Two seconds is longer than the 1.05 s within which an enemy mine goes off in the next
        // test, so a delayed blast would show here.
        g.host.Advance(2.0f);
        EXPECT_EQ(g.Unit(udx).Status, 1);
        EXPECT_EQ(g.Hex(to).BoobyTrap, side);
        EXPECT_EQ(g.Hex(to).Unit, udx);
        EXPECT_TRUE(g.NewReports().empty());
        EXPECT_EQ(g.rng->Remaining(), 0u);
    }
}

TEST(MoveUnitToHex, AnEnemyMineGoesOffUnderTheUnitThatStepsOnIt) {
    struct Case {
        const char* name;
        int side;
        int mine;
    };
    const Case cases[] = {
        {"a US unit on a VC mine", 1, 2},
        {"a VC unit on a claymore", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int to = CellAt(8, 8);
        const int udx = g.Add(c.side, CellAt(8, 7));
        g.Hex(to).BoobyTrap = c.mine;
        if (c.side == 1) g.ScriptLooks({kFootstepHold});
        g.host.Actions().MoveUnitToHex(udx, to);
        EXPECT_EQ(g.NewReports(), std::vector<std::string>{"Land Mine..."});
        EXPECT_EQ(g.Hex(to).Unit, udx);
        EXPECT_EQ(g.Unit(udx).Status, 1);

        // The blast is rolled when it goes off, not when the unit steps on the mine. That is why
        // its draws can be scripted after the move, and why the unit is still alive until the
        // clock advances.
        g.Script({0, 9});  // a blast that no one survives
        g.host.Advance(1.05f);
        EXPECT_EQ(g.Unit(udx).Status, 0);
        EXPECT_EQ(g.Hex(to).BoobyTrap, 0);
        EXPECT_EQ(g.rng->Remaining(), 0u);
    }
}

TEST(MoveUnitToHex, TheMoveHappensEvenWhenThePointsRunShort) {
    struct Case {
        const char* name;
        int pool;
        bool inCmnd;
        int after;
    };
    // A move costs 1 point in command and 2 out of it. A pool that can't pay the whole price isn't
    // touched: out of command, 1 point stays 1 instead of dropping to 0 or below.
    const Case cases[] = {
        {"in command pays one", 5, true, 4},
        {"out of command pays two", 5, false, 3},
        {"one point is too few out of command", 1, false, 1},
        {"an empty pool", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int from = CellAt(10, 10), to = CellAt(11, 10);
        const int udx = g.Add(1, from);
        g.Unit(udx).InCmnd = c.inCmnd;
        g.Stats().CurCmndPts[1] = c.pool;
        g.ScriptLooks({kFootstepHold});
        g.host.Actions().MoveUnitToHex(udx, to);
        EXPECT_EQ(g.Stats().CurCmndPts[1], c.after);
        EXPECT_EQ(g.Stats().CurCmndPts[2], 10);
        EXPECT_EQ(g.Unit(udx).Cell, to);
        EXPECT_EQ(g.Hex(to).Unit, udx);
        EXPECT_EQ(g.Hex(from).Unit, -1);
        EXPECT_TRUE(g.Unit(udx).TrnAct);
        EXPECT_EQ(g.Unit(udx).MVC, 0);
    }
}

TEST(MoveUnitToHex, WhatWasSeenStaysSeenAndTheNewViewIsAdded) {
    Ground g;
    const int eye = g.Add(1, CellAt(0, 5));
    const int nearVc = g.Add(2, CellAt(5, 5));
    const int farVc = g.Add(2, CellAt(14, 5));
    ActionManagerCS& act = g.host.Actions();
    act.SetSighting(true, false);
    ASSERT_TRUE(g.Unit(nearVc).Sighted);
    ASSERT_FALSE(g.Unit(farVc).Sighted);
    ASSERT_FALSE(g.Hex(CellAt(12, 5)).Visible);

    g.ScriptLooks({kFootstepHold});
    // From row 17 the far enemy in row 14 is 3 hexes off and comes into sight. The near one is now
    // 12 off, the same distance at which row 12 was not visible from row 0, so it can only be
    // sighted still because the earlier view is kept.
    act.MoveUnitToHex(eye, CellAt(17, 5));  // twelve hexes past the near enemy

    EXPECT_TRUE(g.Unit(nearVc).Sighted);
    EXPECT_TRUE(g.Hex(CellAt(5, 5)).Visible);
    EXPECT_TRUE(g.Hex(CellAt(0, 5)).Visible);
    EXPECT_TRUE(g.Unit(farVc).Sighted);
    EXPECT_TRUE(g.Hex(CellAt(12, 5)).Visible);
    EXPECT_TRUE(g.Hex(CellAt(17, 5)).Visible);
}

TEST(MoveUnitToHex, ANonsenseMoveChangesNothing) {
    struct Case {
        const char* name;
        int udx;  // -2 stands for the placed unit
        int hex;
    };
    // The map has 18 rows of 32 hexes, so 575 is the last valid number and 576 the first one past
    // it.
    const Case cases[] = {
        {"no unit", -1, CellAt(1, 1)},
        {"a unit index past the roster", 7, CellAt(1, 1)},
        {"no hex", -2, -1},
        {"a hex past the map", -2, 576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int from = CellAt(1, 2);
        const int udx = g.Add(1, from);
        // The real index isn't known until the unit is added, after the table is written, so -2 is
        // replaced here.
        g.host.Actions().MoveUnitToHex(c.udx == -2 ? udx : c.udx, c.hex);
        EXPECT_EQ(g.Unit(udx).Cell, from);
        EXPECT_EQ(g.Hex(from).Unit, udx);
        EXPECT_FALSE(g.Unit(udx).TrnAct);
        EXPECT_EQ(g.Stats().CurCmndPts[1], 10);
        EXPECT_TRUE(g.NewClips().empty());
    }
}

}  // namespace
}  // namespace tf
