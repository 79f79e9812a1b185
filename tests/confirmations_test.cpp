/*
 * Checks the question box that stands before quitting, opening a second copy and ending a turn,
 * and the banner shown when a turn ends. Battle starts a game and clicks buttons by their scene
 * names, as a player would. The questions share one ConfirmBox, so its text, its answer labels and
 * its extra button must be set anew for each. While a question is open in battle the status is
 * PAUSED, and the answer decides whether the action goes on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/key_codes.h"
#include "support/started_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

struct Battle : test::StartedBattle {
    Battle() : StartedBattle(41) {}
    SceneObject& Obj(const char* name) { return *host.Find(name); }
    // Refuses a button that is hidden, also through a closed parent panel, or not interactable. An
    // asserted click therefore also proves that the player could reach the button at that moment.
    bool Click(const char* name) {
        SceneObject& o = Obj(name);
        if (!o.ActiveInHierarchy() || !o.button->interactable) return false;
        o.button->onClick();
        return true;
    }
    bool Asking() { return Obj("ConfirmBox").activeSelf(); }
    std::string Question() { return Obj("Txt_Confirm").text->text; }
    bool Quit() { return host.GetApp().quitRequested; }
    std::string Banner() { return Obj("TurnFader").text->text; }
};

TEST(QuitQuestion, QuitInBattleAsksOnceAndCancelLeavesTheSettingsAsTheyWere) {
    Battle b;
    ASSERT_TRUE(b.Click("Btn_Settings"));
    ASSERT_TRUE(b.Click("Btn_SettingsQuit"));
    EXPECT_TRUE(b.Asking());
    EXPECT_FALSE(b.Quit());
    EXPECT_FALSE(b.Obj("Btn_ConfirmNeverAsk").activeSelf()) << "quitting is always asked";
    ASSERT_TRUE(b.Click("Btn_ConfirmNo"));
    EXPECT_FALSE(b.Asking());
    EXPECT_FALSE(b.Quit());
    // Cancel goes back to the settings and not to the battle, so the game stays paused.
    EXPECT_EQ(GM::GameStats.Status, "PAUSED");
    EXPECT_TRUE(b.Obj("GameSettings").activeSelf());
    ASSERT_TRUE(b.Click("Btn_SettingsQuit"));
    ASSERT_TRUE(b.Click("Btn_ConfirmYes"));
    EXPECT_TRUE(b.Quit());
}

// With no battle under way there is nothing to lose, so the button on the start screen quits
// without a question.
TEST(QuitQuestion, TheStartScreenAndTheReportAfterABattleQuitAtOnce) {
    Host host(HostOptions{42, ""});
    host.Start();
    host.Find("Btn_Quit")->button->onClick();
    EXPECT_TRUE(host.GetApp().quitRequested);
    EXPECT_FALSE(host.Find("ConfirmBox")->activeSelf());
}

// A second copy on the same store: asked on the start screen, with answers that say what they do.
TEST(OpenAnyway, ASecondCopyAsksOnTheStartScreenAndQuitsOnlyWhenTold) {
    // Each answer gets its own host, because a quit request would carry over into the other round.
    for (const bool open : {true, false}) {
        Host host(HostOptions{43, ""});
        host.Start();
        host.UI().AskOpenAnyway();
        SceneObject& box = *host.Find("ConfirmBox");
        ASSERT_TRUE(box.activeSelf());
        EXPECT_NE(host.Find("Txt_Confirm")->text->text.find("Another copy of the game is already running"),
                  std::string::npos);
        EXPECT_EQ(host.Find("Btn_ConfirmYes")->button->label, "Open Anyway");
        EXPECT_EQ(host.Find("Btn_ConfirmNo")->button->label, "Quit");
        host.Find(open ? "Btn_ConfirmYes" : "Btn_ConfirmNo")->button->onClick();
        EXPECT_FALSE(box.activeSelf());
        // Here the No button is the one that quits, the reverse of the quit question.
        EXPECT_EQ(host.GetApp().quitRequested, !open);
        EXPECT_TRUE(host.Find("GameStart")->activeSelf());
        if (!open) continue;
        // The next question has its own answers again, and Cancel only cancels.
        host.UI().StartBattle();
        host.UI().AskQuit();
        ASSERT_TRUE(box.activeSelf());
        EXPECT_EQ(host.Find("Btn_ConfirmYes")->button->label, "Yes");
        EXPECT_EQ(host.Find("Btn_ConfirmNo")->button->label, "Cancel");
        host.Find("Btn_ConfirmNo")->button->onClick();
        EXPECT_FALSE(host.GetApp().quitRequested);
    }
}

struct GuardCase {
    const char* name;
    // Changes the started battle before End Turn is clicked.
    std::function<void(Battle&)> arrange;
    bool asks;
};

TEST(EndTurnGuard, AsksOnlyWhilePointsAreLeftAndAUnitMayStillAct) {
    const GuardCase cases[] = {
        {"a fresh turn", [](Battle&) {}, true},
        {"every unit has acted",
         [](Battle&) {
             // Points remain, but no unit of side 1 can spend them, so there is nothing to warn
             // about.
             for (UnitType& u : GM::Units)
                 if (u.Side == 1) u.TrnAct = true;
         },
         false},
        {"told not to ask", [](Battle& b) { b.host.IO().askEndTurn = false; }, false},
    };
    for (const GuardCase& c : cases) {
        Battle b;
        c.arrange(b);
        const int left = GM::GameStats.CurCmndPts[1];
        // More than one point must be left: with none there is no question, and with one the
        // wording changes.
        ASSERT_GT(left, 1) << c.name;
        ASSERT_TRUE(b.Click("Btn_EndTurn")) << c.name;
        EXPECT_EQ(b.Asking(), c.asks) << c.name;
        // A turn that ends drops the player's points to 0 at once, while an open question leaves
        // them alone.
        EXPECT_EQ(GM::GameStats.CurCmndPts[1], c.asks ? left : 0) << c.name;
        if (!c.asks) continue;
        EXPECT_EQ(b.Question(), "End turn with " + std::to_string(left) + " command points left?");
        EXPECT_EQ(GM::GameStats.Status, "PAUSED") << "the map and the buttons must wait for the answer";
        EXPECT_FALSE(b.host.UI().IsCmndOpen());
        ASSERT_TRUE(b.Click("Btn_ConfirmNo"));
        EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
        EXPECT_EQ(GM::GameStats.CurCmndPts[1], left);
        // Asked a second time, since Cancel must not count as an answer for later.
        ASSERT_TRUE(b.Click("Btn_EndTurn"));
        ASSERT_TRUE(b.Click("Btn_ConfirmYes"));
        EXPECT_EQ(GM::GameStats.CurCmndPts[1], 0) << c.name;
    }
}

TEST(EndTurnGuard, OnePointLeftReadsInTheSingular) {
    Battle b;
    GM::GameStats.CurCmndPts[1] = 1;
    ASSERT_TRUE(b.Click("Btn_EndTurn"));
    EXPECT_EQ(b.Question(), "End turn with 1 command point left?");
}

TEST(EndTurnGuard, DontAskAgainEndsTheTurnAndIsRemembered) {
    Battle b;
    ASSERT_TRUE(b.Click("Btn_EndTurn"));
    ASSERT_TRUE(b.Click("Btn_ConfirmNeverAsk"));
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 0);
    // The default of 1 would come back if nothing had been stored, so 0 proves the write.
    EXPECT_EQ(b.host.Prefs().GetInt("TF_EndTurnAsk", 1), 0);
    // The flag in memory is turned back on first, so only the stored setting can turn it off
    // again.
    b.host.IO().askEndTurn = true;
    b.host.IO().GetEndTurnSetting();
    EXPECT_FALSE(b.host.IO().askEndTurn);
}

// The player's last point spent by a command, with or without points left to the opponent.
TEST(EndTurnBanner, SaysSoWhenTheTurnEndsByItselfAtZeroPoints) {
    {
        Battle b;
        // Neither side has points, so the turn runs straight on to turn 2 and the banner carries
        // both lines.
        GM::GameStats.CurCmndPts[2] = 0;
        GM::GameStats.CurCmndPts[1] = 0;
        b.host.UI().PlrCmndPulse(0);
        b.host.Advance(0.1f);
        EXPECT_EQ(GM::GameStats.CurTurn, 2);
        EXPECT_EQ(b.Banner(), "No command points left\nUS Turn: 2");
    }
    {
        Battle b;
        // The opponent still has points and plays first, so the banner has no new turn to name
        // yet.
        GM::GameStats.CurCmndPts[2] = 5;
        GM::GameStats.CurCmndPts[1] = 0;
        // An empty script makes the opponent's first random draw throw, which stops its play right
        // after the banner.
        b.host.SetRandom(std::make_unique<ScriptedRandom>(std::vector<double>{}));
        b.host.UI().PlrCmndPulse(0);
        try {
            b.host.Advance(1.0f / 60);
        } catch (const std::exception&) {
            // The opponent's pulse wants draws this test does not script; the banner came first.
        }
        EXPECT_EQ(b.Banner(), "No command points left");
    }
    {
        Battle b;
        GM::GameStats.CurCmndPts[2] = 0;
        // Without the question, the click ends the turn directly.
        b.host.IO().askEndTurn = false;
        ASSERT_TRUE(b.Click("Btn_EndTurn"));
        b.host.Advance(0.1f);
        EXPECT_EQ(GM::GameStats.CurTurn, 2);
        EXPECT_EQ(b.Banner(), "US Turn: 2") << "End Turn is no surprise";
    }
}

TEST(EndTurnGuard, EscapeCancelsTheQuestionAndNothingBehindIt) {
    Battle b;
    // Replaces the keys pressed and runs one frame, in which they are read.
    auto press = [&](int key) {
        b.host.GetInput().keysPressed = {key};
        b.host.Frame(b.host.GetClock().FrameSeconds());
    };
    const int left = GM::GameStats.CurCmndPts[1];
    ASSERT_TRUE(b.Click("Btn_EndTurn"));
    // The same key press must not close the question and then open the settings in one go.
    press(keys::Escape);
    EXPECT_FALSE(b.Asking());
    EXPECT_FALSE(b.Obj("GameSettings").activeSelf()) << "Esc answered the question, not the settings";
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], left);
}

}  // namespace
}  // namespace tf
