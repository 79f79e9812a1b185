#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "interface/preview_panel.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

constexpr int kAttack = 0;

// A started battle on the player's pulse with one fresh team and two enemy teams placed in a line
// beside it, at one and two hexes, both seen.
struct Lineup {
    Host host{HostOptions{8, ""}};
    int shooter = -1, nearer = -1, farther = -1;

    Lineup() {
        host.Start();
        host.Find("Btn_Start")->button->onClick();
        host.Advance(6);
        GM::GameStats.CurCmndPts[2] = 0;
        GM::GameStats.MaxCmndPts[1] = GM::GameStats.CurCmndPts[1] = 12;
        for (int u = 0; u < int(GM::Units.size()) && shooter < 0; ++u) {
            const UnitType& t = GM::Units[u];
            if (t.Side == 1 && t.Status == 1 && !t.TrnAct && (t.Wpn == 2 || t.Wpn == 4) && t.Ammo > 0) shooter = u;
        }
        std::vector<int> enemies;
        for (int u = 0; u < int(GM::Units.size()) && enemies.size() < 2; ++u)
            if (GM::Units[u].Side == 2 && GM::Units[u].Status > 0 && GM::Units[u].Wpn > 1) enemies.push_back(u);
        if (shooter < 0 || enemies.size() < 2) throw std::runtime_error("no lineup " + std::to_string(shooter) + " " + std::to_string(enemies.size()));
        const int cell = GM::Units[shooter].Cell;
        const int one = MapFunctions::GetStep(3, cell), two = MapFunctions::GetStep(3, one);
        nearer = enemies[0];
        farther = enemies[1];
        Place(nearer, one);
        Place(farther, two);
        host.Actions().SetSighting(false, false);
    }
    void Place(int u, int cell) {
        if (cell >= 0 && GM::Map[cell].Unit >= 0 && GM::Map[cell].Unit != u) Place(GM::Map[cell].Unit, -1);
        if (GM::Units[u].Cell >= 0) GM::Map[GM::Units[u].Cell].Unit = -1;
        GM::Units[u].Cell = cell;
        if (cell < 0) return;
        GM::Map[cell].Unit = u;
        GM::Map[cell].Type = Jungle;
        GM::Map[cell].IP = -1;
    }
    MapCell& Hex(int cell) { return *host.Game().Hexes[cell]->GetComponent<MapCell>(); }
    void Press(int cell) { Hex(cell).OnPointerPress(); }
    std::string Preview() {
        host.Frame(1.0f / 60);
        return host.Find("Txt_Preview")->text->text;
    }
    bool AimedAt(int cell) {
        const SceneObject* aim = host.Find("AimMarker");
        const Vec3 at = MapFunctions::GetHexPosVec(cell);
        return aim->activeSelf() && aim->WorldPosition().x == at.x && aim->WorldPosition().z == at.z;
    }
    bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST(AttackPreview, NamesTheTargetTheShotWillStrikeAndFollowsTheMarkedHex) {
    Lineup b;
    ASSERT_GE(b.shooter, 0);
    GM::Units[b.nearer].IsKnown = GM::Units[b.farther].IsKnown = true;
    b.Press(GM::Units[b.shooter].Cell);
    ASSERT_EQ(GM::GameStats.HotUnit, b.shooter);

    // Unmarked, the shot goes to the nearest.
    std::string shown = b.Preview();
    EXPECT_TRUE(b.Has(shown, "Attack at " + MapFunctions::GetHexRowColStr(GM::Units[b.nearer].Cell) + ": " +
                                 GM::Units[b.nearer].Name))
        << shown;
    EXPECT_TRUE(b.Has(shown, "Eliminate ")) << shown;
    EXPECT_TRUE(b.AimedAt(GM::Units[b.nearer].Cell));

    // Marking the farther one turns the preview, and the shot, to it.
    const int far = GM::Units[b.farther].Cell;
    b.Press(far);
    ASSERT_EQ(GM::GameStats.ActHex, far);
    shown = b.Preview();
    EXPECT_TRUE(b.Has(shown, GM::Units[b.farther].Name)) << shown;
    EXPECT_TRUE(b.AimedAt(far));
    ASSERT_TRUE(b.host.UI().CmdButtons[kAttack]->button->interactable);
    b.host.UI().CmdButtons[kAttack]->button->onClick();
    const Vec3 struck = b.host.UI().TrgHex->WorldPosition(), at = MapFunctions::GetHexPosVec(far);
    EXPECT_EQ(struck.x, at.x);
    EXPECT_EQ(struck.z, at.z);
    b.host.Advance(2.1f);
    const auto& r = b.host.Report();
    const std::string& name = GM::Units[b.farther].Name;
    bool answered = false;
    for (const std::string& line : r)
        answered = answered || line == name + " Eliminated" || line == name + " Panics..." || line == "No effect...";
    EXPECT_TRUE(answered);
}

TEST(AttackPreview, LeavesOutWhatThePlayerCannotKnow) {
    Lineup b;
    ASSERT_GE(b.shooter, 0);
    GM::Units[b.nearer].IsKnown = false;
    GM::Units[b.nearer].Wpn = 0;  // a decoy, which the player cannot tell
    b.Press(GM::Units[b.shooter].Cell);
    const std::string shown = b.Preview();
    EXPECT_TRUE(b.Has(shown, "unknown unit")) << shown;
    EXPECT_FALSE(b.Has(shown, GM::Units[b.nearer].Name)) << shown;
    EXPECT_TRUE(b.Has(shown, "decoy")) << shown;
    // The odds are those of a real unit: a decoy would have no panic line and 100 % gone on any hit.
    EXPECT_TRUE(b.Has(shown, "Panic ")) << shown;

    // Out of sight, the enemy is not named and no odds are given.
    GM::Units[b.nearer].Sighted = false;
    const std::string hidden = b.Preview();
    EXPECT_FALSE(b.Has(hidden, "Eliminate")) << hidden;
    EXPECT_TRUE(b.Has(hidden, "out of sight")) << hidden;
}

TEST(AttackPreview, GoesWhenThePlayerCannotCommand) {
    Lineup b;
    ASSERT_GE(b.shooter, 0);
    b.Press(GM::Units[b.shooter].Cell);
    ASSERT_FALSE(b.Preview().empty());
    EXPECT_TRUE(b.host.Find("UIPnl_Preview")->activeSelf());
    GM::GameStats.Status = "AI";
    EXPECT_EQ(b.Preview(), "");
    EXPECT_FALSE(b.host.Find("UIPnl_Preview")->activeSelf());
    EXPECT_FALSE(b.host.Find("AimMarker")->activeSelf());
}

}  // namespace
}  // namespace tf
