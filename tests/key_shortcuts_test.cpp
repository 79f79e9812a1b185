/*
 * Drives the keyboard shortcuts through whole frames of a started battle and checks the game state
 * they leave. Each test builds its own Battle, presses keys one frame at a time, then reads
 * GameStats, the scene or a button. The shortcuts act like their buttons, so Enter asks before it
 * ends the turn, and the tooltips name the key.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/key_codes.h"
#include "support/started_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

struct Battle : test::StartedBattle {
    Battle() : StartedBattle(5, 0.1f) {}
    // Replaces the list of pressed keys, then runs one frame, so the key has been handled when
    // this returns.
    void Press(int key) {
        host.GetInput().keysPressed = {key};
        host.Frame(host.GetClock().FrameSeconds());
    }
    Button& Btn(const char* name) { return *host.Find(name)->button; }
};

// Above 255, so it cannot coincide with a letter's code such as 'N', which is passed as a plain
// character.
constexpr int kEnter = 257;

TEST(KeyShortcuts, EnterEndsTheTurnLikeTheButton) {
    Battle b;
    auto& gs = GameManagerCS::GameStats;
    ASSERT_EQ(gs.Status, "ACTIVE");
    ASSERT_TRUE(b.Btn("Btn_EndTurn").interactable);
    // Ending the turn takes the points to 0, so they must start above 0 for the last check to show
    // a change.
    ASSERT_GT(gs.CurCmndPts[1], 0);
    const int left = gs.CurCmndPts[1];
    b.Press(kEnter);
    // The first press asks, as the button does; the second answers yes.
    EXPECT_EQ(gs.CurCmndPts[1], left);
    EXPECT_TRUE(b.host.UI().IsAsking());
    b.Press(kEnter);
    EXPECT_EQ(gs.CurCmndPts[1], 0);
}

TEST(KeyShortcuts, AClosedButtonIgnoresItsKey) {
    Battle b;
    auto& gs = GameManagerCS::GameStats;
    const int before = gs.CurCmndPts[1];
    b.Btn("Btn_EndTurn").interactable = false;
    b.Press(kEnter);
    EXPECT_EQ(gs.CurCmndPts[1], before);
}

TEST(KeyShortcuts, NSelectsTheNextUnit) {
    Battle b;
    auto& gs = GameManagerCS::GameStats;
    const int first = gs.HotUnit;
    // HotUnit is an index into Units, so a negative one could not be looked up.
    ASSERT_GE(first, 0);
    b.Press('N');
    EXPECT_NE(gs.HotUnit, first);
    EXPECT_EQ(GameManagerCS::Units[gs.HotUnit].Side, 1);
}

TEST(KeyShortcuts, EscOpensTheSettingsAndEscAgainResumes) {
    Battle b;
    auto& gs = GameManagerCS::GameStats;
    SceneObject* settings = b.host.Find("GameSettings");
    b.Press(keys::Escape);
    EXPECT_EQ(gs.Status, "PAUSED");
    EXPECT_TRUE(settings->ActiveInHierarchy());
    b.Press(keys::Escape);
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_FALSE(settings->ActiveInHierarchy());
}

TEST(KeyShortcuts, HomeCentresTheMap) {
    Battle b;
    SceneObject* cam = b.host.Find("Main Camera");
    // Well away from the centred view on both axes, so x has to go from -60 to 23 and z from -70
    // to -42.
    cam->SetWorldPosition({-60, 25, -70});
    b.Press(keys::Home);
    EXPECT_FLOAT_EQ(cam->WorldPosition().x, 23);
    EXPECT_FLOAT_EQ(cam->WorldPosition().z, -42);
}

TEST(KeyShortcuts, AnOpenListKeepsTheKeys) {
    Battle b;
    auto& gs = GameManagerCS::GameStats;
    const int before = gs.CurCmndPts[1];
    b.host.GetInput().keysTaken = true;
    b.Press(kEnter);
    b.Press(keys::Escape);
    EXPECT_EQ(gs.CurCmndPts[1], before);
    EXPECT_EQ(gs.Status, "ACTIVE");
}

TEST(KeyShortcuts, TooltipsNameTheKeyAndThePrice) {
    Battle b;
    // A closed command adds why on a line of its own below.
    const std::string mine = b.Btn("Btn_Mine").tooltip;
    // With no line break, find gives npos and substr keeps the whole text, so this holds for an
    // open command as well as a closed one.
    EXPECT_EQ(mine.substr(0, mine.find('\n')), "Claymore [M] - 3 pts, +1 out of command");
    EXPECT_EQ(b.Btn("Btn_EndTurn").tooltip, "End Turn [Enter]");
    EXPECT_EQ(b.Btn("Btn_NextUnit").tooltip, "Next Unit [N]");
    EXPECT_EQ(b.Btn("Btn_CenterMap").tooltip, "Centre [Home]");
    EXPECT_EQ(b.Btn("Btn_Settings").tooltip, "Settings [Esc]");
}

}  // namespace
}  // namespace tf
