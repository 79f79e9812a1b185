#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

constexpr int kNoEnemy = 999;

// One VC and one US unit on row 5, `contact` hexes apart (no US unit for kNoEnemy).
struct Setting {
    int mission, aggression, turn, maxTurn, contact, vp1, vp2;
};

void Lay(OpenGround& b, const Setting& s) {
    b.Place({.side = 2, .cell = CellAt(5, 2)});
    if (s.contact != kNoEnemy) b.Place({.side = 1, .cell = CellAt(5, 2 + s.contact)});
    GameStatsClass& gs = b.Stats();
    gs.MissionType = s.mission;
    gs.Aggression = s.aggression;
    gs.CurTurn = s.turn;
    gs.MaxTurn = s.maxTurn;
    gs.VictoryPts = {0, s.vp1, s.vp2};
    gs.MrlBrkPt = {0, 50, 50};
}

struct Case {
    Setting s;
    std::vector<double> draws;  // empty: the posture must be settled without a draw
    const char* expect;
};

void Check(const Case& c) {
    OpenGround b(c.draws);
    Lay(b, c.s);
    EXPECT_EQ(b.AI().AI_GetPosture(), c.expect)
        << "mission " << c.s.mission << " aggression " << c.s.aggression << " turn " << c.s.turn << "/"
        << c.s.maxTurn << " contact " << c.s.contact << " lead " << c.s.vp2 - c.s.vp1
        << (c.draws.empty() ? "" : " draw " + std::to_string(int(c.draws[0])));
    EXPECT_EQ(b.DrawsLeft(), 0u);
}

TEST(Posture, AFarEnemyMayBeAwaited) {
    const Case cases[] = {
        {{0, 1, 8, 20, 7, 0, 0}, {0}, "HLD"},
        {{0, 1, 8, 20, 7, 0, 0}, {29}, "HLD"},
        {{0, 1, 8, 20, 7, 0, 0}, {30}, "ATK"},
        {{0, 1, 8, 20, 7, 0, 0}, {99}, "ATK"},
        {{0, 1, 8, 20, 6, 0, 0}, {29}, "HLD"},
        {{0, 1, 8, 20, 5, 0, 0}, {}, "ATK"},
        {{2, 2, 0, 20, 9, 0, 0}, {49}, "HLD"},
        {{2, 2, 0, 20, 9, 0, 0}, {50}, "ATK"},
        {{0, 0, 0, 20, 9, 0, 0}, {89}, "HLD"},
        {{0, 0, 0, 20, 9, 0, 0}, {90}, "ATK"},
        {{9, 0, 0, 20, 9, 0, 0}, {89}, "HLD"},  // an unknown mission fights like search and destroy
        {{0, 1, 8, 20, kNoEnemy, 0, 0}, {29}, "HLD"},
        // No turn limit: progress is reckoned against 20 turns.
        {{0, 1, 8, 0, 7, 0, 0}, {29}, "HLD"},
        {{0, 1, 8, 0, 7, 0, 0}, {30}, "ATK"},
        {{0, 1, 8, -1, 7, 0, 0}, {29}, "HLD"},
        {{0, 1, 8, -1, 7, 0, 0}, {30}, "ATK"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(Posture, RecondoTurnsToAttackLateOrByLuck) {
    const Case cases[] = {
        {{6, 2, 14, 40, 3, 0, 0}, {0}, "RCN"},
        {{6, 2, 14, 40, 3, 0, 0}, {35}, "RCN"},
        {{6, 2, 14, 40, 3, 0, 0}, {36}, "ATK"},
        {{6, 2, 14, 40, 3, 0, 0}, {99}, "ATK"},
        {{6, 1, 0, 40, 3, 0, 0}, {80}, "RCN"},
        {{6, 1, 0, 40, 3, 0, 0}, {81}, "ATK"},
        {{6, 0, 0, 40, 3, 0, 0}, {90}, "RCN"},
        {{6, 0, 0, 40, 3, 0, 0}, {91}, "ATK"},
        // Turned to attack for the pulse, it neither holds nor banks a lead.
        {{6, 0, 16, 20, 9, 0, 50}, {99}, "ATK"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(Posture, MissionsSetTheirOwnPostureWithoutADraw) {
    const Case cases[] = {
        {{1, 0, 19, 20, 9, 0, 90}, {}, "ADV"},
        {{3, 0, 19, 20, 9, 0, 90}, {}, "AVO"},
        {{4, 0, 19, 20, 9, 0, 90}, {}, "DEF"},
        {{5, 0, 19, 20, 9, 0, 90}, {}, "AVM"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(Posture, ALateLeadOnPointsIsTakenHome) {
    const Case cases[] = {
        {{0, 0, 14, 20, 3, 0, 20}, {}, "ESC"},
        {{0, 0, 14, 20, 3, 0, 19}, {}, "ATK"},
        {{0, 0, 13, 20, 3, 0, 20}, {}, "ATK"},  // progress 65
        {{0, 0, 14, 20, 3, 10, 29}, {}, "ATK"},
        {{0, 1, 16, 20, 3, 0, 30}, {}, "ESC"},
        {{0, 1, 16, 20, 3, 0, 29}, {}, "ATK"},
        {{0, 1, 15, 20, 3, 0, 30}, {}, "ATK"},  // progress 75
        {{2, 2, 20, 20, 3, 0, 200}, {}, "ATK"},
        {{2, 2, 20, 20, 9, 0, 200}, {0}, "ATK"},
        // The lead outweighs a hold just drawn.
        {{0, 0, 14, 20, 9, 0, 20}, {0}, "ESC"},
    };
    for (const Case& c : cases) Check(c);
}

// Side 2 has lost one of three men (33%); side 1 has `usActive` men up.
struct LossCase {
    int mission, brkPt, usActive;
    bool quickRout;
    std::vector<double> draws;
    const char* expect;
};

TEST(Posture, ABrokenAndOutnumberedForceRuns) {
    const LossCase cases[] = {
        {0, 32, 3, false, {}, "ESC"},
        {0, 33, 3, false, {0}, "HLD"},  // 33% is not more than 33
        {0, 32, 2, false, {0}, "HLD"},  // not outnumbered
        {3, 32, 3, false, {}, "ESC"},
        {6, 32, 3, false, {}, "ESC"},
        {1, 32, 3, false, {}, "ADV"},  // blocking forces never run
        {0, 90, 3, true, {}, "ESC"},   // quick rout breaks the force at 5%
    };
    for (const LossCase& c : cases) {
        OpenGround b(c.draws);
        b.Place({.side = 2, .cell = CellAt(2, 0), .status = kEliminated});
        b.Place({.side = 2, .cell = CellAt(2, 2)});
        b.Place({.side = 2, .cell = CellAt(2, 4)});
        b.Place({.side = 2, .cell = CellAt(2, 6), .wpn = kUSGeneric});  // a decoy: no man, not counted
        for (int i = 0; i < c.usActive; ++i) b.Place({.side = 1, .cell = CellAt(15, 2 * i)});
        GameStatsClass& gs = b.Stats();
        gs.MissionType = c.mission;
        gs.MrlBrkPt = {0, 50, c.brkPt};
        gs.DEV_QuickRout = c.quickRout;
        gs.CurTurn = 1;
        gs.MaxTurn = 20;
        EXPECT_EQ(b.AI().AI_GetPosture(), c.expect) << "mission " << c.mission << " break " << c.brkPt;
        EXPECT_EQ(b.DrawsLeft(), 0u);
        if (c.quickRout) EXPECT_EQ(gs.MrlBrkPt[2], 5);
    }
}

}  // namespace
}  // namespace tf
