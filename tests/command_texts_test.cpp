// What the battle says after the commands that leave the player with less to do: a unit gone by an
// exit trail, the last unit gone, a recon.

#include <gtest/gtest.h>

#include <string>

#include "command_ground.h"
#include "rules/recon_finding.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;
using handbuilt::CommandGround;

constexpr const char* kOnlyEndTurn =
    "The whole platoon has left the area: only End Turn is left, and the battle ends with the turn.";

struct ExitGround : CommandGround {
    // Two of the platoon, the first on the north trail's end; Evade and Escape.
    int runner, other;
    ExitGround() {
        GM::GameStats.MissionType = 2;
        runner = Team(1, 18);
        other = Team(1, CellAt(9, 9));
        Team(2, CellAt(20, 9));
    }
    // Selected, then out by the trail; the rules would find the trail themselves on a laid map.
    void Leave(int u) {
        host.UI().SelectUnit(u);
        GM::Units[u].canExfil = 2;
        host.UI().ExfiltrateClick();
        Frame();
    }
    bool EndTurnMarked() { return Btn(handbuilt::EndTurn).marked; }
};

TEST(CommandTexts, AUnitGoneByTheTrailTakesItsRingsWithIt) {
    ExitGround g;
    g.host.UI().SelectUnit(g.runner);
    ASSERT_FALSE(g.host.UI().MoveOverlay->Children().empty()) << "the unit's reach is shown";
    ASSERT_TRUE(g.host.UI().HotHex->activeSelf());
    g.Leave(g.runner);
    EXPECT_EQ(GM::Units[g.runner].Status, -1);
    EXPECT_TRUE(g.host.UI().MoveOverlay->Children().empty());
    EXPECT_FALSE(g.host.UI().HotHex->activeSelf());
    for (const MapType& m : GM::Map) EXPECT_FALSE(m.canMoveTo);
    // Another unit is left, so there is more to do than End Turn.
    EXPECT_FALSE(g.Reported(kOnlyEndTurn));
    EXPECT_FALSE(g.EndTurnMarked());
}

TEST(CommandTexts, TheLastUnitGoneLeavesOnlyEndTurn) {
    ExitGround g;
    g.Leave(g.runner);
    test::MoveUnitTo(g.other, 20);
    g.Leave(g.other);
    EXPECT_TRUE(g.Reported(kOnlyEndTurn));
    EXPECT_TRUE(g.EndTurnMarked());
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE") << "the battle ends with the turn, not before";
    // A battle begun afresh has its platoon again.
    g.Place({.side = 1, .cell = CellAt(5, 5)});
    g.host.UI().SetUIPnlStatus(true);
    EXPECT_FALSE(g.EndTurnMarked());
}

// Recon's closed reason is the first condition that fails, not the list of them all.
TEST(CommandTexts, ReconSaysWhichConditionFails) {
    struct Case {
        const char* what;
        void (*set)(UnitType&);
        const char* why;
    };
    const Case cases[] = {
        {"shaken", [](UnitType& u) { u.Status = 2; }, "must be Ready: rally first"},
        {"out of command", [](UnitType& u) { u.InCmnd = false; }, "out of command: only a unit in command scouts"},
        {"a machine gun", [](UnitType& u) { u.Wpn = kM60; }, "a crew-served weapon does not scout"},
        {"dug in", [](UnitType& u) { GM::Map[u.Cell].IP = 1; }, "cannot scout from a position: leave it first"},
        {"all seen", [](UnitType&) {}, "no unseen ground within reach to scout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandGround g;
        const int u = g.Team(1, CellAt(8, 8));
        c.set(GM::Units[u]);
        g.host.UI().SelectUnit(u);
        g.Frame();
        const std::string tip = g.Btn(handbuilt::Recon).tooltip;
        EXPECT_NE(tip.find(std::string("Not now: ") + c.why), std::string::npos) << tip;
    }
}

TEST(CommandTexts, WhatAReconFindsIsLogged) {
    struct Case {
        const char* what;
        bool unit, known;
        int ip;
        const char* found;
    };
    const Case cases[] = {
        {"an enemy known", true, true, -1, "VC-Scout"},
        {"an enemy unidentified", true, false, -1, "an unidentified unit"},
        {"nobody", false, false, -1, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandGround g;
        const int hex = CellAt(10, 8);
        if (c.unit) {
            const int vc = g.Place({.side = 2, .cell = hex, .name = "VC-Scout"});
            GM::Units[vc].IsKnown = c.known;
        }
        GM::Map[hex].Visible = true;
        SetHexSightedStatus(g.host.UI(), hex, true);
        EXPECT_EQ(ReconFinding(hex), "Recon of " + MapFunctions::GetHexRowColStr(hex) + " finds " + c.found + ".");
    }
    // In the battle: the one hex unseen, the recon looks there and the log says what it found.
    CommandGround g;
    const int scout = g.Team(1, CellAt(8, 8));
    const int hex = CellAt(10, 8);
    const int vc = g.Place({.side = 2, .cell = hex, .name = "VC-Scout"});
    GM::Units[vc].IsKnown = true;
    GM::Map[hex].Visible = false;
    g.host.UI().SelectUnit(scout);
    ASSERT_TRUE(GM::Units[scout].canRecon);
    g.Script({10});  // the next pulse's side
    g.host.UI().SpotUnitClick();
    g.host.Advance(3.0f);
    EXPECT_TRUE(g.Reported("Recon of " + MapFunctions::GetHexRowColStr(hex) + " finds VC-Scout.")) << g.host.Report().back();
}

}  // namespace
}  // namespace tf
