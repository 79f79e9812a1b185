#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineup_ground.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using lineup::Lineup;

constexpr int kAttack = 0;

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
