/*
 * Pins the code that IsMsnOver gives for a position, and the order in which the ends are tried
 * when more than one holds. A case is a set of fields that EndCodeOf turns into a new battle: it
 * writes the counters and the objective into the static GameStats, places the units, then asks for
 * the code. Many rows sit beside a twin that differs in one setting, so a failure points at one
 * rule. Two shorter tests cover a decoy as the last unit of its side and the count of units gone
 * from the map.
 */
#include <gtest/gtest.h>

#include "hand_built_battle.h"

namespace tf {
namespace {

using handbuilt::CellAt;
using handbuilt::HandBuiltBattle;

// One end-of-turn position: the turn counters, the objective and the two forces. Side 1 stands
// in row 0 of column 5; side 2's active units stand `gap` rows south of it.
struct EndCase {
    const char* name;
    int missionType = 0;
    int maxTurn = 12, curTurn = 3;
    int objHex = -1, objCap = -1;
    int us = 2, vc = 2;     // units in play
    int vcKilled = 0;       // side-2 men eliminated
    int vcBreakPt = 100;    // side 2's morale break point, in per cent lost
    int gap = 5;
    int expect = 0;
};

// Returns the mission-end code, 0 when the battle goes on. The two units that have left the map
// are part of each position, so a case such as "nobody left" also proves that they don't count as
// forces in play.
int EndCodeOf(const EndCase& c) {
    HandBuiltBattle b;
    GameManagerCS::GameStats.MissionType = c.missionType;
    GameManagerCS::GameStats.MaxTurn = c.maxTurn;
    GameManagerCS::GameStats.CurTurn = c.curTurn;
    GameManagerCS::GameStats.VicObj.Hex = c.objHex;
    GameManagerCS::GameStats.VicObj.Cap = c.objCap;
    GameManagerCS::GameStats.MrlBrkPt[2] = c.vcBreakPt;
    for (int i = 0; i < c.us; ++i) b.Place({.side = 1, .cell = CellAt(0, 5 + i)});
    for (int i = 0; i < c.vc; ++i) b.Place({.side = 2, .cell = CellAt(c.gap, 5 + i)});
    for (int i = 0; i < c.vcKilled; ++i) b.Place({.side = 2, .cell = CellAt(16, i), .status = kEliminated});
    b.Place({.side = 1, .cell = CellAt(17, 0), .status = kLeftMap});  // gone from the map: never in play
    b.Place({.side = 2, .cell = CellAt(17, 2), .status = -2});
    return b.host.Actions().IsMsnOver();
}

TEST(IsMsnOver, GivesTheFirstEndThatHoldsInOrder) {
    // Starts a case from the defaults, so a field set for one row can't leak into the next
    // although they share the variable c. The defaults are two units a side, turn 3 of 12, no
    // objective and mission type 0.
    const auto row = [](const char* name) {
        EndCase c;
        c.name = name;
        return c;
    };
    std::vector<EndCase> cases;
    auto add = [&](EndCase c) { cases.push_back(c); };
    EndCase c;

    c = row("battle goes on"); add(c);
    // 1: the turn limit.
    c = row("last turn reached"); c.maxTurn = 8; c.curTurn = 8; c.expect = 1; add(c);
    c = row("past the last turn"); c.maxTurn = 8; c.curTurn = 9; c.expect = 1; add(c);
    c = row("turn before the last"); c.maxTurn = 8; c.curTurn = 7; add(c);
    // A MaxTurn of 0 means no limit: turn 40 is past 0, yet the battle goes on.
    c = row("no turn limit fixed yet"); c.maxTurn = 0; c.curTurn = 40; add(c);
    c = row("turn limit before a capture"); c.maxTurn = 8; c.curTurn = 8; c.objHex = 300; c.objCap = 1; c.expect = 1; add(c);
    // 2: the objective taken.
    c = row("objective taken by side 1"); c.objHex = 300; c.objCap = 1; c.expect = 2; add(c);
    c = row("objective taken by side 2"); c.objHex = 300; c.objCap = 2; c.expect = 2; add(c);
    c = row("objective still held"); c.objHex = 300; c.objCap = 0; add(c);
    c = row("capture mark without an objective"); c.objHex = -1; c.objCap = 1; add(c);
    // Three units against one, losses over the break point and a gap of 12 would give 10 by
    // themselves, so the 2 proves that the capture is tried first.
    c = row("capture before a rout"); c.objHex = 300; c.objCap = 1; c.us = 3; c.vc = 1; c.vcKilled = 2;
    c.vcBreakPt = 20; c.gap = 12; c.expect = 2; add(c);
    // 10: side 2 routed and out of reach.
    c = row("rout ten hexes off"); c.us = 3; c.vc = 1; c.vcKilled = 2; c.vcBreakPt = 20; c.gap = 10; c.expect = 10; add(c);
    c = row("rout nine hexes off"); c.us = 3; c.vc = 1; c.vcKilled = 2; c.vcBreakPt = 20; c.gap = 9; add(c);
    c = row("no rout when not outnumbered"); c.us = 1; c.vc = 1; c.vcKilled = 2; c.vcBreakPt = 20; c.gap = 12; add(c);
    c = row("no rout in a blocking mission"); c.missionType = 1; c.us = 3; c.vc = 1; c.vcKilled = 2; c.vcBreakPt = 20;
    c.gap = 12; add(c);
    // With side 2 empty there is no gap to measure, and search and destroy would otherwise end
    // with 4. The 10 shows that the rout is tried before the forces are counted.
    c = row("a wiped-out broken force counts as routed"); c.us = 2; c.vc = 0; c.vcKilled = 2; c.vcBreakPt = 20; c.expect = 10; add(c);
    // 3 to 9: the forces in play.
    c = row("nobody left"); c.us = 0; c.vc = 0; c.expect = 3; add(c);
    c = row("search and destroy, side 1 gone"); c.us = 0; c.expect = 4; add(c);
    c = row("search and destroy, side 2 gone"); c.vc = 0; c.expect = 4; add(c);
    c = row("blocking force, side 2 gone"); c.missionType = 1; c.vc = 0; c.expect = 4; add(c);
    // For types 1 to 6 one side's loss ends the mission and the other's doesn't: side 2's for
    // types 1 and 3, side 1's for types 2, 4, 5 and 6.
    c = row("blocking force, side 1 gone"); c.missionType = 1; c.us = 0; add(c);
    c = row("evade and escape, side 1 gone"); c.missionType = 2; c.us = 0; c.expect = 5; add(c);
    c = row("evade and escape, side 2 gone"); c.missionType = 2; c.vc = 0; add(c);
    c = row("US defence, side 2 gone"); c.missionType = 3; c.vc = 0; c.expect = 6; add(c);
    c = row("US defence, side 1 gone"); c.missionType = 3; c.us = 0; add(c);
    c = row("VC defence, side 1 gone"); c.missionType = 4; c.us = 0; c.expect = 7; add(c);
    c = row("VC defence, side 2 gone"); c.missionType = 4; c.vc = 0; add(c);
    c = row("rescue, side 1 gone"); c.missionType = 5; c.us = 0; c.expect = 8; add(c);
    c = row("rescue, side 2 gone"); c.missionType = 5; c.vc = 0; add(c);
    c = row("tunnel recon, side 1 gone"); c.missionType = 6; c.us = 0; c.expect = 9; add(c);
    c = row("tunnel recon, side 2 gone"); c.missionType = 6; c.vc = 0; add(c);
    c = row("unknown mission type, side 1 gone"); c.missionType = 9; c.us = 0; add(c);

    for (const EndCase& e : cases) EXPECT_EQ(EndCodeOf(e), e.expect) << e.name;
}

TEST(IsMsnOver, ADecoyKeepsItsSideInPlay) {
    HandBuiltBattle b;
    b.Stats().MissionType = 1;
    b.Stats().MaxTurn = 12;
    b.Place({.side = 1, .cell = CellAt(0, 5)});
    b.Place({.side = 2, .cell = CellAt(9, 5), .wpn = kUSGeneric});
    EXPECT_EQ(b.host.Actions().IsMsnOver(), 0);
    // Unit 1 is the second one placed. Taking it out of play leaves side 2 empty, which ends a
    // blocking mission with code 4.
    b.Unit(1).Status = 0;
    EXPECT_EQ(b.host.Actions().IsMsnOver(), 4);
}

TEST(GetExfilCt, CountsOnlyUnitsThatLeftWithPoints) {
    HandBuiltBattle b;
    // Pairs of side and status. Only -1 is counted: side 1 has two of them among five units, and
    // its -2, 0 and 1 add nothing.
    const int statuses[][2] = {{1, -1}, {1, -1}, {1, -2}, {1, 0}, {1, 1}, {2, -1}, {2, -2}};
    for (auto& s : statuses) b.Place({.side = s[0], .cell = -1, .status = s[1]});
    ActionManagerCS& act = b.host.Actions();
    EXPECT_EQ(act.GetExfilCt(1), 2);
    EXPECT_EQ(act.GetExfilCt(2), 1);
    EXPECT_EQ(act.GetExfilCt(0), 0);
}

}  // namespace
}  // namespace tf
