/*
 * Checks which actions a unit is offered, one rule at a time, on a small hand-made field. Each
 * test places soldiers, sets the few fields its rule depends on and then asks AIManagerCS, either
 * through GetUnitActions for the whole set or through a single Can function. The single functions
 * usually answer twice, by return value and by a flag on the unit, so many tests compare both.
 * State has to be set before the call, since the flags are a snapshot that later changes do not
 * update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "opponent_ground.h"

namespace tf {
namespace {

using namespace opponent;

// All these cells share one row, so the distance between two of them is the difference of their
// columns: Row8(10) to Row8(13) is three hexes.
int Row8(int col) { return CellAt(8, col); }

bool AnyCanMoveTo() {
    for (const MapType& m : GameManagerCS::Map)
        if (m.canMoveTo) return true;
    return false;
}

// Fills each flag with a value it would not have after clearing, so leftovers can be told from
// fresh answers. NoFlagSet checks the same set; a new flag belongs in both.
void SetEveryFlag(UnitType& u) {
    u.canMove = u.canRally = u.canEntrench = u.canReLoad = u.canCallFS = true;
    u.canGrenade = u.canMine = u.canRecon = u.canCaptureObj = true;
    u.canExfil = 2;
    u.canAtk = {0};
}

bool NoFlagSet(const UnitType& u) {
    return !u.canMove && !u.canRally && !u.canEntrench && !u.canReLoad && !u.canCallFS && !u.canGrenade &&
           !u.canMine && !u.canRecon && !u.canCaptureObj && u.canExfil == 0 && u.canAtk.empty();
}

TEST(Availability, NothingOpensWithoutPointsOrForASpentOrFallenUnit) {
    struct Case {
        const char* name;
        int points;
        bool trnAct;
        int status;
        bool opens;
    };
    // A single point is enough for a move. Each of the other rows closes everything for one reason
    // alone.
    const Case cases[] = {
        {"one point left", 1, false, 1, true},
        {"no points left", 0, false, 1, false},
        {"already acted", 12, true, 1, false},
        {"eliminated", 12, false, 0, false},
        {"left the map", 12, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, Row8(10));
        f.Soldier(2, Row8(13));
        UnitType& u = f.Unit(us);
        SetEveryFlag(u);
        // Dirties the move grid as an earlier search would have, so the closed cases show that old
        // marks are wiped and not merely left unset.
        for (MapType& m : GameManagerCS::Map) {
            m.visited = 0;
            m.visitedFrom = 1;
            m.costFrom = 2;
            m.canMoveTo = true;
        }
        f.Stats().CurCmndPts[1] = c.points;
        u.TrnAct = c.trnAct;
        u.Status = c.status;
        f.AI().GetUnitActions(us);
        if (c.opens) {
            EXPECT_TRUE(u.canMove);
            EXPECT_TRUE(AnyCanMoveTo());
        } else {
            // A refusal must also clear what was there before; otherwise a spent unit would keep
            // the actions of its last query.
            EXPECT_TRUE(NoFlagSet(u));
            EXPECT_FALSE(f.AnyMoveMarks());
        }
    }
}

TEST(Availability, ShakenUnitsKeepSomeActions) {
    struct Case {
        int status;
        bool fire, fireSupport, grenade, rally, move, reload;
    };
    // Status 2 loses nothing and gains the rally. Status 3 keeps only grenades and the rally.
    const Case cases[] = {
        {1, true, true, true, false, true, true},
        {2, true, true, true, true, true, true},
        {3, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        // Each status is tried with a loaded and an empty weapon, because firing needs ammunition
        // while reloading needs its absence.
        for (int ammo : {10, 0}) {
            SCOPED_TRACE(testing::Message() << "status " << c.status << " ammo " << ammo);
            Field f;
            const int hq = f.Soldier(1, Row8(10));
            f.Soldier(2, Row8(12));
            UnitType& u = f.Unit(hq);
            u.IsHQ = u.HasRadio = true;
            u.Grenades = 1;
            u.Ammo = ammo;
            u.Status = c.status;
            f.Stats().CurFirePts[1] = 3;
            // Two hexes away is within grenade reach, and side 1 needs a marked hex before fire
            // support opens.
            f.Stats().ActHex = Row8(12);
            f.AI().GetUnitActions(hq);
            EXPECT_EQ(!u.canAtk.empty(), c.fire && ammo > 0);
            EXPECT_EQ(u.canCallFS, c.fireSupport);
            EXPECT_EQ(u.canGrenade, c.grenade);
            EXPECT_EQ(u.canRally, c.rally);
            EXPECT_EQ(u.canMove, c.move);
            EXPECT_EQ(u.canReLoad, c.reload && ammo == 0);
            EXPECT_EQ(f.rng->Remaining(), 0u);
        }
    }
}

TEST(Availability, HeavyWeaponsCannotFireFromAStream) {
    struct Case {
        int wpn;
        int terrain;
        bool fires;
    };
    // The first three rows bar the heavy weapons in the stream. The M60 on a path and the lighter
    // weapons in the stream show that neither weapon nor terrain is enough by itself.
    const Case cases[] = {
        {kM60, Stream, false}, {kRPD, Stream, false}, {kRPG, Stream, false},
        {kM60, Path, true},    {kM16, Stream, true},  {kM79, Stream, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.wpn << " terrain " << c.terrain);
        Field f;
        const int gun = f.Soldier(1, Row8(10), c.wpn);
        f.Soldier(2, Row8(12));
        f.Hex(Row8(10)).Type = c.terrain;
        f.AI().GetUnitActions(gun);
        EXPECT_EQ(!f.Unit(gun).canAtk.empty(), c.fires);
    }
}

TEST(Availability, OutOfCommandEveryActionCostsAPointMore) {
    struct Case {
        bool inCmnd;
        int points;
        bool move, entrench;
    };
    // Digging in opens with 4 points in command, but out of command 4 are too few and 5 are
    // needed. The last row shows the surcharge closing even a move, for which one point would
    // otherwise do.
    const Case cases[] = {
        {false, 4, true, false},
        {false, 5, true, true},
        {true, 4, true, true},
        {false, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in command " << c.inCmnd << " points " << c.points);
        Field f;
        const int us = f.Soldier(1, Row8(10));
        f.Unit(us).InCmnd = c.inCmnd;
        f.Stats().CurCmndPts[1] = c.points;
        f.AI().GetUnitActions(us);
        EXPECT_EQ(f.Unit(us).canMove, c.move);
        EXPECT_EQ(f.Unit(us).canEntrench, c.entrench);
        // Without the points for a move the search never runs.
        EXPECT_EQ(AnyCanMoveTo(), c.move);
    }
}

TEST(Availability, DiggingInNeedsQuietFirmGround) {
    struct Case {
        const char* name;
        int type, jungle, mine, ip, entPts, status, contact;
        bool opens;
    };
    // The first three rows are the ground that can be dug. Each later row spoils one condition;
    // dense jungle, for instance, differs from plain jungle only in the Jungle value. An IP of -1
    // means that nothing has been dug there.
    const Case cases[] = {
        {"clear", Clear, 0, 0, -1, 1, 1, 0, true},
        {"jungle", Jungle, 0, 0, -1, 1, 1, 0, true},
        {"tall grass", Grasses, 0, 0, -1, 1, 1, 0, true},
        {"trail", Path, 0, 0, -1, 1, 1, 0, false},
        {"stream", Stream, 0, 0, -1, 1, 1, 0, false},
        {"dense jungle", Jungle, 1, 0, -1, 1, 1, 0, false},
        {"mined hex", Clear, 0, 1, -1, 1, 1, 0, false},
        {"already dug in", Clear, 0, 0, 1, 1, 1, 0, false},
        {"no digging left", Clear, 0, 0, -1, 0, 1, 0, false},
        {"panicked", Clear, 0, 0, -1, 1, 2, 0, false},
        {"after the first exchange of fire", Clear, 0, 0, -1, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, Row8(10));
        MapType& here = f.Hex(Row8(10));
        here.Type = c.type;
        here.Jungle = c.jungle;
        here.BoobyTrap = c.mine;
        here.IP = c.ip;
        f.Unit(us).EntPts = c.entPts;
        f.Unit(us).Status = c.status;
        f.Stats().Contact = c.contact;
        // The return value and the stored flag must agree, since callers may read either.
        EXPECT_EQ(f.AI().CanEntrench(us), c.opens);
        EXPECT_EQ(f.Unit(us).canEntrench, c.opens);
    }
}

TEST(Availability, GrenadesReachTwoHexes) {
    struct Case {
        const char* name;
        int actHex;
        bool chkTrg;
        int grenades, status;
        bool result, flag;
    };
    // Column 12 is two hexes from the thrower and in reach, column 13 is three and out. With the
    // target unchecked the answer is true even at three hexes, yet the flag stays false, so the
    // two are compared separately. Being pinned does not stop a throw.
    const Case cases[] = {
        {"no action hex", -1, true, 1, 1, false, false},
        {"two hexes off", Row8(12), true, 1, 1, true, true},
        {"three hexes off", Row8(13), true, 1, 1, false, false},
        {"unchecked target", Row8(13), false, 1, 1, true, false},
        {"none left", Row8(11), true, 0, 1, false, false},
        {"pinned", Row8(12), true, 1, 3, true, true},
        {"eliminated", Row8(12), true, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, Row8(10));
        f.Unit(us).Grenades = c.grenades;
        f.Unit(us).Status = c.status;
        f.Stats().ActHex = c.actHex;
        EXPECT_EQ(f.AI().CanTossGrenade(us, c.chkTrg), c.result);
        EXPECT_EQ(f.Unit(us).canGrenade, c.flag);
    }
}

TEST(Availability, FireSupportNeedsARadioAndARangeNotASightLine) {
    struct Case {
        const char* name;
        bool hq, radio;
        int status, firePts, actHex;
        bool chkTrg, opens;
    };
    // With a range of 6, column 16 is the last hex reached from column 10 and column 17 is one too
    // far. Panicked leaders may still call, pinned ones may not. Without the target check even a
    // missing hex (-1) is accepted, and here the flag is set as well.
    const Case cases[] = {
        {"in range", true, true, 1, 2, Row8(16), true, true},
        {"out of range", true, true, 1, 2, Row8(17), true, false},
        {"no target hex", true, true, 1, 2, -1, true, false},
        {"target not checked", true, true, 1, 2, -1, false, true},
        {"panicked", true, true, 2, 2, Row8(16), true, true},
        {"pinned", true, true, 3, 2, Row8(16), true, false},
        {"not the leader", false, true, 1, 2, Row8(16), true, false},
        {"radio lost", true, false, 1, 2, Row8(16), true, false},
        {"no fire missions left", true, true, 1, 0, Row8(16), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int hq = f.Soldier(1, Row8(10));
        UnitType& u = f.Unit(hq);
        u.IsHQ = c.hq;
        u.HasRadio = c.radio;
        u.Status = c.status;
        f.Stats().CurFirePts[1] = c.firePts;
        f.Stats().ArtyRange = 6;
        f.Stats().ActHex = c.actHex;
        // Tall grass on the way blinds the line; the battery does not need it.
        f.Hex(Row8(12)).Type = Grasses;
        f.Hex(Row8(13)).Type = Grasses;
        EXPECT_EQ(f.AI().CanCallFireSupport(hq, c.chkTrg), c.opens);
        EXPECT_EQ(u.canCallFS, c.opens);
    }
}

TEST(Availability, OnlyThePlayersFireSupportWaitsForATargetHex) {
    // No target hex is marked for either side, so the side is the only difference between the two
    // runs.
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Field f;
        const int hq = f.Soldier(side, Row8(10));
        f.Unit(hq).IsHQ = f.Unit(hq).HasRadio = true;
        f.Stats().CurFirePts[side] = 1;
        f.AI().GetUnitActions(hq);
        EXPECT_EQ(f.Unit(hq).canCallFS, side == 2);
    }
}

TEST(Availability, LeavingTheMapDependsOnTheMission) {
    struct Case {
        int mission, side, cell;
        bool broken;
        int status, edge;
    };
    // With 32 cells to a row, 18 lies in row 0 and 561 (17 * 32 + 17) in row 17; the answer is 2
    // for an exit at the former, 1 at the latter and 0 for none. In mission 1 side 2 may leave by
    // row 17 unbroken, in mission 2 side 1 by row 0, while in mission 0 a side must be broken
    // first. Cell 17 stays closed where its neighbour 18 opens under the same settings.
    const Case cases[] = {
        {1, 2, 561, false, 1, 1}, {1, 2, 18, true, 1, 0},   {1, 1, 561, true, 1, 0},
        {1, 2, 561, false, 3, 0}, {2, 1, 18, false, 2, 2},  {2, 1, 551, true, 1, 0},
        {0, 2, 18, false, 1, 0},  {0, 2, 18, true, 1, 2},   {0, 2, 561, true, 1, 0},
        {0, 1, 571, true, 1, 1},  {0, 1, 571, false, 1, 0}, {3, 2, 2, true, 2, 2},
        {0, 2, 17, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " side " << c.side << " cell " << c.cell
                                        << " broken " << c.broken);
        Field f;
        const int us = f.Soldier(c.side, c.cell);
        // One of two soldiers down is a loss of 50 percent: above a break point of 49, but only
        // equal to one of 50, which does not count as broken.
        const int fallen = f.Soldier(c.side, Row8(3));
        f.Unit(fallen).Status = 0;
        // A fallen unit no longer occupies its hex, so the map entry is cleared by hand along with
        // the status.
        f.Hex(Row8(3)).Unit = -1;
        f.Unit(us).Status = c.status;
        f.Stats().MissionType = c.mission;
        // Half the side is lost: broken only when the break point lies below half.
        f.Stats().MrlBrkPt[c.side] = c.broken ? 49 : 50;
        EXPECT_EQ(f.AI().CanExfil(us), c.edge);
        EXPECT_EQ(f.Unit(us).canExfil, c.edge);
    }
}

TEST(Availability, EnemiesNearTheObjectiveBlockItsCapture) {
    struct Case {
        const char* name;
        int capDist, enemyDist, enemyStatus;
        bool opens;
    };
    // An enemy blocks when its distance is less than CapDist: 3 against 4 does, 4 against 4 does
    // not. With a CapDist of 0 even an enemy on the objective itself, at distance 0, is no
    // obstacle.
    const Case cases[] = {
        {"enemy on the objective", 1, 0, 1, false},
        {"enemy on the objective, no guard distance", 0, 0, 1, true},
        {"enemy exactly at the guard distance", 4, 4, 1, true},
        {"enemy inside the guard distance", 4, 3, 1, false},
        {"fallen enemy on the objective", 4, 0, 0, true},
        {"no enemy", 4, -1, 1, true},
    };
    const int obj = Row8(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        f.Stats().VicObj.Hex = obj;
        f.Stats().VicObj.Typ = 1;
        f.Stats().CapDist = c.capDist;
        const int us = f.Soldier(1, Row8(11));
        // A distance of -1 places no enemy. Otherwise it stands on the far side of the objective
        // from the capturing unit, so distance 4 puts it in column 6.
        if (c.enemyDist >= 0) f.Unit(f.Soldier(2, Row8(10 - c.enemyDist))).Status = c.enemyStatus;
        EXPECT_EQ(f.AI().CanCaptureObjective(us), c.opens);
        EXPECT_EQ(f.Unit(us).canCaptureObj, c.opens);
    }
}

TEST(Availability, OnlyTheRightSideTakesAnObjectiveFromBesideIt) {
    struct Case {
        const char* name;
        int side, typ, cap, cell, status;
        bool opens;
    };
    // Types 1, 3 and 4 open for side 1 and type 2 for side 2. Standing on the objective counts as
    // well as standing beside it. A Cap of -1 or 0 leaves it open to be taken, 1 closes it.
    const Case cases[] = {
        {"flag for the platoon", 1, 1, -1, Row8(11), 1, true},
        {"helicopter for the platoon", 1, 3, -1, Row8(10), 1, true},
        {"tunnel for the platoon", 1, 4, 0, Row8(9), 1, true},
        {"camp for the platoon", 1, 2, -1, Row8(11), 1, false},
        {"camp for the VC", 2, 2, -1, Row8(11), 1, true},
        {"flag for the VC", 2, 1, -1, Row8(11), 1, false},
        {"already taken", 1, 1, 1, Row8(11), 1, false},
        {"two hexes away", 1, 1, -1, Row8(12), 1, false},
        {"panicked", 1, 1, -1, Row8(11), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        f.Stats().VicObj.Hex = Row8(10);
        f.Stats().VicObj.Typ = c.typ;
        f.Stats().VicObj.Cap = c.cap;
        const int us = f.Soldier(c.side, c.cell);
        f.Unit(us).Status = c.status;
        EXPECT_EQ(f.AI().CanCaptureObjective(us), c.opens);
    }
    // Repeats the opening row's setup with one change, a unit that has already acted, which must
    // refuse.
    Field f;
    f.Stats().VicObj.Hex = Row8(10);
    f.Stats().VicObj.Typ = 1;
    const int us = f.Soldier(1, Row8(11));
    f.Unit(us).TrnAct = true;
    EXPECT_FALSE(f.AI().CanCaptureObjective(us));
}

// In unit order: a target 2 away, a friend, a target 3 away, one out of range, one 2 away.
struct Targets {
    Field f;
    int firer, near, friend_, next, far, behind;
    // Placement order sets the unit indices, and targets are listed by index and not by distance.
    // That is why behind, two hexes away, comes after next, which is three away.
    Targets() {
        firer = f.Soldier(1, Row8(10));
        near = f.Soldier(2, Row8(12));
        friend_ = f.Soldier(1, Row8(9));
        next = f.Soldier(2, Row8(13));
        far = f.Soldier(2, Row8(20));
        behind = f.Soldier(2, Row8(8));
    }
};

TEST(Availability, AttackStopsListingAtTheAskedHex) {
    struct Case {
        const char* name;
        int trgHx;
        bool result;
        std::vector<int> listed;
    };
    // One field serves all rows because each call rebuilds the list. The second row, shorter than
    // the first, would fail if old entries were kept.
    Targets t;
    // A match ends the search at once, so asking for the hex of next never lists behind. When
    // nothing matches, the list still holds each target in range although the answer is false.
    // Asking for -1 accepts any target and lists them all.
    const Case cases[] = {
        {"target on the hex", Row8(13), true, {t.near, t.next}},
        {"first target on the hex", Row8(12), true, {t.near}},
        {"empty hex", Row8(14), false, {t.near, t.next, t.behind}},
        {"friend's hex", Row8(9), false, {t.near, t.next, t.behind}},
        {"out of range", Row8(20), false, {t.near, t.next, t.behind}},
        {"any target", -1, true, {t.near, t.next, t.behind}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.f.AI().CanAttack(t.firer, c.trgHx), c.result);
        EXPECT_EQ(t.f.Unit(t.firer).canAtk, c.listed);
    }
    // An index of -1 is refused and not used to look up a unit.
    EXPECT_FALSE(t.f.AI().CanAttack(-1, -1));
}

TEST(Availability, AttackNeedsAmmoPointsAndAFreeHand) {
    struct Case {
        const char* name;
        int ammo, status, points;
        bool trnAct;
    };
    const Case cases[] = {
        {"out of ammunition", 0, 1, 12, false},
        {"pinned", 10, 3, 12, false},
        {"no points", 10, 1, 0, false},
        {"already acted", 10, 1, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Targets t;
        UnitType& u = t.f.Unit(t.firer);
        // Starts with an out-of-range target in the list, so a refusal has to empty it and not
        // just return false.
        u.canAtk = {t.far};
        u.Ammo = c.ammo;
        u.Status = c.status;
        u.TrnAct = c.trnAct;
        t.f.Stats().CurCmndPts[1] = c.points;
        EXPECT_FALSE(t.f.AI().CanAttack(t.firer, -1));
        EXPECT_TRUE(u.canAtk.empty());
    }
}

TEST(Availability, AttackableHexComesFromTheListedTargets) {
    Targets t;
    AIManagerCS& ai = t.f.AI();
    // CanUnitAtkHex does no search of its own; it reads the list left by CanAttack, which
    // therefore has to run first.
    EXPECT_FALSE(ai.CanUnitAtkHex(t.firer, Row8(13)));  // nothing listed yet
    ai.CanAttack(t.firer, -1);
    EXPECT_TRUE(ai.CanUnitAtkHex(t.firer, Row8(13)));
    EXPECT_FALSE(ai.CanUnitAtkHex(t.firer, Row8(20)));
    EXPECT_FALSE(ai.CanUnitAtkHex(t.firer, Row8(9)));
    EXPECT_FALSE(ai.CanUnitAtkHex(-1, Row8(13)));
    // The list still names the target, but a unit that has acted may not use it.
    t.f.Unit(t.firer).TrnAct = true;
    EXPECT_FALSE(ai.CanUnitAtkHex(t.firer, Row8(13)));
}

TEST(Availability, MinesGoNorthOntoFreeFirmGround) {
    struct Case {
        const char* name;
        int cell, mines, status;
        int northType, northJungle, northMine, northIP;
        bool northHeld, opens;
    };
    // Dense jungle takes a mine although it cannot be dug into. A stream, an occupied hex, an
    // earlier mine and existing works each refuse it, as does a unit that carries none or has
    // panicked.
    const Case cases[] = {
        {"clear", Row8(10), 1, 1, Clear, 0, 0, -1, false, true},
        {"dense jungle", Row8(10), 1, 1, Jungle, 1, 0, -1, false, true},
        {"stream", Row8(10), 1, 1, Stream, 0, 0, -1, false, false},
        {"held", Row8(10), 1, 1, Clear, 0, 0, -1, true, false},
        {"mined", Row8(10), 1, 1, Clear, 0, 1, -1, false, false},
        {"dug in", Row8(10), 1, 1, Clear, 0, 0, 2, false, false},
        {"none carried", Row8(10), 0, 1, Clear, 0, 0, -1, false, false},
        {"panicked", Row8(10), 1, 2, Clear, 0, 0, -1, false, false},
        {"northern edge", CellAt(0, 10), 1, 1, Clear, 0, 0, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, c.cell);
        f.Unit(us).Mine = c.mines;
        f.Unit(us).Status = c.status;
        // The hex to the north is one row of 32 cells earlier. From the top row this turns
        // negative (10 - 32 = -22), so the map must not be indexed with it.
        const int north = c.cell - 32;
        if (north >= 0) {
            MapType& n = f.Hex(north);
            n.Type = c.northType;
            n.Jungle = c.northJungle;
            n.BoobyTrap = c.northMine;
            n.IP = c.northIP;
            // The occupant is from the unit's own side: a friend blocks the hex too.
            if (c.northHeld) f.Soldier(1, north);
        }
        EXPECT_EQ(f.AI().CanPlaceMine(us), c.opens);
        EXPECT_EQ(f.Unit(us).canMine, c.opens);
    }
}

TEST(Availability, OnlyTheNearestClaymoreWithinThreeHexesCanBeBlown) {
    struct Mine {
        int cell, side;
    };
    struct Case {
        const char* name;
        int carried;
        std::vector<Mine> mines;
        int expect;
    };
    // Only mines of the unit's own side are weighed, so the VC mine one hex away is passed over
    // for the one at three. In the tie both lie two hexes away and the lower cell wins. A nearest
    // mine at four hexes gives -1, as does having none laid or still carrying one.
    const Case cases[] = {
        {"still carrying one", 1, {{Row8(11), 1}}, -1},
        {"VC mine nearer", 0, {{Row8(11), 2}, {Row8(13), 1}}, Row8(13)},
        {"four hexes off", 0, {{Row8(14), 1}}, -1},
        {"tie goes to the lower hex", 0, {{Row8(12), 1}, {Row8(8), 1}}, Row8(8)},
        {"nearest beyond reach hides a farther one", 0, {{Row8(14), 1}, {Row8(15), 1}}, -1},
        {"none laid", 0, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, Row8(10));
        f.Unit(us).Mine = c.carried;
        // BoobyTrap stores the side that laid the mine, with 0 for none.
        for (const Mine& m : c.mines) f.Hex(m.cell).BoobyTrap = m.side;
        // The answer is the cell of the mine to blow, or -1, and not a yes or no.
        EXPECT_EQ(f.AI().CanBlowMine(us), c.expect);
    }
}

TEST(Availability, ReconLooksForSomethingHidden) {
    struct Case {
        const char* name;
        bool hidden, inCmnd;
        int wpn, ip, status;
        bool opens;
    };
    // The first row opens and the others mostly change one value from it. An IP of 1 stops recon
    // while 3 does not, so it is the kind of works that counts and not merely having some.
    const Case cases[] = {
        {"hidden enemy", true, true, kM16, -1, 1, true},
        {"everything seen", false, true, kM16, -1, 1, false},
        {"out of command", true, false, kM16, -1, 1, false},
        {"machine gunner", true, true, kM60, -1, 1, false},
        {"rocket man", true, true, kRPG, -1, 1, false},
        {"dug in", true, true, kM16, 1, 1, false},
        {"behind a barricade", true, true, kM16, 3, 1, true},
        {"panicked", true, true, kM16, -1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, Row8(10), c.wpn);
        f.Soldier(2, Row8(14));
        // What makes the enemy hidden is the visibility of its hex, not a field of the unit.
        f.Hex(Row8(14)).Visible = !c.hidden;
        f.Hex(Row8(10)).IP = c.ip;
        f.Unit(us).InCmnd = c.inCmnd;
        f.Unit(us).Status = c.status;
        EXPECT_EQ(f.AI().CanRecon(us), c.opens);
        EXPECT_EQ(f.Unit(us).canRecon, c.opens);
        EXPECT_EQ(f.rng->Remaining(), 0u);
    }
}

TEST(Availability, RallyWritesItsAnswerEitherWay) {
    Field f;
    const int us = f.Soldier(1, Row8(10));
    // The flag starts out true while the unit has nothing to rally from, so the refusal must
    // overwrite it.
    f.Unit(us).canRally = true;
    EXPECT_FALSE(f.AI().CanRally(us));
    EXPECT_FALSE(f.Unit(us).canRally);
    f.Unit(us).Status = 2;
    // The unit now needs a rally but has no points, which must still refuse; one point is then
    // enough.
    f.Stats().CurCmndPts[1] = 0;
    EXPECT_FALSE(f.AI().CanRally(us));
    f.Stats().CurCmndPts[1] = 1;
    EXPECT_TRUE(f.AI().CanRally(us));
    EXPECT_TRUE(f.Unit(us).canRally);
}

TEST(Availability, ReloadOnlyWhenEmpty) {
    // A single round left already rules out reloading.
    for (int ammo : {0, 1}) {
        Field f;
        const int us = f.Soldier(1, Row8(10));
        f.Unit(us).Ammo = ammo;
        EXPECT_EQ(f.AI().CanReLoad(us), ammo == 0);
    }
}

TEST(Availability, ActionableUnitsAreAppendedInIndexOrder) {
    Field f;
    std::vector<int> ready;
    // Statuses 1, 2 and 3 count as able to act; zero and the negative ones do not. Mixing them
    // shows that the gaps are skipped without upsetting the order.
    for (int status : {1, 0, 2, -1, 3, -2}) {
        // The column follows the number of ready units so far, so it moves on only after one that
        // can act: status 0 and status 2 both go to column 4.
        const int udx = f.Soldier(1, Row8(2 + static_cast<int>(ready.size()) * 2));
        f.Unit(udx).Status = status;
        if (status > 0) ready.push_back(udx);
        EXPECT_EQ(f.AI().IsUnitActionable(udx), status > 0);
    }
    f.Soldier(2, Row8(25));
    // The entry 99 is there beforehand and must survive, since the function appends to the
    // caller's list.
    std::vector<int> lst{99};
    // The result is the length of the whole list, 99 included: one old entry plus three ready
    // units make 4. The enemy placed above is not among them.
    EXPECT_EQ(f.AI().GetActionableUnits(1, lst), 4);
    std::vector<int> expect{99};
    expect.insert(expect.end(), ready.begin(), ready.end());
    EXPECT_EQ(lst, expect);
    EXPECT_FALSE(f.AI().IsUnitActionable(-1));
    // The unit count is one past the last valid index, so both ends of the range are tested.
    EXPECT_FALSE(f.AI().IsUnitActionable(static_cast<int>(GameManagerCS::Units.size())));
}

}  // namespace
}  // namespace tf
