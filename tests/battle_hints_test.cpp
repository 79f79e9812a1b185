/*
 * Plays the opening steps of a battle through the interface and checks which hint is on screen
 * after each. Presses and direct changes to the shared game state move the sequence on, a frame
 * lets the panel catch up, and finishing or hiding the hints stores a preference that keeps them
 * away.
 */
#include <gtest/gtest.h>

#include <string>

#include "lineup_ground.h"

namespace tf {
namespace {

using GM = GameManagerCS;

struct Hinted : lineup::Lineup {
    // Runs a frame before looking, as the panel follows the game state frame by frame. Hint runs
    // none, so call Shown first.
    bool Shown() {
        host.Frame(1.0f / 60);
        return host.Find("UIPnl_Hints")->activeSelf();
    }
    std::string Hint() { return host.Find("Txt_Hint")->text->text; }
};

// Each hint stays until the player has done what it says, then the next one comes.
TEST(BattleHints, FollowThePlayersFirstSteps) {
    Hinted h;
    ASSERT_GE(h.shooter, 0);
    ASSERT_TRUE(h.Shown());
    // rfind with position 0 matches only at the start, making this a prefix test.
    EXPECT_EQ(h.Hint().rfind("Hint 1 of 4", 0), 0u);
    int other = -1;
    // The hot unit is passed over so that the press really changes the selection.
    for (int u = 0; u < int(GM::Units.size()) && other < 0; ++u)
        if (GM::Units[u].Side == 1 && GM::Units[u].Status == 1 && u != GM::GameStats.HotUnit) other = u;
    ASSERT_GE(other, 0);
    h.Press(GM::Units[other].Cell);
    ASSERT_TRUE(h.Shown());
    EXPECT_EQ(h.Hint().rfind("Hint 2 of 4", 0), 0u);
    int dest = -1;
    for (int c = 0; c < int(GM::Map.size()) && dest < 0; ++c)
        if (GM::Map[c].canMoveTo) dest = c;
    ASSERT_GE(dest, 0);
    h.Press(dest);
    EXPECT_TRUE(h.Shown());
    EXPECT_EQ(h.Hint().rfind("Hint 2 of 4", 0), 0u) << "a marked hex is not yet a move";
    h.Press(dest);
    ASSERT_TRUE(h.Shown());
    EXPECT_EQ(h.Hint().rfind("Hint 3 of 4", 0), 0u);
    // Raising the counter stands for meeting the enemy, without having to play out a fight.
    GM::GameStats.Contact += 1;
    ASSERT_TRUE(h.Shown());
    EXPECT_EQ(h.Hint().rfind("Hint 4 of 4", 0), 0u);
    GM::GameStats.CurTurn += 1;
    EXPECT_FALSE(h.Shown());
    EXPECT_EQ(h.host.Prefs().GetInt("TF_HintsOff"), 1);
}

TEST(BattleHints, HiddenOnceAreHiddenForGood) {
    Hinted h;
    ASSERT_TRUE(h.Shown());
    h.host.Find("Btn_HideHints")->button->onClick();
    EXPECT_FALSE(h.Shown());
    EXPECT_EQ(h.host.Prefs().GetInt("TF_HintsOff"), 1);
    // The next battle on the same settings starts without them.
    GM::GameStats.Status = "OPTIONS";
    // A frame passes in the options state before the next battle starts.
    h.host.Frame(1.0f / 60);
    h.host.UI().StartBattle();
    EXPECT_FALSE(h.Shown());
}

}  // namespace
}  // namespace tf
