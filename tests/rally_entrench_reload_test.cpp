/*
 * Checks the actions a unit performs on itself: rallying, entrenching and reloading. Each case
 * builds a fresh Ground, sets the unit's flags and its side's command points, runs one action,
 * then compares the points, the unit's state and the new report lines. The can... flags act as
 * gates that the tests set by hand, so an action is tried without whatever normally offers it.
 * Rallying also takes a draw, which has to be scripted before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "created_units.h"

namespace tf {
namespace {

using created::CellAt;
using created::Ground;

constexpr int kReloadClip = 2;
constexpr int kNoPosition = -1;

// A child that does not exist reads as off, the same as an inactive one. The index is not checked,
// so it must be on the roster.
bool OverlayOn(int udx, const char* name) {
    SceneObject* o = GameManagerCS::GetChildObject(GameManagerCS::Units[udx].UntObj.get(), name);
    return o && o->activeSelf();
}

struct RallyCase {
    const char* name;
    int side;
    bool known;
    int cls;
    bool inCmnd;
    int ip;
    // The state before the draw: 2 shows the PANIC overlay and 3 the PIN overlay. A successful
    // rally sets it to 1.
    int status;
    // The scripted draw; higher is better for the unit.
    int r;
    bool rallies;
    bool reported;
};

TEST(RallyUnit, TheDrawAgainstQualityCommandAndCover) {
    // Alone and in the open, the lowest draws that rally are 9 for class 0, 6 for class 1 and 5
    // for class 2. Command and a position together take two off: class 2 then rallies on 3 and
    // class 1 on 4. An IP of 1 or 2 shelters either side, while 3 does not, so class 1 in command
    // still fails on 4 there.
    const RallyCase cases[] = {
        {"green, alone, in the open: 8 is short", 1, true, 0, false, kNoPosition, 2, 8, false, true},
        {"green, alone, in the open: 9 rallies", 1, true, 0, false, kNoPosition, 2, 9, true, true},
        {"veteran, alone: 5 is short", 1, true, 1, false, kNoPosition, 2, 5, false, true},
        {"veteran, alone: 6 rallies", 1, true, 1, false, kNoPosition, 2, 6, true, true},
        {"elite, alone: 4 is short", 1, true, 2, false, kNoPosition, 3, 4, false, true},
        {"elite, alone: a pinned unit is ready again on 5", 1, true, 2, false, kNoPosition, 3, 5, true, true},
        {"elite in command and dug in: 2 is short", 1, true, 2, true, 1, 2, 2, false, true},
        {"elite in command and dug in: 3 rallies", 1, true, 2, true, 1, 2, 3, true, true},
        {"the enemy's old position shelters too", 1, true, 1, true, 2, 2, 4, true, true},
        {"a barricade is no position", 1, true, 1, true, 3, 2, 4, false, true},
        {"an unidentified enemy fails unheard", 2, false, 1, true, kNoPosition, 2, 0, false, false},
        {"an unidentified enemy rallies unheard", 2, false, 1, true, kNoPosition, 2, 9, true, false},
        {"an identified enemy is reported", 2, true, 1, false, kNoPosition, 3, 1, false, true},
        {"an enemy in a US position", 2, true, 0, true, 1, 2, 7, true, true},
    };
    for (const RallyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int cell = CellAt(9, 9);
        const int udx = g.Add(c.side, cell, c.cls);
        UnitType& u = g.Unit(udx);
        u.InCmnd = c.inCmnd;
        u.IsKnown = c.known;
        u.Status = c.status;
        u.canRally = true;
        // Kept because a failed rally zeroes MVC, while a successful one must leave it untouched.
        const int mvc = u.MVC;
        g.Hex(cell).IP = c.ip;
        // Brings the overlays in line with the status just set by hand, so the later check sees
        // what the rally itself changed.
        g.host.Game().SetUnitDisplay(udx);
        g.Script({static_cast<double>(c.r)});

        g.host.Actions().RallyUnit(udx);

        // Only failure is charged: a failed unit out of command takes the pool from 10 to 8, one
        // in command to 9, and a rally leaves it at 10.
        const int price = c.inCmnd ? 1 : 2;
        EXPECT_EQ(u.Status, c.rallies ? 1 : c.status);
        EXPECT_EQ(u.TrnAct, !c.rallies);
        EXPECT_EQ(u.MVC, c.rallies ? mvc : 0);
        EXPECT_EQ(g.Stats().CurCmndPts[c.side], c.rallies ? 10 : 10 - price);
        // Sides are 1 and 2, so 3 - side is the opponent, whose points must not move.
        EXPECT_EQ(g.Stats().CurCmndPts[3 - c.side], 10);
        std::vector<std::string> lines;
        if (c.reported) lines.push_back(u.Name + (c.rallies ? " Rallies " : " Rally Fails"));
        // Comparing the whole list also catches an extra line, and for an unidentified enemy it
        // demands silence.
        EXPECT_EQ(g.NewReports(), lines);
        if (c.known) {
            EXPECT_EQ(OverlayOn(udx, "PIN"), u.Status == 3);
            EXPECT_EQ(OverlayOn(udx, "PANIC"), u.Status == 2);
        }
        // Exactly one draw per rally; a second would run the script dry and an unused one would be
        // left over.
        EXPECT_EQ(g.rng->Remaining(), 0u);
    }
}

TEST(RallyUnit, AUnitNotOfferedARallyDrawsNothingAndStaysAsItIs) {
    Ground g;
    const int udx = g.Add(1, CellAt(3, 3));
    g.Unit(udx).Status = 2;
    g.Unit(udx).canRally = false;
    g.host.Actions().RallyUnit(udx);  // a draw here would run the empty script dry
    EXPECT_EQ(g.Unit(udx).Status, 2);
    EXPECT_FALSE(g.Unit(udx).TrnAct);
    EXPECT_EQ(g.Stats().CurCmndPts[1], 10);
    EXPECT_TRUE(g.NewReports().empty());
}

TEST(EntrenchUnit, DigsAPositionIntoTheHexWhateverThePointsSay) {
    struct Case {
        const char* name;
        int side;
        bool inCmnd;
        int pool;
        int after;
    };
    // The price is 4 in command and 5 out of it. With 3 points against a price of 4 the position
    // is still dug, and the pool stays at 3 instead of dropping to -1.
    const Case cases[] = {
        {"in command pays four", 1, true, 10, 6},
        {"out of command pays five", 1, false, 10, 5},
        {"a VC position", 2, true, 10, 6},
        {"too few points still dig", 1, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int cell = CellAt(12, 4);
        const int udx = g.Add(c.side, cell);
        UnitType& u = g.Unit(udx);
        u.InCmnd = c.inCmnd;
        u.canEntrench = true;
        g.Stats().CurCmndPts[c.side] = c.pool;
        ASSERT_EQ(u.EntPts, 1);

        g.host.Actions().EntrenchUnit(udx);

        EXPECT_EQ(g.Stats().CurCmndPts[c.side], c.after);
        EXPECT_EQ(u.EntPts, 0);
        // The hex records the digger's side number as its position.
        EXPECT_EQ(g.Hex(cell).IP, c.side);
        // Has to hold before the next line reads the object's name.
        ASSERT_TRUE(g.Hex(cell).HexIP);
        EXPECT_EQ(g.Hex(cell).HexIP->name, "Hex " + std::to_string(cell) + " IP");
        EXPECT_EQ(g.NewReports(), std::vector<std::string>{u.Name + " Entrenches..."});
    }
}

TEST(EntrenchUnit, AUnitNotOfferedTheSpadeLeavesTheHexAlone) {
    Ground g;
    const int cell = CellAt(12, 4);
    const int udx = g.Add(1, cell);
    g.Unit(udx).canEntrench = false;
    g.host.Actions().EntrenchUnit(udx);
    EXPECT_EQ(g.Unit(udx).EntPts, 1);
    EXPECT_EQ(g.Hex(cell).IP, kNoPosition);
    EXPECT_FALSE(g.Hex(cell).HexIP);
    EXPECT_EQ(g.Stats().CurCmndPts[1], 10);
    EXPECT_TRUE(g.NewReports().empty());
}

TEST(ReLoadUnit, RefillsOnlyWhenThePointsAreThere) {
    struct Case {
        const char* name;
        int side;
        bool inCmnd;
        int pool;
        int after;
        const char* phrase;  // null: nothing happens
    };
    // The price is 1 in command and 2 out of it, and unlike digging it must be covered: a pool of
    // 1 refuses a unit out of command and stays at 1.
    const Case cases[] = {
        {"US in command", 1, true, 5, 4, " Locked and Loaded..."},
        {"VC out of command", 2, false, 5, 3, " ReLoads..."},
        {"one point is too few out of command", 1, false, 1, 1, nullptr},
        {"an empty pool", 2, true, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground g;
        const int udx = g.Add(c.side, CellAt(14, 14));
        UnitType& u = g.Unit(udx);
        u.InCmnd = c.inCmnd;
        // A refused reload must leave this 3 as it is.
        u.Ammo = 3;
        u.canReLoad = true;  // the gate is open: the reload tests its own price
        g.Stats().CurCmndPts[c.side] = c.pool;

        g.host.Actions().ReLoadUnit(udx);

        const bool reloaded = c.phrase != nullptr;
        EXPECT_EQ(g.Stats().CurCmndPts[c.side], c.after);
        EXPECT_EQ(u.Ammo, reloaded ? u.AmmoMax : 3);
        EXPECT_EQ(u.TrnAct, reloaded);
        EXPECT_EQ(g.NewReports(), reloaded ? std::vector<std::string>{u.Name + c.phrase} : std::vector<std::string>{});
        EXPECT_EQ(g.NewClips(), reloaded ? std::vector<int>{kReloadClip} : std::vector<int>{});
        // Looked at only after a reload, since a refusal adds no clip and back() needs at least
        // one entry.
        if (reloaded) EXPECT_FLOAT_EQ(g.host.GetAudio().plays.back().volume, 0.75f);
    }
}

TEST(SelfActions, UnitIndicesOffTheRosterDoNothing) {
    Ground g;
    const int udx = g.Add(1, CellAt(2, 2));
    // The real unit has these gates open, so a bad index that landed on it could show in the
    // points or reports.
    g.Unit(udx).canRally = g.Unit(udx).canEntrench = true;
    ActionManagerCS& act = g.host.Actions();
    // One below the roster, the first index past its single unit, and one far beyond.
    for (int bad : {-1, 1, 99}) {
        SCOPED_TRACE(bad);
        act.RallyUnit(bad);
        act.EntrenchUnit(bad);
        act.ReLoadUnit(bad);
    }
    EXPECT_EQ(g.Stats().CurCmndPts[1], 10);
    EXPECT_TRUE(g.NewReports().empty());
    EXPECT_TRUE(g.NewClips().empty());
}

}  // namespace
}  // namespace tf
