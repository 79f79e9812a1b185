#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "rules/command_gate.h"
#include "support/ground.h"

namespace tf {
namespace {

using test::CellAt;
using test::Ground;

const char* const kNames[] = {"Attack", "Rally", "Grenade", "Reload", "Entrench", "Capture", "Mine", "Recon",
                              "Fire Support", "Exfiltrate"};

// The player's pulse on open ground: a leader with a radio, a grenade and a claymore, an enemy seen
// two hexes north, points and fire support to spend.
struct GateGround : Ground {
    int us = -1, vc = -1;
    GateGround() : Ground({.terrain = Clear}) {
        us = Place({.side = 1, .cell = CellAt(10, 10)});
        vc = Place({.side = 2, .cell = CellAt(8, 10)});
        UnitType& u = Unit(us);
        u.IsHQ = u.HasRadio = u.InCmnd = true;
        u.Grenades = u.Mine = 1;
        u.EntPts = 1;
        Unit(vc).Sighted = Unit(vc).IsKnown = true;
        for (MapType& m : GameManagerCS::Map) m.Visible = true;
        GameManagerCS::MapExitPoints = {};
        GameStatsClass& gs = Stats();
        gs.Status = kStatusActive;
        gs.HotSide = 1;
        gs.HotUnit = us;
        gs.CurCmndPts[1] = 10;
        gs.CurFirePts[1] = 2;
        gs.ActHex = Unit(vc).Cell;
        // Whatever the dice say: only whether the rules acted counts here.
        host.SetRandom(std::make_unique<SeededRandom>(7));
        rng = nullptr;
    }

    // The enemy in ground the platoon does not see: something to scout.
    void Hide() {
        Hex(Unit(vc).Cell).Visible = false;
        Unit(vc).Sighted = false;
    }

    // What a command could change: if none of it moves, the rules did nothing.
    auto Mark() {
        const UnitType& u = GameManagerCS::Units[us];
        const GameStatsClass& gs = GameManagerCS::GameStats;
        return std::make_tuple(gs.CurCmndPts[1], gs.CurFirePts[1], gs.VicObj.Cap, u.TrnAct, u.Status, u.Ammo,
                               u.Grenades, u.Mine, u.EntPts, u.Cell, host.Report().size());
    }

    // The command as the rules carry it out, whatever the gate says.
    void Give(int cmd) {
        ActionManagerCS& act = Actions();
        Clock& clock = host.GetClock();
        switch (cmd) {
            case kGateAttack: clock.Start(act.AttackUnit(us)); break;
            case kGateRally: act.RallyUnit(us); break;
            case kGateGrenade: act.TossGrenade(us); break;
            case kGateReload: act.ReLoadUnit(us); break;
            case kGateEntrench: act.EntrenchUnit(us); break;
            case kGateCapture: act.CaptureObjective(us); break;
            case kGateMine: act.PlaceMine(us); break;
            case kGateRecon: clock.Start(act.ReconArea(us)); break;
            case kGateFireSupport: clock.Start(act.FireSupport(us)); break;
            case kGateExfil: act.Exfiltrate(us); break;
        }
    }
};

// The gate says open exactly when the rules act, and a closed command always has a reason.
TEST(CommandGate, EveryCommandOpensExactlyWhenTheRulesAct) {
    struct State {
        const char* name;
        std::function<void(GateGround&)> stage;
    };
    const State states[] = {
        {"ready, an enemy in sight", [](GateGround&) {}},
        {"no target hex", [](GateGround& g) { g.Stats().ActHex = -1; }},
        {"pinned", [](GateGround& g) { g.Unit(g.us).Status = 3; }},
        {"shaken", [](GateGround& g) { g.Unit(g.us).Status = 2; }},
        {"out of ammo", [](GateGround& g) { g.Unit(g.us).Ammo = 0; }},
        {"pinned and out of ammo", [](GateGround& g) { g.Unit(g.us).Status = 3, g.Unit(g.us).Ammo = 0; }},
        {"one point left, out of command", [](GateGround& g) { g.Stats().CurCmndPts[1] = 1, g.Unit(g.us).InCmnd = false; }},
        {"no points", [](GateGround& g) { g.Stats().CurCmndPts[1] = 0; }},
        {"has acted", [](GateGround& g) { g.Unit(g.us).TrnAct = true; }},
        {"shooting has started", [](GateGround& g) { g.Stats().Contact = 1; }},
        {"no fire support, no grenade, no claymore",
         [](GateGround& g) { g.Stats().CurFirePts[1] = 0, g.Unit(g.us).Grenades = g.Unit(g.us).Mine = 0; }},
        {"beside the objective, no enemy near",
         [](GateGround& g) {
             g.host.Game().PlaceObjective("HUEY", CellAt(9, 10), 0, 50, 3, false, true);
             test::MoveUnitTo(g.vc, CellAt(0, 30));
         }},
        {"beside the objective, an enemy near",
         [](GateGround& g) { g.host.Game().PlaceObjective("HUEY", CellAt(9, 10), 0, 50, 3, false, true); }},
        {"the enemy unseen", [](GateGround& g) { g.Hide(); }},
        {"the enemy unseen, out of command", [](GateGround& g) { g.Hide(), g.Unit(g.us).InCmnd = false; }},
        {"on the trail's end of an escape", [](GateGround& g) {
             g.Stats().MissionType = 2;
             GameManagerCS::MapExitPoints[2] = {g.Unit(g.us).Cell, -1, -1};
         }},
        {"on the trail's end, the wrong way", [](GateGround& g) {
             g.Stats().MissionType = 2;
             GameManagerCS::MapExitPoints[1] = {g.Unit(g.us).Cell, -1, -1};
         }},
        {"the enemy far off", [](GateGround& g) { test::MoveUnitTo(g.vc, CellAt(0, 30)); }},
    };
    std::vector<bool> opened(kGateExfil + 1, false);
    for (const State& s : states)
        for (int cmd = kGateAttack; cmd <= kGateExfil; ++cmd) {
            SCOPED_TRACE(std::string(s.name) + ", " + kNames[cmd]);
            GateGround g;
            s.stage(g);
            g.AI().GetUnitActions(g.us);
            const CommandAnswer answer = AskCommand(g.us, cmd);
            const auto before = g.Mark();
            g.Give(cmd);
            g.host.Advance(3);
            EXPECT_EQ(g.Mark() != before, answer.open) << answer.why;
            if (!answer.open) EXPECT_FALSE(answer.why.empty());
            opened[cmd] = opened[cmd] || answer.open;
        }
    // Each command was open somewhere, so the agreement is more than closed against idle.
    for (int cmd = kGateAttack; cmd <= kGateExfil; ++cmd) EXPECT_TRUE(opened[cmd]) << kNames[cmd];
}

}  // namespace
}  // namespace tf
