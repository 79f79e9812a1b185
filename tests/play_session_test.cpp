#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

enum Cmd { Attack = 0, Rally = 1, Reload = 3, EndTurn = 10 };

// The player's hands and eyes on a headless game: selectors, buttons that answer only while
// interactable, presses and the pointer on hexes, the texts on screen, the clock.
struct Player {
    Host host{HostOptions{8, ""}};
    Player() { host.Start(); }

    void Choose(const char* selector, int option) { host.Find(selector)->dropdown->Choose(option); }
    bool Open(const char* button) { return host.Find(button)->button->interactable; }
    bool Open(int cmd) { return host.UI().CmdButtons[cmd]->button->interactable; }
    bool Click(const char* button) {
        Button& b = *host.Find(button)->button;
        if (!b.interactable) return false;
        b.onClick();
        return true;
    }
    bool Click(int cmd) { return Click(host.UI().CmdButtons[cmd]->name.c_str()); }
    MapCell& Hex(int cell) { return *host.Game().Hexes[cell]->GetComponent<MapCell>(); }
    void Press(int cell) { Hex(cell).OnPointerPress(); }
    void Point(int cell) {
        Hex(cell).OnPointerEnter();
        Hex(cell).OnPointerOver();
    }
    std::string Text(const char* name) { return host.Find(name)->text->text; }
    bool Reported(const std::string& line) {
        const auto& r = host.Report();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
    int Pulses() { return host.Game().pulseCount; }
    // Waits until the player may command again, as a player watching the screen would.
    void WaitForOwnPulse() {
        for (int frame = 0; frame < 60 * 60 && !host.UI().IsCmndOpen(); ++frame) host.Frame(1.0f / 60);
        ASSERT_TRUE(host.UI().IsCmndOpen());
    }

    // A team of the platoon that has not acted this turn and is not the one named.
    int FreshTeam(int besides = -1) {
        for (int u = 0; u < int(GM::Units.size()); ++u) {
            const UnitType& t = GM::Units[u];
            if (u != besides && t.Side == 1 && t.Status == 1 && !t.TrnAct && t.Wpn > 1 && t.Ammo > 0) return u;
        }
        return -1;
    }
};

TEST(PlaySession, FromTheStartScreenThroughTheFirstTurn) {
    Player p;
    auto& gs = GM::GameStats;
    ASSERT_EQ(gs.Status, "OPTIONS");

    // Set up: the static defence moves the enemy's fire support, which then stays.
    p.Choose("DD_Mission", 3);
    p.Choose("DD_Mission", 0);
    p.Choose("DD_USTroopLvl", 1);
    p.Choose("DD_VCTroopLvl", 1);
    p.Choose("DD_Jungle", 0);
    p.Choose("DD_VCMorale", 2);
    EXPECT_EQ(gs.FireSupport[2], 2);
    EXPECT_EQ(p.Text("Txt_BtlNam"), "Mission: Search and Destroy");
    ASSERT_TRUE(p.Click("Btn_Start"));

    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_EQ(gs.TroopLev[1], 1);
    EXPECT_FALSE(p.host.UI().GameStart->activeSelf());
    for (const SceneRef& pnl : p.host.UI().UIPnls) EXPECT_TRUE(pnl->activeSelf());
    const int first = gs.HotUnit;
    ASSERT_GE(first, 0);
    EXPECT_EQ(GM::Units[first].Side, 1);
    EXPECT_EQ(gs.HotHex, GM::Units[first].Cell);
    EXPECT_TRUE(p.host.UI().HotHex->activeSelf());
    EXPECT_EQ(p.Text("Txt_UnitNam"), "// " + GM::Units[first].Name);
    EXPECT_TRUE(p.Open(EndTurn));
    p.host.Advance(6);
    EXPECT_TRUE(p.Reported("Tanglefire: VIETNAM"));
    EXPECT_TRUE(p.Reported("Search and Destroy"));
    EXPECT_TRUE(p.Reported("US Turn: 1"));
    EXPECT_EQ(p.Text("Txt_Report"), "// US Turn: 1");

    // The enemy has spent its turn, and the platoon has points enough for four commands.
    gs.CurCmndPts[2] = 0;
    gs.MaxCmndPts[1] = gs.CurCmndPts[1] = 12;

    // Press another team's hex: it becomes the selected one, its reach drawn on the map.
    const int mover = p.FreshTeam(first);
    ASSERT_GE(mover, 0);
    p.Press(GM::Units[mover].Cell);
    ASSERT_EQ(gs.HotUnit, mover);
    EXPECT_EQ(gs.HotHex, GM::Units[mover].Cell);
    EXPECT_EQ(p.Text("Txt_UnitNam"), "// " + GM::Units[mover].Name);
    int dest = -1, reachable = 0;
    for (int c = 0; c < int(GM::Map.size()); ++c)
        if (GM::Map[c].canMoveTo) {
            ++reachable;
            if (dest < 0) dest = c;
        }
    ASSERT_GE(dest, 0);
    EXPECT_EQ(int(p.host.UI().MoveOverlay->ChildCount()), reachable);
    const std::string marker = "Hex " + std::to_string(dest) + " Cst: " + std::to_string(GM::Map[dest].costFrom);
    EXPECT_NE(p.host.UI().MoveOverlay->FindInTree(marker), nullptr);

    // Two presses on a reachable hex: the first marks it, the second moves.
    p.Press(dest);
    EXPECT_EQ(gs.ActHex, dest);
    EXPECT_TRUE(p.host.UI().ActHex->activeSelf());
    EXPECT_NE(GM::Units[mover].Cell, dest);
    const int pulses = p.Pulses();
    p.Press(dest);
    EXPECT_EQ(GM::Units[mover].Cell, dest);
    EXPECT_FALSE(p.host.UI().ActHex->activeSelf());
    EXPECT_EQ(p.host.UI().MoveOverlay->ChildCount(), 0u);
    // A second command while the move's pulse waits is refused.
    const int points = gs.CurCmndPts[1];
    p.Click(EndTurn);
    EXPECT_EQ(gs.CurCmndPts[1], points);
    p.host.Advance(1.45f);
    EXPECT_EQ(p.Pulses(), pulses);
    p.host.Advance(0.1f);
    EXPECT_EQ(p.Pulses(), pulses + 1);
    p.WaitForOwnPulse();
    // The pulse comes back to the team that moved; it has acted, so only End turn is open.
    EXPECT_EQ(gs.HotUnit, mover);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(p.Open(i)) << i;
    EXPECT_TRUE(p.Open(EndTurn));

    // An enemy team slips into the hex beside a fresh team and is seen there.
    const int shooter = p.FreshTeam(mover);
    ASSERT_GE(shooter, 0);
    int enemy = -1;
    for (int u = 0; u < int(GM::Units.size()) && enemy < 0; ++u)
        if (GM::Units[u].Side == 2 && GM::Units[u].Status > 0 && GM::Units[u].Wpn > 1) enemy = u;
    ASSERT_GE(enemy, 0);
    std::vector<int> adj;
    MapFunctions::GetAdjHexes(GM::Units[shooter].Cell, adj);
    int beside = -1;
    for (int c : adj)
        if (c >= 0 && GM::Map[c].Unit < 0 && GM::Map[c].IP < 0 && MapFunctions::GetBaseMveCost(c, -1, true) > 0)
            beside = c;
    ASSERT_GE(beside, 0);
    GM::Map[GM::Units[enemy].Cell].Unit = -1;
    GM::Units[enemy].Cell = beside;
    GM::Map[beside].Unit = enemy;
    p.host.Actions().SetSighting(false, false);
    ASSERT_TRUE(GM::Units[enemy].Sighted);

    p.Press(GM::Units[shooter].Cell);
    ASSERT_EQ(gs.HotUnit, shooter);
    p.Point(beside);
    EXPECT_NE(p.Text("Txt_MapInfo").find(" Dist: 1 LOS: "), std::string::npos);
    EXPECT_EQ(p.Text("Txt_UnitNam"),
              GM::Units[enemy].IsKnown ? "// " + GM::Units[enemy].Name : std::string("// Unknown NVA-VC Unit"));
    p.Press(beside);
    EXPECT_EQ(gs.HotUnit, shooter);
    EXPECT_EQ(gs.ActHex, beside);
    ASSERT_TRUE(p.Open(Attack));
    ASSERT_TRUE(p.Click(Attack));
    EXPECT_TRUE(p.Reported(GM::Units[shooter].Name + " [" + GM::Units[shooter].WpnName + "] opens fire..."));
    EXPECT_TRUE(p.host.UI().TrgHex->activeSelf());
    EXPECT_EQ(gs.CurCmndPts[1], points - (GM::Units[shooter].InCmnd ? 1 : 2));
    p.host.Advance(1.45f);
    EXPECT_EQ(p.Pulses(), pulses + 1);
    p.host.Advance(0.1f);
    EXPECT_EQ(p.Pulses(), pulses + 2);
    EXPECT_FALSE(p.host.UI().TrgHex->activeSelf());
    p.WaitForOwnPulse();

    // A shaken team rallies.
    const int shaken = p.FreshTeam(shooter);
    ASSERT_GE(shaken, 0);
    GM::Units[shaken].Status = 2;
    p.Press(GM::Units[shaken].Cell);
    ASSERT_EQ(gs.HotUnit, shaken);
    EXPECT_EQ(p.Text("Txt_UnitSts"), "// Status: Panicked");
    ASSERT_TRUE(p.Click(Rally));
    EXPECT_TRUE(p.Reported(GM::Units[shaken].Name + " Rallies ") ||
                p.Reported(GM::Units[shaken].Name + " Rally Fails"));
    p.host.Advance(1.0f / 60);
    EXPECT_EQ(p.Pulses(), pulses + 3);
    p.WaitForOwnPulse();

    // A team out of ammunition reloads.
    const int empty = p.FreshTeam(shaken);
    ASSERT_GE(empty, 0);
    GM::Units[empty].Ammo = 0;
    p.Press(GM::Units[empty].Cell);
    ASSERT_EQ(gs.HotUnit, empty);
    EXPECT_NE(p.Text("Txt_UnitAtk").find(" Out of Ammo )"), std::string::npos);
    EXPECT_FALSE(p.Open(Attack));
    ASSERT_TRUE(p.Click(Reload));
    EXPECT_TRUE(p.Reported(GM::Units[empty].Name + " Locked and Loaded..."));
    EXPECT_EQ(p.Text("Txt_UnitAtk").find(" Out of Ammo )"), std::string::npos);
    p.host.Advance(0.95f);
    EXPECT_EQ(p.Pulses(), pulses + 3);
    p.host.Advance(0.1f);
    EXPECT_EQ(p.Pulses(), pulses + 4);
    p.WaitForOwnPulse();

    // End turn: it asks first while points are left; then both sides are spent, so the next turn
    // opens at once with the player.
    const int left = gs.CurCmndPts[1];
    ASSERT_TRUE(p.Click(EndTurn));
    EXPECT_EQ(p.Text("Txt_Confirm"), "End turn with " + std::to_string(left) + " command points left?");
    EXPECT_EQ(gs.CurCmndPts[1], left);
    ASSERT_TRUE(p.Click("Btn_ConfirmYes"));
    EXPECT_EQ(gs.CurCmndPts[1], 0);
    p.host.Advance(1.0f / 60);
    EXPECT_EQ(gs.CurTurn, 2);
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_EQ(gs.HotSide, 1);
    EXPECT_EQ(gs.CurCmndPts[1], gs.MaxCmndPts[1]);
    EXPECT_TRUE(p.Reported("US Turn: 2"));
    EXPECT_EQ(p.host.Find("TurnFader")->text->text, "US Turn: 2");
    EXPECT_EQ(p.Text("Txt_Turn").rfind("// Turn: 2/", 0), 0u);
}

}  // namespace
}  // namespace tf
