/*
 * Runs a whole host and checks what the interface says: the one-line report and its queue, the
 * battle information panel, the turn banner, the switch to the opponent's turn and the screenshot
 * messages. Tests set GameManagerCS::GameStats or call the interface directly, move time on by
 * frames, and read the named scene objects back. A queued line appears only once the host's clock
 * has run, so a test that expects one has to advance frames first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hand_built_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// A test that builds one begins with a started host whose report line is free to show the next
// text at once.
struct Log {
    Host host{HostOptions{9, ""}};
    Log() {
        host.Start();
        host.Advance(2.5f);  // let the start-up lines run out
    }
    std::string Line() { return host.Find("Txt_Report")->text->text; }
    std::string Text(const char* name) { return host.Find(name)->text->text; }
    double Now() { return host.GetClock().TimeExact(); }
    void Frame() { host.Frame(host.GetClock().FrameSeconds()); }
};

TEST(ReportLog, QueuedLinesShowASecondApart) {
    Log log;
    ASSERT_TRUE(GM::GameStats.RptQue.empty());
    const double t0 = log.Now();
    UIManagerCS& ui = log.host.UI();
    ui.AddToReport("one", true);
    ui.AddToReport("two", true);
    ui.AddToReport("three", false);
    // The first line needs no wait; the other two stay queued.
    EXPECT_EQ(log.Line(), "// one");
    std::vector<double> shownAt;
    std::string last = log.Line();
    // Three seconds cover both waits, due at about 1 and 2 seconds, and leave room to catch a line
    // too many.
    while (log.Now() - t0 < 3.0) {
        log.Frame();
        if (log.Line() != last) {
            last = log.Line();
            shownAt.push_back(log.Now() - t0);
        }
    }
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_EQ(last, "// three");
    EXPECT_NEAR(shownAt[0], 1.0, 0.05);
    EXPECT_NEAR(shownAt[1], 2.0, 0.1);
    EXPECT_EQ(log.host.Report().back(), "three");
}

TEST(ReportLog, LineAfterTheQueueEmptiedShowsAtOnce) {
    Log log;
    UIManagerCS& ui = log.host.UI();
    ui.AddToReport("first", true);
    ui.AddToReport("second", true);
    while (log.Line() != "// second") log.Frame();
    // The frame after the queue empties clears the delay; two frames on nothing is waiting.
    log.Frame();
    log.Frame();
    ui.AddToReport("third", true);
    EXPECT_EQ(log.Line(), "// third");
    EXPECT_TRUE(GM::GameStats.RptQue.empty());
}

TEST(ReportLog, ALoneLineDoesNotHoldTheNextBack) {
    Log log;
    UIManagerCS& ui = log.host.UI();
    ui.AddToReport("first", true);
    log.Frame();  // nothing queued: this frame already clears the delay
    // An empty text still replaces the line, leaving the bare prefix, so the check can tell it
    // from "// first".
    ui.AddToReport("", true);
    EXPECT_EQ(log.Line(), "// ");
}

TEST(GameInfo, PanelTexts) {
    struct Case {
        int cmnd, fire, maxTurn, vp1, vp2;
        const char *cmndTxt, *fireTxt, *turnTxt, *scoreTxt;
    };
    // Points below 1 read X, and a turn limit below 1 reads as a question mark. Fire points are
    // padded to two digits, command points are not. The score is the first side's points less the
    // second's: 30 - 10 gives 20, and 0 - 10 gives -10.
    const Case cases[] = {
        {0, 7, -1, 0, 10, "// Bravo Co 1st Plt Cmnd Pts:X", "// Fire Support Pts: 07", "// Turn: 4/?", "// Score: -10"},
        {6, 12, 20, 30, 10, "// Bravo Co 1st Plt Cmnd Pts:6", "// Fire Support Pts: 12", "// Turn: 4/20", "// Score: 20"},
        {-3, 0, 0, 0, 0, "// Bravo Co 1st Plt Cmnd Pts:X", "// Fire Support Pts: X", "// Turn: 4/?", "// Score: 0"},
        {12, -2, 50, 5, 5, "// Bravo Co 1st Plt Cmnd Pts:12", "// Fire Support Pts: X", "// Turn: 4/50", "// Score: 0"},
        {1, 9, 1, 0, 0, "// Bravo Co 1st Plt Cmnd Pts:1", "// Fire Support Pts: 09", "// Turn: 4/1", "// Score: 0"},
    };
    Log log;
    auto& gs = GM::GameStats;
    for (const Case& c : cases) {
        gs.CurTurn = 4;
        // Index 1 is the side on show; the 8 and 4 at index 2 would turn up in the texts if the
        // wrong side were read.
        gs.CurCmndPts = {0, c.cmnd, 8};
        gs.CurFirePts = {0, c.fire, 4};
        gs.MaxTurn = c.maxTurn;
        gs.VictoryPts = {0, c.vp1, c.vp2};
        log.host.UI().DisplayGameInfo();
        EXPECT_EQ(log.Text("Txt_Cmnd"), c.cmndTxt);
        EXPECT_EQ(log.Text("Txt_FireSupport"), c.fireTxt);
        EXPECT_EQ(log.Text("Txt_Turn"), c.turnTxt);
        EXPECT_EQ(log.Text("Txt_Score"), c.scoreTxt);
    }
}

TEST(GameInfo, MissionLineAndPicture) {
    Log log;
    // Indexed by mission type: 0 to 4 share the default picture, 5 and 6 have their own.
    const char* pics[] = {"msn_default", "msn_default", "msn_default", "msn_default",
                          "msn_default", "msn_huey",    "msn_tunnel"};
    for (int m = 0; m <= 6; ++m) {
        GM::GameStats.MissionType = m;
        log.host.UI().DisplayGameInfo();
        std::string l1, l2;
        EXPECT_EQ(log.Text("Txt_BtlNam"), "// Mission: " + GeneralFunctions::GetMissionText(m, l1, l2));
        EXPECT_EQ(log.host.Find("Img_Mission")->image->picture, pics[m]);
    }
}

TEST(GameInfo, MissionTextHasNameAndTwoBriefingLines) {
    Log log;
    log.host.UI().SetMissionText(3);
    EXPECT_EQ(log.Text("Txt_BtlNam"), "Mission: US Static Defense");
    EXPECT_EQ(log.Text("Txt_SitRep"),
              "// Hold base camp from enemy capture.\n// 100 pts for the objective, 10 pts per unit eliminated.");
    // No mission text belongs to 9: the name and both briefing lines come out empty and only the
    // prefixes remain.
    log.host.UI().SetMissionText(9);
    EXPECT_EQ(log.Text("Txt_BtlNam"), "Mission: ");
    EXPECT_EQ(log.Text("Txt_SitRep"), "// \n// ");
}

TEST(TurnMessage, AnnouncesTheTurnAndFadesTheBanner) {
    Log log;
    UIManagerCS& ui = log.host.UI();
    GM::GameStats.CurTurn = 3;
    // Drops any sounds from the start-up, so the count below is the message's own.
    log.host.GetAudio().plays.clear();
    ui.TurnMessage(true);
    EXPECT_EQ(log.host.Report().back(), "US Turn: 3");
    EXPECT_EQ(log.Line(), "// US Turn: 3");
    ASSERT_EQ(log.host.GetAudio().plays.size(), 1u);
    EXPECT_EQ(log.host.GetAudio().plays[0].clip, 2);
    EXPECT_EQ(log.host.GetAudio().plays[0].volume, 0.5f);
    EXPECT_TRUE(ui.CmdButtons[10]->button->interactable);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(ui.CmdButtons[i]->button->interactable);

    SceneObject* banner = log.host.Find("TurnFader");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->text->text, "US Turn: 3");
    EXPECT_EQ(banner->text->colour.a, 0.0f);
    // Fading in stops one step short of three-quarters; fading out starts from it.
    float peakIn = 0;
    const double t0 = log.Now();
    // Stops just short of the 3 seconds the fade-in takes, so the peak belongs to that half alone.
    while (log.Now() - t0 < 2.95) {
        log.Frame();
        peakIn = std::max(peakIn, banner->text->colour.a);
    }
    EXPECT_LT(peakIn, 0.75f);
    EXPECT_GT(peakIn, 0.73f);
    while (banner->activeSelf() && log.Now() - t0 < 7) log.Frame();
    EXPECT_FALSE(banner->activeSelf());
    // Three seconds in and three out; the limit of 7 in the loop above ends the wait if the banner
    // never hides.
    EXPECT_NEAR(log.Now() - t0, 6.0, 0.05);
    EXPECT_LT(banner->text->colour.a, 0.01f);
}

TEST(TurnMessage, TwinFaderLeavesShowingAndHidingAlone) {
    Log log;
    SceneRef note = log.host.GetScene().Create("Txt_Note");
    note->text = std::make_unique<TextElement>();
    // Red starts at 0.2, so finding 1 after ShowText proves the colour was replaced at once.
    note->text->colour = Colour{0.2f, 0.4f, 0.6f, 0.1f};
    note->SetActive(false);
    auto& fader = note->AddComponent<TextFader>(log.host.Pf());
    // One second each way: half a second in, the text is partly shown, and after 2.1 seconds in
    // all it is hidden again.
    fader.fadeDuration = 1;
    fader.ShowText();
    EXPECT_EQ(note->text->colour.r, 1.0f);
    log.host.Advance(0.5f);
    EXPECT_GT(note->text->colour.a, 0.3f);
    log.host.Advance(1.6f);
    EXPECT_LT(note->text->colour.a, 0.05f);
    EXPECT_FALSE(note->activeSelf());
}

TEST(TurnMessage, QuietFlashAddsNoLine) {
    Log log;
    const size_t before = log.host.Report().size();
    log.host.UI().TurnMessage(false);
    EXPECT_EQ(log.host.Report().size(), before);
    EXPECT_TRUE(log.host.Find("TurnFader")->activeSelf());
}

TEST(OpponentMode, SwitchesTheInterfaceOver) {
    handbuilt::HandBuiltBattle b;
    const int udx = b.Place({.side = 1, .cell = handbuilt::CellAt(6, 6)});
    auto& gs = GM::GameStats;
    gs.Status = "ACTIVE";
    b.host.UI().SelectUnit(udx);
    // All on beforehand, so a button found locked later was locked by SetAITurn.
    for (const SceneRef& btn : b.host.UI().CmdButtons) btn->button->interactable = true;
    // Passing false while the player has the turn must leave the status, the selected cell and
    // button 10 as they were.
    b.host.UI().SetAITurn(false);
    EXPECT_EQ(gs.Status, "ACTIVE");
    EXPECT_EQ(gs.HotHex, handbuilt::CellAt(6, 6));
    EXPECT_TRUE(b.host.UI().CmdButtons[10]->button->interactable);

    // A value that can be recognised in the panel, to show that the switch redraws it.
    gs.CurCmndPts[1] = 5;
    b.host.UI().SetAITurn(true);
    EXPECT_EQ(gs.Status, "AI");
    EXPECT_EQ(gs.HotHex, -1);
    for (const SceneRef& btn : b.host.UI().CmdButtons) EXPECT_FALSE(btn->button->interactable);
    EXPECT_EQ(b.host.GetApp().cursor, "cursor_wait");
    EXPECT_EQ(b.host.Find("Txt_Cmnd")->text->text, "// Bravo Co 1st Plt Cmnd Pts:5");
}

// The key only asks: "saved" is said when the platform reports the file whole, else why it failed.
TEST(ReportLog, ScreenshotKeyAsksForTheScreenAndSaysWhatBecameOfIt) {
    Log log;
    const size_t said = log.host.Report().size();
    log.host.GetInput().keysPressed.push_back(83);
    log.Frame();
    EXPECT_EQ(log.host.GetApp().screenshots, std::vector<std::string>{"nam.png"});
    EXPECT_EQ(log.host.Report().size(), said) << "nothing is said before the file is written";
    // One press asks once: a further frame must not send a second request.
    log.Frame();
    EXPECT_EQ(log.host.GetApp().screenshots.size(), 1u);
    log.host.UI().ScreenshotKept("nam-2.png", "No space left on device");
    EXPECT_EQ(log.Line(), "// Screenshot could not be saved to nam-2.png: No space left on device");
    log.host.UI().ScreenshotKept("nam-3.png", "");
    EXPECT_EQ(log.Line(), "// Screenshot saved to nam-3.png");
}

// The battle's opening lines wait a second each, the first of them empty: the saved screenshot
// is said at once rather than after them, with a bare "// " on screen in the meantime.
TEST(ReportLog, TheScreenshotIsSaidAtOnceAndTheWaitingLinesFollow) {
    Log log;
    log.host.UI().StartBattle();
    log.Frame();
    ASSERT_EQ(log.Line(), "// ") << "the battle's first line, with its title and mission still to come";
    // A copy, so that a change ScreenshotKept makes to the queue shows in the comparison.
    const std::vector<std::string> waiting = GM::GameStats.RptQue;
    ASSERT_FALSE(waiting.empty());
    log.host.UI().ScreenshotKept("nam.png", "");
    EXPECT_EQ(log.Line(), "// Screenshot saved to nam.png");
    EXPECT_EQ(GM::GameStats.RptQue, waiting);
    // A little over the one-second wait: enough for the first waiting line but not the second.
    log.host.Advance(1.1f);
    EXPECT_EQ(log.Line(), "// " + waiting.front());
}

}  // namespace
}  // namespace tf
