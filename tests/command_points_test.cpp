/*
 * Checks how large each side's command point pool is and what an action costs a unit. Each test
 * lays units on a fresh OpenGround, sets the pools by hand and calls one of three rules.
 * SetCmndPtsForTurn works out the pool and refills it, SetCmndPts sets only the maximum, and
 * CheckActionCost answers whether a unit can pay and takes the points when its last argument is
 * true. Pools are indexed by side, 1 or 2.
 */
#include <gtest/gtest.h>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

// The pool is the unit count rounded down to an even number and held between 4 and 12: 3 units
// give 4, 7 give 6, 13 give 12.
TEST(CommandPoints, TurnPoolFollowsTheUnitsInPlay) {
    struct Case {
        int units;
        int pool;
    };
    const Case cases[] = {{0, 4},  {1, 4},  {3, 4},   {4, 4},   {5, 4},   {6, 6},  {7, 6},
                          {8, 8},  {9, 8},  {10, 10}, {11, 10}, {12, 12}, {13, 12}, {20, 12}};
    for (const Case& c : cases) {
        OpenGround b;
        for (int i = 0; i < c.units; ++i) b.Place({.side = 1, .cell = CellAt(1, i)});
        for (int i = 0; i < 6; ++i) b.Place({.side = 2, .cell = CellAt(10, i)});
        // Both sides start with 1 point, so a current pool equal to the maximum proves a refill.
        b.Stats().CurCmndPts = {0, 1, 1};
        b.Actions().SetCmndPtsForTurn();
        EXPECT_EQ(b.Stats().MaxCmndPts[1], c.pool) << c.units << " units";
        EXPECT_EQ(b.Stats().CurCmndPts[1], c.pool) << c.units << " units";
        // Six units stay on side 2 in each case, so its 6 shows that the sides are counted apart.
        EXPECT_EQ(b.Stats().MaxCmndPts[2], 6);
        EXPECT_EQ(b.Stats().MaxCmndPts[0], 0);
    }
}

// Four men, two decoys and the pinned unit make 7, rounded down to 6. Without the decoys the count
// would be 5 and the pool 4; one unit out of play let in would make it 8.
TEST(CommandPoints, TurnPoolCountsDecoysButNotUnitsOutOfPlay) {
    OpenGround b;
    for (int i = 0; i < 4; ++i) b.Place({.side = 2, .cell = CellAt(2, i)});
    b.Place({.side = 2, .cell = CellAt(3, 0), .wpn = kUSGeneric});  // decoys
    b.Place({.side = 2, .cell = CellAt(3, 1), .wpn = kVCGeneric});
    b.Place({.side = 2, .cell = CellAt(3, 2), .status = kEliminated});  // eliminated
    b.Place({.side = 2, .cell = CellAt(3, 3), .status = kLeftMap});
    b.Place({.side = 2, .cell = CellAt(3, 4), .status = -2});
    b.Place({.side = 2, .cell = CellAt(3, 5), .status = kPinned});  // pinned still counts
    b.Actions().SetCmndPtsForTurn();
    EXPECT_EQ(b.Stats().MaxCmndPts[2], 6);
    EXPECT_EQ(b.Stats().CurCmndPts[2], 6);
}

// Nine men give 8, where the two decoys would have made it 11 and so 10. Side 2 has three men and
// gets 2.
TEST(CommandPoints, SetUpPoolCountsMenOnlyAndDropsAnOddCount) {
    OpenGround b;
    for (int i = 0; i < 9; ++i) b.Place({.side = 1, .cell = CellAt(1, i)});
    b.Place({.side = 1, .cell = CellAt(2, 0), .wpn = kUSGeneric});
    b.Place({.side = 1, .cell = CellAt(2, 1), .wpn = kVCGeneric});
    for (int i = 0; i < 3; ++i) b.Place({.side = 2, .cell = CellAt(9, i)});
    for (int i = 0; i < 4; ++i) b.Place({.side = 2, .cell = CellAt(10, i), .wpn = kUSGeneric});
    b.Stats().CurCmndPts = {0, 7, 7};
    b.Actions().SetCmndPts();
    EXPECT_EQ(b.Stats().MaxCmndPts[1], 8);
    EXPECT_EQ(b.Stats().MaxCmndPts[2], 2);  // no floor at set-up
    // Set-up leaves the current pool as it was, unlike the refill for a turn.
    EXPECT_EQ(b.Stats().CurCmndPts[1], 7);
}

TEST(CommandPoints, PriceIsTheTableRaisedByOneOutOfCommand) {
    struct Case {
        const char* act;
        int price;
    };
    const Case cases[] = {{"MVE", 1}, {"ATK", 1}, {"GRN", 1}, {"RLD", 1}, {"RLY", 1}, {"CAP", 1},
                          {"MIN", 3}, {"ENT", 4}, {"RCN", 4}, {"FSP", 4}, {"XYZ", 1}, {"", 1}};
    for (const Case& c : cases) {
        for (bool inCmnd : {true, false}) {
            const int price = c.price + (inCmnd ? 0 : 1);
            OpenGround b;
            const int u = b.Place({.side = 2, .cell = CellAt(4, 4)});
            b.Unit(u).InCmnd = inCmnd;
            // One point short comes first, then the exact price. A mine out of command costs 4:
            // refused at 3, paid at 4 with 0 left. The 9 on side 1 would show a charge made to the
            // wrong side.
            b.Stats().CurCmndPts = {0, 9, price - 1};
            EXPECT_FALSE(b.Actions().CheckActionCost(u, c.act, true)) << c.act << " " << inCmnd;
            EXPECT_EQ(b.Stats().CurCmndPts[2], price - 1);
            b.Stats().CurCmndPts[2] = price;
            EXPECT_TRUE(b.Actions().CheckActionCost(u, c.act, true)) << c.act << " " << inCmnd;
            EXPECT_EQ(b.Stats().CurCmndPts[2], 0) << c.act << " " << inCmnd;
            EXPECT_EQ(b.Stats().CurCmndPts[1], 9);
        }
    }
}

TEST(CommandPoints, ThreePointsBuyAMineOnlyInCommand) {
    OpenGround b;
    const int inCmnd = b.Place({.side = 1, .cell = CellAt(4, 4)});
    const int outCmnd = b.Place({.side = 1, .cell = CellAt(4, 6)});
    b.Unit(inCmnd).InCmnd = true;
    b.Stats().CurCmndPts = {0, 3, 0};
    EXPECT_FALSE(b.Actions().CheckActionCost(outCmnd, "MIN", false));
    EXPECT_TRUE(b.Actions().CheckActionCost(inCmnd, "MIN", false));
}

// Entrenching costs exactly the 4 points held, so the answer is yes, yet the pool, the movement
// and the acted flag must all stay.
TEST(CommandPoints, AskingChangesNothing) {
    OpenGround b;
    const int u = b.Place({.side = 1, .cell = CellAt(4, 4)});
    b.Unit(u).MVC = 5;
    b.Unit(u).InCmnd = true;
    b.Stats().CurCmndPts = {0, 4, 4};
    EXPECT_TRUE(b.Actions().CheckActionCost(u, "ENT", false));
    EXPECT_EQ(b.Stats().CurCmndPts[1], 4);
    EXPECT_EQ(b.Unit(u).MVC, 5);
    EXPECT_FALSE(b.Unit(u).TrnAct);
}

TEST(CommandPoints, AChargeEndsTheUnitsMovementForTheTurn) {
    for (const char* act : {"RLD", "GRN", "MVE"}) {
        OpenGround b;
        const int u = b.Place({.side = 1, .cell = CellAt(4, 4)});
        b.Unit(u).MVC = 5;
        b.Unit(u).InCmnd = true;
        b.Stats().CurCmndPts = {0, 4, 4};
        EXPECT_TRUE(b.Actions().CheckActionCost(u, act, true));
        EXPECT_EQ(b.Unit(u).MVC, 0) << act;
        EXPECT_TRUE(b.Unit(u).TrnAct) << act;
        EXPECT_EQ(b.Stats().CurCmndPts[1], 3) << act;
    }
}

TEST(CommandPoints, AFailedChargeLeavesTheUnitAlone) {
    OpenGround b;
    const int u = b.Place({.side = 1, .cell = CellAt(4, 4)});
    b.Unit(u).MVC = 5;
    // The 9 points belong to the opponent and must not help side 1 pay.
    b.Stats().CurCmndPts = {0, 1, 9};
    EXPECT_FALSE(b.Actions().CheckActionCost(u, "MVE", true));  // out of command: 2
    EXPECT_EQ(b.Unit(u).MVC, 5);
    EXPECT_FALSE(b.Unit(u).TrnAct);
    EXPECT_EQ(b.Stats().CurCmndPts[1], 1);
}

TEST(CommandPoints, NoSuchUnitCannotPay) {
    OpenGround b;
    b.Place({.side = 1, .cell = CellAt(4, 4)});
    // One unit is placed, so -1 and 1 lie just outside the list. Full pools rule out a refusal for
    // want of points.
    b.Stats().CurCmndPts = {9, 9, 9};
    EXPECT_FALSE(b.Actions().CheckActionCost(-1, "MVE", true));
    EXPECT_FALSE(b.Actions().CheckActionCost(1, "MVE", true));
    EXPECT_EQ(b.Stats().CurCmndPts, (SideArray{9, 9, 9}));
}

}  // namespace
}  // namespace tf
