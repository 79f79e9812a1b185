/*
 * Checks what the AI reads from the units on the map: who is active, how heavy the losses are,
 * which enemy is nearest and whether the force should retreat. Each test places units on an
 * OpenGround and asks through AI(). The retreat answer brings the other figures together, with
 * losses set against the break point, active numbers compared and the distance to contact handed
 * out. Many outputs start at values the query must replace, so one it fails to write is noticed.
 */
#include <gtest/gtest.h>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

// Along one row the distance between two hexes is the column difference.
int Row5(int col) { return CellAt(5, col); }

TEST(ForceQueries, ActiveUnitsAreInPlayInIndexOrder) {
    OpenGround b;
    const int a = b.Place({.side = 1, .cell = Row5(0)});
    b.Place({.side = 2, .cell = Row5(1)});
    b.Place({.side = 1, .cell = Row5(2), .status = kEliminated});
    const int acted = b.Place({.side = 1, .cell = Row5(3), .wpn = kUSGeneric, .status = kPanicked});
    b.Place({.side = 1, .cell = Row5(4), .status = kLeftMap});
    const int c = b.Place({.side = 1, .cell = Row5(5), .status = kPinned});
    b.Unit(acted).TrnAct = true;

    std::vector<int> lst{42};
    // Panicked and pinned units are active, and so is a decoy. The old 42 must be gone, as the
    // list is replaced and not added to. Passing true leaves out units whose TrnAct is set.
    EXPECT_EQ(b.AI().GetActiveUnits(1, lst, false), 3);
    EXPECT_EQ(lst, (std::vector<int>{a, acted, c}));
    EXPECT_EQ(b.AI().GetActiveUnits(1, lst, true), 2);
    EXPECT_EQ(lst, (std::vector<int>{a, c}));
    EXPECT_EQ(b.AI().GetActiveUnits(3, lst, false), 0);
    EXPECT_TRUE(lst.empty());
}

TEST(ForceQueries, LossesCountMenOnly) {
    OpenGround b;
    b.Place({.side = 2, .cell = Row5(0), .status = kEliminated});
    b.Place({.side = 2, .cell = Row5(1), .wpn = kAK47});
    b.Place({.side = 2,
             .cell = Row5(2),
             .wpn = kM60,
             .status = kLeftMap});  // left the map: counted, neither lost nor active
    b.Place({.side = 2, .cell = Row5(3), .wpn = kUSGeneric, .status = kEliminated});  // decoys are not men
    b.Place({.side = 2, .cell = Row5(4), .wpn = kVCGeneric});
    b.Place({.side = 1, .cell = Row5(5), .status = kEliminated});
    int tot = -1, lost = -1, act = -1;
    // One lost of three counted is 33 percent, with the fraction cut off.
    EXPECT_EQ(b.AI().GetLossInfo(2, tot, lost, act), 33);
    EXPECT_EQ(tot, 3);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(act, 1);
}

TEST(ForceQueries, ASideWithNoMenHasNoLosses) {
    OpenGround b;
    b.Place({.side = 1, .cell = Row5(0), .wpn = kUSGeneric, .status = kEliminated});
    int tot = -1, lost = -1, act = -1;
    // The lost decoy is no man, so the total is 0, and the percentage must come out as 0 without
    // dividing by it.
    EXPECT_EQ(b.AI().GetLossInfo(1, tot, lost, act), 0);
    EXPECT_EQ(tot, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(act, 0);
}

TEST(ForceQueries, ContactIsTheFirstNearestPairBetweenTheForces) {
    OpenGround b;
    b.Place({.side = 2, .cell = Row5(10)});
    b.Place({.side = 2, .cell = Row5(20)});
    b.Place({.side = 1, .cell = Row5(11), .status = kEliminated});  // out of play, would be nearest
    const int e1 = b.Place({.side = 1, .cell = Row5(14)});          // 4 from own1
    const int e2 = b.Place({.side = 1, .cell = Row5(16)});          // 4 from the second
    b.Hex(Row5(16)).Visible = true;
    int dst = 0;
    bool vis = true;
    // Two pairs are 4 apart, 10 to 14 and 20 to 16, and the first wins the tie. Visibility is that
    // of the enemy's hex, which only e2's has.
    EXPECT_EQ(b.AI().GetClosestEnemyToForce(2, dst, vis), e1);
    EXPECT_EQ(dst, 4);
    EXPECT_FALSE(vis);

    b.Unit(e1).Status = 0;
    EXPECT_EQ(b.AI().GetClosestEnemyToForce(2, dst, vis), e2);
    EXPECT_EQ(dst, 4);
    EXPECT_TRUE(vis);
}

TEST(ForceQueries, NoEnemyInPlayMeansNoContact) {
    OpenGround b;
    b.Place({.side = 2, .cell = Row5(10)});
    b.Place({.side = 1, .cell = Row5(11), .status = -2});
    int dst = 0;
    bool vis = true;
    EXPECT_EQ(b.AI().GetClosestEnemyToForce(2, dst, vis), -1);
    EXPECT_EQ(dst, 999);
    EXPECT_FALSE(vis);
}

TEST(ForceQueries, RetreatNeedsLossesBeyondTheBreakPointAndBeingOutnumbered) {
    struct Case {
        const char* what;
        int mission;
        int vcLost, vcActive, usActive;
        int brkPt;
        bool quickRout;
        bool retreat;
    };
    // Three lost of five is 60 percent, above 50, and 2 men face 3, so the first row retreats. One
    // of two is exactly 50 and not beyond it. Quick rout lowers the limit to 5, so one of ten is
    // enough.
    const Case cases[] = {
        {"broken and outnumbered", 2, 3, 2, 3, 50, false, true},
        {"mission 1 never", 1, 3, 2, 3, 50, false, false},
        {"mission 4 never", 4, 3, 2, 3, 50, false, false},
        {"equal numbers", 3, 3, 2, 2, 50, false, false},
        {"losses at the break point", 5, 1, 1, 2, 50, false, false},
        {"quick rout lowers the break point", 6, 1, 9, 10, 50, true, true},
        {"quick rout still needs the numbers", 7, 1, 9, 9, 50, true, false},
    };
    for (const Case& c : cases) {
        OpenGround b;
        b.Stats().MissionType = c.mission;
        b.Stats().MrlBrkPt = {0, 50, c.brkPt};
        b.Stats().DEV_QuickRout = c.quickRout;
        for (int i = 0; i < c.vcLost; ++i) b.Place({.side = 2, .cell = CellAt(0, i), .status = kEliminated});
        for (int i = 0; i < c.vcActive; ++i) b.Place({.side = 2, .cell = CellAt(1, i)});
        for (int i = 0; i < c.usActive; ++i) b.Place({.side = 1, .cell = CellAt(13, i)});
        int dst = 0;
        EXPECT_EQ(b.AI().AI_InRetreat(1, dst), c.retreat) << c.what;
        // The active men stand on rows 1 and 13, so contact is 12 hexes away. The distance is
        // given whether or not the force retreats.
        EXPECT_EQ(dst, 12) << c.what;
        // The lowered break point is written back to the shared stats, so it outlasts the call.
        if (c.quickRout) EXPECT_EQ(b.Stats().MrlBrkPt[2], 5) << c.what;
    }
}

TEST(ForceQueries, RetreatDistanceStaysAt999WithoutContact) {
    OpenGround b;
    b.Stats().MissionType = 1;
    b.Place({.side = 2, .cell = CellAt(1, 1)});
    int dst = 0;
    EXPECT_FALSE(b.AI().AI_InRetreat(2, dst));
    EXPECT_EQ(dst, 999);
}

TEST(ForceQueries, EnemySideAndDecoys) {
    OpenGround b;
    const int us = b.Place({.side = 1, .cell = Row5(0), .wpn = kUSGeneric});
    const int vc = b.Place({.side = 2, .cell = Row5(1), .wpn = kVCGeneric});
    const int odd = b.Place({.side = 0, .cell = Row5(2)});
    const int far = b.Place({.side = 3, .cell = Row5(3), .wpn = kRPD});
    // Side 1 faces side 2; the other values tried, 0 and 3 among them, face side 1.
    EXPECT_EQ(b.AI().GetEnemySide(us), 2);
    EXPECT_EQ(b.AI().GetEnemySide(vc), 1);
    EXPECT_EQ(b.AI().GetEnemySide(odd), 1);
    EXPECT_EQ(b.AI().GetEnemySide(far), 1);
    EXPECT_TRUE(b.AI().IsDecoy(us));
    // The side 2 generic is no decoy to this query, although the loss count leaves it out as well.
    EXPECT_FALSE(b.AI().IsDecoy(vc));
    EXPECT_FALSE(b.AI().IsDecoy(odd));
    EXPECT_FALSE(b.AI().IsDecoy(-1));
}

}  // namespace
}  // namespace tf
