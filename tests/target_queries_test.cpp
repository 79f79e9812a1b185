/*
 * Checks how the AI picks a unit by distance: the target of an attack, the nearest of a given
 * list, the nearest enemy of a unit and the nearest unit to a hex. Units mostly stand on row 5,
 * where columns give the distances, and the tests compare the returned index and, where there is
 * one, the distance written through the last argument. Ties in the attack and nearest-enemy
 * searches take a scripted draw, while the visible-enemy and hex searches keep the unit found
 * first.
 */
#include <gtest/gtest.h>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

// Along one row the distance between two hexes is the column difference.
int Row5(int col) { return CellAt(5, col); }

// A firer at column 10 with attackable units 3, 2 and 2 hexes away.
struct Firing {
    OpenGround b;
    int firer, at3, at2a, at2b;
    explicit Firing(std::vector<double> draws = {}) : b(std::move(draws)) {
        firer = b.Place({.side = 1, .cell = Row5(10)});
        at3 = b.Place({.side = 2, .cell = Row5(13)});
        at2a = b.Place({.side = 2, .cell = Row5(8)});
        at2b = b.Place({.side = 2, .cell = Row5(12)});
        // Farthest first, so the target must be found by distance and not by its place in the
        // list. at2a comes before at2b, which makes it the one already held when the tie is met.
        b.Unit(firer).canAtk = {at3, at2a, at2b};
    }
};

TEST(TargetQueries, AttackGoesToTheNearestAttackableOnATieDraw) {
    struct Case {
        int draw;
        bool second;
    };
    // Draws up to 50 keep the unit found first and 51 upward pass to the later one.
    for (const Case& c : {Case{0, false}, Case{50, false}, Case{51, true}, Case{99, true}}) {
        Firing f({static_cast<double>(c.draw)});
        EXPECT_EQ(f.b.AI().GetBestUnitForAction(f.firer, "ATK"), c.second ? f.at2b : f.at2a) << c.draw;
        // Going from 3 hexes to 2 needs no draw; the one tie uses up the one scripted.
        EXPECT_EQ(f.b.DrawsLeft(), 0u);
    }
}

TEST(TargetQueries, AttackGoesToTheChosenHexWhenItsUnitCanBeFiredAt) {
    Firing f;
    // The chosen hex wins over distance: at3 is 3 hexes away while two others are at 2.
    f.b.Stats().ActHex = Row5(13);
    EXPECT_EQ(f.b.AI().GetBestUnitForAction(f.firer, "ATK"), f.at3);

    Firing g({0});
    g.b.Place({.side = 2, .cell = Row5(11)});  // not one the firer may attack
    // The unit here is 1 hex away but missing from canAtk, so the search falls back to the list
    // and draw 0 settles the tie for at2a.
    g.b.Stats().ActHex = Row5(11);
    EXPECT_EQ(g.b.AI().GetBestUnitForAction(g.firer, "ATK"), g.at2a);

    Firing h({0});
    h.b.Stats().ActHex = Row5(20);  // empty hex
    EXPECT_EQ(h.b.AI().GetBestUnitForAction(h.firer, "ATK"), h.at2a);
}

TEST(TargetQueries, OnlyAnAttackHasATarget) {
    Firing f;
    // Action codes are compared by case, so "atk" finds no target even with canAtk filled.
    for (const char* act : {"GRN", "MVE", "atk", ""}) EXPECT_EQ(f.b.AI().GetBestUnitForAction(f.firer, act), -1);
    f.b.Unit(f.firer).canAtk.clear();
    EXPECT_EQ(f.b.AI().GetBestUnitForAction(f.firer, "ATK"), -1);
    EXPECT_EQ(f.b.AI().GetBestUnitForAction(-1, "ATK"), -1);
}

TEST(TargetQueries, ClosestUnitStartsFromTheFirstListed) {
    Firing f;
    EXPECT_EQ(f.b.AI().GetClosestUnit(f.firer, {f.at2a, f.at3}), f.at2a);
    EXPECT_EQ(f.b.AI().GetClosestUnit(f.firer, {f.at3}), f.at3);
    EXPECT_EQ(f.b.AI().GetClosestUnit(f.firer, {}), -1);
}

TEST(TargetQueries, ClosestEnemyBreaksTiesOnADraw) {
    struct Case {
        int draw;
        bool second;
    };
    // This tie splits between 5 and 6, where the attack's splits between 50 and 51.
    for (const Case& c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{9, true}}) {
        OpenGround b({static_cast<double>(c.draw)});
        const int vc = b.Place({.side = 2, .cell = Row5(10)});
        b.Place({.side = 2, .cell = Row5(11)});                        // a friend, nearer
        b.Place({.side = 1, .cell = Row5(9), .status = kEliminated});  // out of play, nearer
        // Placed before the nearer pair, so the search has to replace 6 by 3 without spending the
        // draw.
        b.Place({.side = 1, .cell = Row5(16)});                        // 6
        const int a = b.Place({.side = 1, .cell = Row5(7)});           // 3
        const int d = b.Place({.side = 1, .cell = Row5(13)});          // 3, tied
        int dst = 0;
        EXPECT_EQ(b.AI().GetClosestEnemy(vc, dst), c.second ? d : a) << c.draw;
        EXPECT_EQ(dst, 3);
        EXPECT_EQ(b.DrawsLeft(), 0u);
    }
}

TEST(TargetQueries, ClosestEnemyWithNoneInPlay) {
    OpenGround b;
    const int us = b.Place({.side = 1, .cell = Row5(10)});
    b.Place({.side = 2, .cell = Row5(12), .status = kLeftMap});
    int dst = 0;
    EXPECT_EQ(b.AI().GetClosestEnemy(us, dst), -1);
    // 999 is the distance for nobody found; the hex searches below write 1000 instead.
    EXPECT_EQ(dst, 999);
}

TEST(TargetQueries, ClosestVisibleEnemySkipsThoseOutOfSight) {
    OpenGround b;
    const int us = b.Place({.side = 1, .cell = Row5(10)});
    b.Place({.side = 2, .cell = Row5(13)});  // behind two hexes of tall grass
    b.Hex(Row5(11)).Type = Grasses;
    b.Hex(Row5(12)).Type = Grasses;
    b.Place({.side = 2, .cell = Row5(21)});  // beyond sighting range
    const int seen = b.Place({.side = 2, .cell = Row5(5)});
    const int later = b.Place({.side = 2, .cell = CellAt(0, 10)});  // as near, found later
    int dst = 0;
    EXPECT_EQ(b.AI().GetClosestVisibleEnemy(us, dst), seen);
    EXPECT_EQ(dst, 5);

    // This leaves the hidden unit and the one 11 hexes off, and neither may be returned.
    b.Unit(seen).Status = 0;
    b.Unit(later).Status = 0;
    EXPECT_EQ(b.AI().GetClosestVisibleEnemy(us, dst), -1);
    EXPECT_EQ(dst, 999);
}

TEST(TargetQueries, NearestToAHexByTheSideAsked) {
    OpenGround b;
    const int hex = Row5(10);
    const int us1 = b.Place({.side = 1, .cell = Row5(12)});
    b.Place({.side = 1, .cell = Row5(8)});  // as near, found later
    b.Place({.side = 1, .cell = Row5(11), .status = kEliminated});
    const int vc = b.Place({.side = 2, .cell = Row5(16)});
    int dst = 0;
    // The side passed is the asker's: 2 looks for units of side 1. The eliminated unit 1 hex away
    // is passed over, and of the two at 2 hexes the first placed is kept.
    EXPECT_EQ(b.AI().GetClosestEnemyToHex(hex, 2, dst), us1);
    EXPECT_EQ(dst, 2);
    EXPECT_EQ(b.AI().GetClosestEnemyToHex(hex, 1, dst), vc);
    EXPECT_EQ(dst, 6);
    EXPECT_EQ(b.AI().GetClosestEnemyToHex(hex, 0, dst), us1);
    EXPECT_EQ(b.AI().GetClosestFriendlyToHex(hex, 1, dst), us1);
    EXPECT_EQ(dst, 2);
    // Here the side is that of the unit sought, not of an asker.
    EXPECT_EQ(b.AI().GetClosestUnitToHex(hex, 2, dst), vc);
    EXPECT_EQ(dst, 6);
    // A unit standing in the hex itself counts, at distance 0.
    EXPECT_EQ(b.AI().GetClosestUnitToHex(Row5(12), 1, dst), us1);
    EXPECT_EQ(dst, 0);
}

TEST(TargetQueries, NearestToAHexWithNobodyIsAt1000) {
    OpenGround b;
    b.Place({.side = 1, .cell = Row5(3)});
    b.Place({.side = 2, .cell = Row5(4), .status = kEliminated});
    int dst = 0;
    EXPECT_EQ(b.AI().GetClosestEnemyToHex(Row5(10), 1, dst), -1);
    EXPECT_EQ(dst, 1000);
    // Put back to 0 so that the next 1000 has to come from the next call.
    dst = 0;
    EXPECT_EQ(b.AI().GetClosestFriendlyToHex(Row5(10), 2, dst), -1);
    EXPECT_EQ(dst, 1000);
    dst = 0;
    EXPECT_EQ(b.AI().GetClosestUnitToHex(-1, 1, dst), -1);
    EXPECT_EQ(dst, 1000);
}

}  // namespace
}  // namespace tf
