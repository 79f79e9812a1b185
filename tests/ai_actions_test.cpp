#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

int Row5(int col) { return CellAt(5, col); }

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A later pulse of a blocking-force turn: the posture needs no draw and the list is not rebuilt.
void LaterPulse(OpenGround& b, std::vector<int> order) {
    GameStatsClass& gs = b.Stats();
    gs.MissionType = 1;
    gs.MaxCmndPts = {0, 12, 12};
    gs.CurCmndPts = {0, 12, 10};
    gs.AIUntLst = std::move(order);
}

int AddVC(OpenGround& b, int cell, int status, int ammo) {
    const int u = b.Place({.side = 2, .cell = cell, .wpn = kAK47, .status = status});
    b.Unit(u).Ammo = ammo;
    b.Unit(u).AmmoMax = 5;
    b.Unit(u).curTrg = -1;
    return u;
}

TEST(ComputerPulse, AnEmptyForcePassesBeforeAnyUnitIsTried) {
    OpenGround b({0});  // the hold draw of an attack posture with no contact
    b.Place({.side = 1, .cell = Row5(3)});
    GameStatsClass& gs = b.Stats();
    gs.MaxCmndPts = gs.CurCmndPts = {0, 4, 4};
    gs.AIUntLst = {0};  // left over: a US unit that must not be tried for the computer
    EXPECT_EQ(b.AI().AI_UnitActions(2, false), "X");
    EXPECT_TRUE(gs.AIUntLst.empty());
    EXPECT_EQ(gs.CurCmndPts[2], 4);
    EXPECT_TRUE(b.NewReports().empty());
    EXPECT_EQ(b.DrawsLeft(), 0u);
}

TEST(ComputerPulse, TheListIsBuiltAtTheFirstPulseAndKeptForTheTurn) {
    OpenGround b({7, 2});  // shuffle draws of the two VC units
    b.Place({.side = 1, .cell = CellAt(16, 30)});
    const int first = AddVC(b, Row5(2), 1, 0);
    const int second = AddVC(b, Row5(6), 1, 0);
    GameStatsClass& gs = b.Stats();
    gs.MissionType = 1;
    gs.MaxCmndPts = gs.CurCmndPts = {0, 4, 4};

    EXPECT_EQ(b.AI().AI_UnitActions(2, false), "RLD");
    EXPECT_EQ(gs.AIUntLst, (std::vector<int>{second, first}));
    EXPECT_TRUE(b.Unit(second).TrnAct);
    EXPECT_FALSE(b.Unit(first).TrnAct);

    // No more draws: the order stands and the unit that reloaded is passed over.
    EXPECT_EQ(b.AI().AI_UnitActions(2, false), "RLD");
    EXPECT_TRUE(b.Unit(first).TrnAct);
    EXPECT_EQ(b.AI().AI_UnitActions(2, false), "X");
    EXPECT_EQ(gs.AIUntLst, (std::vector<int>{second, first}));
    EXPECT_EQ(b.DrawsLeft(), 0u);
}

TEST(ComputerPulse, AUnitThatActedIsPassedOverWithoutADraw) {
    OpenGround b;
    b.Place({.side = 1, .cell = Row5(8)});
    const int acted = AddVC(b, Row5(6), 3, 5);  // pinned: it would draw for its rally
    const int loader = AddVC(b, CellAt(12, 20), 1, 0);
    b.Unit(acted).TrnAct = true;
    LaterPulse(b, {acted, loader});
    EXPECT_EQ(b.AI().AI_UnitActions(2, false), "RLD");
    EXPECT_EQ(b.Unit(loader).Ammo, b.Unit(loader).AmmoMax);
    EXPECT_TRUE(b.Unit(loader).TrnAct);
}

// A shaken VC unit 3 hexes from a US unit, with ammunition: it may rally or fire.
TEST(ComputerPulse, AShakenUnitMayRallyBeforeItFires) {
    struct Case {
        int status;
        std::vector<double> draws;  // the urge to rally, the panicked refusal, the rally roll
        const char* code;
    };
    const Case cases[] = {
        {2, {5}, "ATK"},        // no urge
        {2, {6, 4}, "ATK"},     // the urge, then refused
        {2, {9, 1}, "ATK"},
        {2, {6, 5, 9}, "RLY"},  // the urge and no refusal
        {3, {1, 9}, "RLY"},     // pinned: 1 + 5 is urge enough, and pinned men never refuse
        {3, {0, 9}, "RLY"},     // no urge, but pinned men can do nothing else
    };
    for (const Case& c : cases) {
        OpenGround b(c.draws);
        b.Place({.side = 1, .cell = Row5(8)});
        const int vc = AddVC(b, Row5(5), c.status, 5);
        LaterPulse(b, {vc});
        EXPECT_EQ(b.AI().AI_UnitActions(2, false), c.code) << "status " << c.status << " urge " << c.draws[0];
        EXPECT_EQ(b.DrawsLeft(), 0u) << "status " << c.status << " urge " << c.draws[0];
    }
}

// A broken VC force (one of two men lost) outnumbered by two US units: it runs.
struct EscapeGround : OpenGround {
    int vc;
    explicit EscapeGround(std::vector<double> draws) : OpenGround(std::move(draws)) {
        Place({.side = 2, .cell = CellAt(1, 1), .wpn = kAK47, .status = kEliminated});
        vc = AddVC(*this, CellAt(8, 18), 1, 5);
        Unit(vc).MVP = Unit(vc).MVC = 3;
        Place({.side = 1, .cell = CellAt(11, 18)});
        Place({.side = 1, .cell = CellAt(17, 0)});
        MapFunctions::InitMapExitPoints();
        LaterPulse(*this, {vc});
        Stats().MissionType = 0;
        Stats().MrlBrkPt = {0, 50, 10};
    }
};

TEST(ComputerPulse, ARunningUnitMostlyRunsAndSometimesFires) {
    struct Case {
        double draw;
        const char* code;
    };
    for (const Case& c : {Case{6, "MVE"}, Case{0, "MVE"}, Case{7, "ATK"}, Case{9, "ATK"}}) {
        EscapeGround b({c.draw});
        EXPECT_EQ(b.AI().AI_GetPosture(), "ESC");
        EXPECT_EQ(b.AI().AI_UnitActions(2, false), c.code) << c.draw;
        EXPECT_EQ(b.DrawsLeft(), 0u);
        if (std::string(c.code) == "MVE") {
            EXPECT_LT(b.Unit(b.vc).Cell / 32, 8) << "heads north for home";
        }
    }
}

TEST(ComputerPulse, ARunningUnitLaysItsMineFirst) {
    EscapeGround b({});
    b.Unit(b.vc).Mine = 1;
    EXPECT_EQ(b.AI().AI_UnitActions(2, false), "PLM");
    EXPECT_EQ(b.Hex(CellAt(7, 18)).BoobyTrap, 2);
    EXPECT_EQ(b.Unit(b.vc).Cell, CellAt(8, 18));
}

TEST(ActionSteps, AStepWithoutItsFlagDoesNothing) {
    OpenGround b;
    b.Place({.side = 1, .cell = Row5(8)});
    const int vc = AddVC(b, Row5(5), 2, 0);
    b.Stats().CurCmndPts = {0, 12, 12};
    b.Stats().CurFirePts = {0, 1, 1};
    AIManagerCS& ai = b.AI();
    for (int udx : {vc, -1, 99}) {
        EXPECT_EQ(ai.AI_Capture(udx), 0);
        EXPECT_EQ(ai.AI_Exfil(udx), 0);
        EXPECT_EQ(ai.AI_FireSupport(udx), 0);
        EXPECT_EQ(ai.AI_Grenade(udx), 0);
        EXPECT_EQ(ai.AI_Rally(udx), 0);
        EXPECT_EQ(ai.AI_PlcMine(udx), 0);
        EXPECT_EQ(ai.AI_Attack(udx), 0);
        EXPECT_EQ(ai.AI_ReLoad(udx), 0);
    }
    EXPECT_EQ(b.Stats().CurCmndPts[2], 12);
    EXPECT_EQ(b.Stats().ActHex, -1);
    EXPECT_FALSE(b.Unit(vc).TrnAct);
    EXPECT_TRUE(b.NewReports().empty());
}

TEST(ActionSteps, PanickedMenRefuseFourTimesInNine) {
    struct Case {
        int status;
        std::vector<double> draws;  // the refusal draw (panicked only), then the rally roll
        int acts;
    };
    const Case cases[] = {
        {2, {1}, 0}, {2, {4}, 0}, {2, {5, 9}, 1}, {2, {9, 9}, 1}, {3, {9}, 1},
    };
    for (const Case& c : cases) {
        OpenGround b(c.draws);
        const int vc = AddVC(b, Row5(5), c.status, 5);
        b.Stats().CurCmndPts = {0, 12, 12};
        b.Unit(vc).canRally = true;
        EXPECT_EQ(b.AI().AI_Rally(vc), c.acts) << "status " << c.status << " draw " << c.draws[0];
        EXPECT_EQ(b.Unit(vc).Status, c.acts ? 1 : c.status);
        EXPECT_EQ(b.DrawsLeft(), 0u);
    }
}

// A VC leader at column 10 of row 5; the US units lie at the given columns of that row.
struct FireSupportCase {
    std::vector<int> usCols;
    bool hill;   // high ground at column 11 hides column 12
    int expect;  // index among the US units, -1 for none
};

TEST(FireSupportTarget, NearestInSightButNeverAdjacentLowestIndexOnATie) {
    const FireSupportCase cases[] = {
        {{11, 9}, false, -1},         // both adjacent
        {{11, 13, 7, 15}, false, 1},  // 3 east and 3 west: the lower index
        {{11, 7, 13, 15}, false, 1},
        {{22, 4}, false, 1},          // 12 hexes away is out of sight
        {{12, 6}, true, 1},
        {{12, 6}, false, 0},
        {{8, 16}, false, 0},
    };
    for (const FireSupportCase& c : cases) {
        OpenGround b;
        const int hq = AddVC(b, Row5(10), 1, 5);
        // Lower indexes than every candidate and in sight 2 or 3 away: they would win if they counted.
        b.Place({.side = 2, .cell = CellAt(8, 10)});                         // a friend
        b.Place({.side = 1, .cell = CellAt(7, 10), .status = kEliminated});  // dead
        b.Place({.side = 1, .cell = CellAt(3, 10), .status = kLeftMap});     // gone
        if (c.hill) b.Hex(Row5(11)).Elev = 1;
        std::vector<int> us;
        for (int col : c.usCols) us.push_back(b.Place({.side = 1, .cell = Row5(col)}));
        const int expect = c.expect < 0 ? -1 : us[c.expect];
        EXPECT_EQ(b.AI().GetFireSupportTarget(hq), expect) << "first US unit at column " << c.usCols[0];
    }
}

struct CallCase {
    std::vector<int> usCols;
    int target;  // index among the US units, -1 for no call
};

TEST(FireSupportTarget, TheCallAimsAtTheChosenUnit) {
    for (const CallCase& c : {CallCase{{11, 14}, 1}, CallCase{{9}, -1}}) {
        // A call draws where the rounds land: 0 puts them on target.
        OpenGround b(c.target < 0 ? std::vector<double>{} : std::vector<double>{0});
        const int hq = AddVC(b, Row5(10), 1, 5);
        b.Unit(hq).IsHQ = b.Unit(hq).HasRadio = true;
        std::vector<int> us;
        for (int col : c.usCols) us.push_back(b.Place({.side = 1, .cell = Row5(col)}));
        GameStatsClass& gs = b.Stats();
        gs.CurCmndPts = {0, 12, 12};
        gs.CurFirePts = {0, 1, 2};
        b.Unit(hq).canCallFS = true;
        EXPECT_EQ(b.AI().AI_FireSupport(hq), c.target < 0 ? 0 : 1);
        EXPECT_EQ(gs.ActHex, c.target < 0 ? -1 : b.Unit(us[c.target]).Cell);
        EXPECT_EQ(gs.CurFirePts[2], c.target < 0 ? 2 : 1);
        EXPECT_EQ(Has(b.NewReports(), "Incoming Mortar Fire..."), c.target >= 0);
        EXPECT_EQ(b.DrawsLeft(), 0u);
    }
}

TEST(RememberedTarget, KeptWhileItLivesAndReplacedWhenItIsGone) {
    struct Case {
        int keptStatus;
        bool keep;
    };
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{0, false}, Case{-1, false}, Case{-2, false}}) {
        OpenGround b;
        const int vc = AddVC(b, Row5(10), 1, 5);
        const int near = b.Place({.side = 1, .cell = Row5(12)});
        const int kept = b.Place({.side = 1, .cell = Row5(20), .status = c.keptStatus});
        b.Unit(vc).curTrg = kept;
        const int expect = c.keep ? kept : near;
        EXPECT_EQ(b.AI().FindTarget(vc, true), expect) << c.keptStatus;
        EXPECT_EQ(b.Unit(vc).curTrg, expect);
    }
}

TEST(RememberedTarget, FourOnOneTargetSpreadTheNext) {
    struct Case {
        int holders;
        bool allowAlt, othersAlive;
        std::vector<double> draws;
        int expect;  // 0 the nearest enemy, 1 or 2 the others
    };
    const Case cases[] = {
        {3, true, true, {}, 0},
        {4, true, true, {0}, 1},
        {4, true, true, {1}, 2},
        {4, false, true, {}, 0},
        {4, true, false, {}, 0},  // nobody else left to spread over
    };
    for (const Case& c : cases) {
        OpenGround b(c.draws);
        const int vc = AddVC(b, Row5(10), 1, 5);
        const std::vector<int> enemy{b.Place({.side = 1, .cell = Row5(12)}), b.Place({.side = 1, .cell = Row5(16)}),
                                     b.Place({.side = 1, .cell = Row5(20)})};
        if (!c.othersAlive) b.Unit(enemy[1]).Status = b.Unit(enemy[2]).Status = 0;
        for (int i = 0; i < c.holders; ++i) b.Unit(AddVC(b, CellAt(12, 2 * i), 1, 5)).curTrg = enemy[0];
        EXPECT_EQ(b.AI().FindTarget(vc, c.allowAlt), enemy[c.expect]) << c.holders << " holders";
        EXPECT_EQ(b.DrawsLeft(), 0u);
    }
}

TEST(RememberedTarget, NoEnemyLeftGivesNone) {
    OpenGround b;
    const int vc = AddVC(b, Row5(10), 1, 5);
    b.Place({.side = 1, .cell = Row5(12), .status = kEliminated});
    for (int i = 0; i < 4; ++i) AddVC(b, CellAt(12, 2 * i), 1, 5);
    EXPECT_EQ(b.AI().FindTarget(vc, true), -1);
    EXPECT_EQ(b.Unit(vc).curTrg, -1);
}

}  // namespace
}  // namespace tf
