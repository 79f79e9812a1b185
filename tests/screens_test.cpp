/*
 * Drives the menu screens and the settings panel through their own handlers and checks what
 * follows in the game state, the labels and the preferences. Start-screen tests boot a host
 * through a small fixture and change its selectors or click its buttons. The pause tests use a
 * hand-built battle, and the save test starts a host of its own. The game state is static and
 * therefore shared by every host in the process, so each test sets up a new host before it reads
 * or changes that state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "command_ground.h"
#include "core/version.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;
using handbuilt::CommandGround;

// The host is started in the constructor, so a test can use the selectors at once. The helpers
// dereference what Find returns without a check, so a name must exist in the scene; a test that
// destroys objects must not ask for them here afterwards.
struct StartScreen {
    Host host{HostOptions{4, ""}};
    StartScreen() { host.Start(); }
    Dropdown& Selector(const char* name) { return *host.Find(name)->dropdown; }
    std::string Label(const char* name) { return host.Find(name)->FindInTree("Label")->text->text; }
    void Click(const char* name) {
        Button& b = *host.Find(name)->button;
        // The handler is called directly below, so the button's enabled state has to be checked
        // here. A failed ASSERT leaves only this helper: the calling test records the failure and
        // carries on with the click undone.
        ASSERT_TRUE(b.interactable) << name;
        b.onClick();
    }
    bool Shown(const char* name) { return host.Find(name)->activeSelf(); }
};

TEST(StartScreen, SelectorsOpenOnTheStartUpDefaults) {
    StartScreen s;
    const auto& gs = GM::GameStats;
    struct Case {
        const char* name;
        int value;
        const char* label;
    };
    // The values are copied after the host has started, so each selector is compared with the live
    // start-up state rather than with a second list of numbers. The labels are literals and pin
    // down which choice that state means.
    const Case cases[] = {
        {"DD_Mission", gs.MissionType, "Search and Destroy"},
        {"DD_Jungle", gs.JungleDensity, "Normal"},
        {"DD_USTroopLvl", gs.TroopLev[1], "Squad"},
        {"DD_VCTroopLvl", gs.TroopLev[2], "Squad"},
        {"DD_USFireSupport", gs.FireSupport[1], "Moderate"},
        {"DD_VCFireSupport", gs.FireSupport[2], "None"},
        {"DD_VCMorale", gs.Morale[2], "Average"},
        {"DD_Quality", gs.Quality, "Medium"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.Selector(c.name).value, c.value) << c.name;
        EXPECT_EQ(s.Label(c.name), c.label) << c.name;
    }
    EXPECT_EQ(gs.Status, "OPTIONS");
    EXPECT_TRUE(s.Shown("GameStart"));
    EXPECT_FALSE(s.host.UI().LoadBtn->button->interactable);
}

TEST(StartScreen, EachSelectorStoresItsIndex) {
    struct Case {
        const char* name;
        int value;
        // Read through a function because the table is built before the choice is made; a plain
        // int would hold the value from before it.
        std::function<int()> stored;
        const char* label;
    };
    const auto& gs = GM::GameStats;
    // Each label here differs from the start-up label in the test above, so a selector that
    // ignored the choice would fail.
    const Case cases[] = {
        {"DD_Mission", 6, [&] { return gs.MissionType; }, "MAC-V-SOG Recondo"},
        {"DD_Jungle", 2, [&] { return gs.JungleDensity; }, "Dense"},
        {"DD_USTroopLvl", 1, [&] { return gs.TroopLev[1]; }, "Platoon"},
        {"DD_VCTroopLvl", 1, [&] { return gs.TroopLev[2]; }, "Platoon"},
        {"DD_USFireSupport", 3, [&] { return gs.FireSupport[1]; }, "Heavy"},
        {"DD_VCFireSupport", 1, [&] { return gs.FireSupport[2]; }, "Light"},
        {"DD_VCMorale", 0, [&] { return gs.Morale[2]; }, "Low"},
        {"DD_Quality", 2, [&] { return gs.Quality; }, "High"},
    };
    for (const Case& c : cases) {
        // A new screen for each case keeps one choice from affecting the next; choosing a mission,
        // for instance, also touches other selectors.
        StartScreen s;
        s.Selector(c.name).Choose(c.value);
        EXPECT_EQ(c.stored(), c.value) << c.name;
        EXPECT_EQ(s.Label(c.name), c.label) << c.name;
    }
}

TEST(StartScreen, MissionShowsItsDescription) {
    StartScreen s;
    s.Selector("DD_Mission").Choose(5);
    std::string l1, l2;
    // The call returns the title and fills the two lines. The expected text comes from the same
    // source, so this checks the layout on screen and not the wording.
    const std::string title = GeneralFunctions::GetMissionText(5, l1, l2);
    EXPECT_EQ(s.host.Find("Txt_BtlNam")->text->text, "Mission: " + title);
    EXPECT_EQ(s.host.Find("Txt_SitRep")->text->text, "// " + l1 + "\n// " + l2);
}

TEST(StartScreen, StaticDefenseGivesTheEnemyModerateFireSupportOnce) {
    StartScreen s;
    auto& gs = GM::GameStats;
    // Enemy fire support goes from None (0) to Moderate (2) with mission 3, stays 2 through
    // mission 4, and drops to 0 when the player picks that.
    s.Selector("DD_Mission").Choose(3);
    EXPECT_EQ(s.Selector("DD_VCFireSupport").value, 2);
    EXPECT_EQ(s.Label("DD_VCFireSupport"), "Moderate");
    EXPECT_EQ(gs.FireSupport[2], 2);
    // Another mission afterwards leaves it; the player may still change it.
    s.Selector("DD_Mission").Choose(4);
    EXPECT_EQ(gs.FireSupport[2], 2);
    s.Selector("DD_VCFireSupport").Choose(0);
    EXPECT_EQ(gs.FireSupport[2], 0);
}

TEST(StartScreen, StaticDefenseWithTheSelectorAlreadyOnModerateStoresNothing) {
    StartScreen s;
    auto& gs = GM::GameStats;
    s.Selector("DD_VCFireSupport").Choose(2);
    // Selector and state now disagree on purpose: 2 on screen, 0 stored. Mission 3 asks for 2,
    // which the selector already shows, so nothing is stored and the 0 survives.
    gs.FireSupport[2] = 0;  // so a store would show
    s.Selector("DD_Mission").Choose(3);
    EXPECT_EQ(gs.FireSupport[2], 0);
}

TEST(StartScreen, ChoosingAMissionRelabelsTheTroopSelectorsByTheirValue) {
    StartScreen s;
    Dropdown& us = s.Selector("DD_USTroopLvl");
    Dropdown& vc = s.Selector("DD_VCTroopLvl");
    // The two selectors are put wrong in opposite ways: this one has a new value under an old
    // label, the other keeps its value under a false label. Both labels must end up following the
    // value.
    us.value = 1;  // moved without its label following
    us.interactable = vc.interactable = false;
    s.host.Find("DD_VCTroopLvl")->FindInTree("Label")->text->text = "Platoon";
    s.Selector("DD_Mission").Choose(2);
    EXPECT_EQ(s.Label("DD_USTroopLvl"), "Platoon");
    EXPECT_EQ(s.Label("DD_VCTroopLvl"), "Squad");
    EXPECT_TRUE(us.interactable);
    EXPECT_TRUE(vc.interactable);
}

TEST(StartScreen, MissingSelectorsAreSkipped) {
    StartScreen s;
    for (const char* name : {"DD_USTroopLvl", "DD_VCTroopLvl", "DD_VCFireSupport"})
        s.host.GetScene().Destroy(s.host.Find(name));
    // Mission 3 is used because it reaches for all three destroyed selectors. The mission is still
    // stored, while fire support stays 0, since that change is made through its selector.
    s.host.UI().MissionSelect(3);
    EXPECT_EQ(GM::GameStats.MissionType, 3);
    EXPECT_EQ(GM::GameStats.FireSupport[2], 0);
}

TEST(StartScreen, QualityIsStoredAndApplied) {
    StartScreen s;
    s.Selector("DD_Quality").Choose(0);
    EXPECT_EQ(GM::GameStats.Quality, 0);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(s.host.Prefs().GetInt("TF_GQ", -1), 0);
    EXPECT_EQ(s.host.Pf().qualityLevel, 0);
    s.Selector("DD_Quality").Choose(2);
    EXPECT_EQ(s.host.Prefs().GetInt("TF_GQ", -1), 2);
    // The preference keeps the selector's index, but the applied level is a different scale: index
    // 0 gives level 0, index 2 gives level 4.
    EXPECT_EQ(s.host.Pf().qualityLevel, 4);
}

TEST(Screens, AboutOpensAndClosesOverTheStartScreen) {
    StartScreen s;
    s.Click("Btn_About");
    EXPECT_FALSE(s.Shown("GameStart"));
    EXPECT_TRUE(s.Shown("GameAbout"));
    s.Click("Btn_CloseAbout");
    EXPECT_TRUE(s.Shown("GameStart"));
    EXPECT_FALSE(s.Shown("GameAbout"));
}

TEST(Screens, HelpOpensTheManualOnTheMakersSite) {
    // With or without a closing slash on the host, the address must be joined with exactly one.
    for (const char* host : {"https://tanglefire.example", "https://tanglefire.example/"}) {
        StartScreen s;
        s.host.UI().ManualHost = host;
        s.Click("Btn_Help");
        ASSERT_EQ(s.host.GetApp().urls.size(), 1u);
        EXPECT_EQ(s.host.GetApp().urls[0], "https://tanglefire.example/docs/tanglefire_vietnam_m.pdf");
    }
}

TEST(Screens, HelpOpensTheShippedManualByDefault) {
    StartScreen s;
    s.Click("Btn_Help");
    EXPECT_EQ(s.host.GetApp().manualsOpened, 1);
    EXPECT_TRUE(s.host.GetApp().urls.empty());
}

// A manual that cannot be opened still gets an answer: where it is.
TEST(Screens, HelpWithoutTheManualSaysWhereItIs) {
    StartScreen s;
    s.host.GetApp().manualOpens = false;
    s.Click("Btn_Help");
    // The failed attempt is counted too, which shows that opening was tried before the report was
    // written.
    EXPECT_EQ(s.host.GetApp().manualsOpened, 1);
    const std::string said = s.host.Find("Txt_Report")->text->text;
    EXPECT_NE(said.find("could not be opened"), std::string::npos) << said;
    EXPECT_NE(said.find("how-to-play.html"), std::string::npos) << said;
}

// About says what the game is, its version and licence, and how it is played: by keys, or by
// finger where the player's last press was a finger's. The settings panel's help follows suit.
TEST(Screens, AboutAndTheSettingsHelpSayHowToPlayByKeysOrByTouch) {
    for (const bool finger : {false, true}) {
        StartScreen s;
        s.host.GetInput().fingerPointer = finger;
        s.Click("Btn_About");
        const std::string about = s.host.Find("Txt_About")->text->text;
        for (const std::string& part : {VersionLine(), std::string("tactical wargame"), std::string("Licence:")})
            EXPECT_NE(about.find(part), std::string::npos) << part << "\n" << about;
        // Presence is compared with the input mode, so each hint must appear in its own mode and
        // be absent in the other.
        EXPECT_EQ(about.find("Enter ends the turn") != std::string::npos, !finger) << about;
        EXPECT_EQ(about.find("pinch to zoom") != std::string::npos, finger) << about;
        s.Click("Btn_CloseAbout");
        // The settings panel opens only during the player's own pulse, so a battle has to be
        // running first.
        s.host.UI().StartBattle();
        s.host.Advance(0.5f);
        s.host.UI().ShowSettings();
        ASSERT_TRUE(s.Shown("GameSettings"));
        const std::string help = s.host.Find("Txt_Keys")->text->text;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(help.rfind(finger ? "Touch:" : "Keys:", 0), 0u) << help;
    }
}

TEST(Screens, QuitEndsTheApplication) {
    StartScreen s;
    EXPECT_FALSE(s.host.GetApp().quitRequested);
    s.Click("Btn_Quit");
    EXPECT_TRUE(s.host.GetApp().quitRequested);
}

TEST(Screens, ReconOverlayFollowsTheToggle) {
    StartScreen s;
    s.host.UI().ToggleRecon(true);
    EXPECT_TRUE(s.Shown("ReconScreen"));
    s.host.UI().ToggleRecon(false);
    EXPECT_FALSE(s.Shown("ReconScreen"));
}

TEST(Settings, PausesTheBattleUntilClosed) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    // An empty weapon gives the reload order below something to do, so its having no effect is
    // down to the pause.
    GM::Units[us].Ammo = 0;
    g.host.UI().SelectUnit(us);
    ASSERT_TRUE(g.Click("Btn_Settings"));
    EXPECT_EQ(GM::GameStats.Status, "PAUSED");
    EXPECT_TRUE(g.host.UI().GameSettings->activeSelf());
    EXPECT_FALSE(g.host.UI().PauseLoadBtn->button->interactable);
    // While paused neither the map nor the command buttons answer.
    g.Press(CellAt(7, 4));
    g.Click(handbuilt::Reload);
    g.Click(handbuilt::EndTurn);
    // No hex became active from the map press, and all 6 command points remain after the two
    // button clicks.
    EXPECT_EQ(GM::GameStats.ActHex, -1);
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 6);
    ASSERT_TRUE(g.Click("Btn_CloseSettings"));
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    EXPECT_FALSE(g.host.UI().GameSettings->activeSelf());
}

TEST(Settings, OnlyInThePlayersOwnPulse) {
    for (const char* status : {"AI", "OVER", "OPTIONS"}) {
        CommandGround g;
        GM::GameStats.Status = status;
        g.host.UI().ShowSettings();
        EXPECT_EQ(GM::GameStats.Status, status);
        EXPECT_FALSE(g.host.UI().GameSettings->activeSelf());
        // Closing a panel that never opened must not set the status to ACTIVE, which would hand
        // over control in the middle of the enemy's pulse or after the end.
        g.host.UI().CloseSettings();
        EXPECT_EQ(GM::GameStats.Status, status);
    }
}

TEST(Settings, SaveClosesThePanelReportsAndLoadIsOfferedFromBothScreens) {
    Host host{HostOptions{21, ""}};
    host.Start();
    host.UI().StartBattle();
    ASSERT_EQ(GM::GameStats.Status, "ACTIVE");
    host.Advance(10);  // the start-up and intro lines run out
    host.Find("Btn_Settings")->button->onClick();
    // The save is made while the battle is paused, yet both closing the panel and the later load
    // must leave the status ACTIVE.
    host.Find("Btn_Save")->button->onClick();
    EXPECT_FALSE(host.UI().GameSettings->activeSelf());
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    EXPECT_EQ(host.Find("Txt_Report")->text->text, "// Game Saved...");
    host.Find("Btn_Settings")->button->onClick();
    EXPECT_TRUE(host.UI().PauseLoadBtn->button->interactable);
    host.Find("Btn_CloseSettings")->button->onClick();

    host.UI().ShowGameStartScreen();
    // The load handler is called directly further down, so this is where the button is shown to be
    // usable.
    ASSERT_TRUE(host.UI().LoadBtn->button->interactable);
    // Panels and command buttons are switched off by hand so that the checks after loading prove
    // the load brings them back.
    host.UI().SetUIPnlStatus(false);
    host.UI().KillButtons();
    host.UI().LoadBtn->button->onClick();
    EXPECT_FALSE(host.UI().GameStart->activeSelf());
    for (const SceneRef& pnl : host.UI().UIPnls) EXPECT_TRUE(pnl->activeSelf());
    EXPECT_TRUE(host.UI().CmdButtons[handbuilt::EndTurn]->button->interactable);
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
}

}  // namespace
}  // namespace tf
