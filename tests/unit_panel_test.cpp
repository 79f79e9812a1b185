/*
 * A small hand-built battlefield is used to check the unit panel's texts, colours and icons, the
 * command buttons, and what each command does to the game. Units, map and game figures are static
 * state of the game manager, so a test places its teams, writes the fields it needs straight into
 * that state and then calls the UI. Selecting a unit works out which commands are open, so staging
 * usually comes before SelectUnit, and a flag forced by hand comes after it. Most commands spend
 * command points and hand on the pulse after a delay, so the tests advance the clock and watch
 * pulseCount.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "command_ground.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;
using handbuilt::CommandGround;
namespace cmd = handbuilt;

// These colour checks compare exactly, alpha included, which works because the expected channels
// are plain 0 or 1.
bool IsWhite(Colour c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }
bool IsYellow(Colour c) { return c.r == 1 && c.g == 1 && c.b == 0 && c.a == 1; }
bool IsRed(Colour c) { return c.r == 1 && c.g == 0 && c.b == 0 && c.a == 1; }

// Lines joins five texts with bars so that one comparison covers the panel. The ammunition text
// isn't among them and is read on its own.
struct Panel : CommandGround {
    Colour ColourOf(const char* name) { return host.Find(name)->text->colour; }
    std::string Picture() { return host.UI().UnitImg->image->picture; }
    bool Icon(int i) { return host.UI().LdrIcons[i]->image->shown; }
    std::string Lines() {
        return Text("Txt_UnitNam") + "|" + Text("Txt_UnitCls") + "|" + Text("Txt_UnitSts") + "|" +
               Text("Txt_UnitAtk") + "|" + Text("Txt_Xtra");
    }
};

// Grenades and a mine are both given, so the last line has to show its two parts side by side.
TEST(UnitPanel, OwnTeamShowsEveryLine) {
    Panel p;
    const int u = p.Team(1, CellAt(8, 4));
    UnitType& t = GM::Units[u];
    t.Name = "Sgt Rock";
    t.Grenades = 2;
    t.Mine = 1;
    p.host.UI().ShowUnitInfo(u);
    EXPECT_EQ(p.Lines(),
              "// Sgt Rock|// Class: FNG|// Status: Ready|// Attack:  M-16 (+2) Rng: 5|// Grenades: 2  // Claymore ");
    EXPECT_EQ(p.Picture(), p.host.UI().UIUnits[2]);
    EXPECT_TRUE(IsWhite(p.ColourOf("Txt_UnitCls")));
    EXPECT_TRUE(IsWhite(p.ColourOf("Txt_UnitSts")));
    EXPECT_TRUE(IsWhite(p.ColourOf("Txt_UnitAtk")));
}

// Class 0 reads FNG on side 1 and Conscript on side 2, and a class without a name, such as 7,
// leaves the bare label. Being out of command adds the X-Com mark and turns the line red for side
// 1, but the enemy's line says nothing of it.
TEST(UnitPanel, ClassAndCommandLine) {
    struct Case {
        int side, cls;
        bool inCmnd;
        const char* line;
        bool red;
    };
    const Case cases[] = {
        {1, 0, true, "// Class: FNG", false},       {1, 1, true, "// Class: Veteran", false},
        {1, 2, true, "// Class: Elite", false},     {1, 7, true, "// Class: ", false},
        {1, 1, false, "// Class: Veteran  (X-Com)", true},
        {2, 0, false, "// Class: Conscript", false}, {2, 2, false, "// Class: Elite", false},
    };
    for (const Case& c : cases) {
        Panel p;
        const int u = p.Team(c.side, CellAt(8, 4));
        GM::Units[u].Class = c.cls;
        GM::Units[u].InCmnd = c.inCmnd;
        // An enemy has to be both sighted and known before its class is shown; for our own rows
        // these flags make no difference to the expected text.
        GM::Units[u].IsKnown = GM::Units[u].Sighted = true;
        p.host.UI().ShowUnitInfo(u);
        EXPECT_EQ(p.Text("Txt_UnitCls"), c.line);
        EXPECT_EQ(IsRed(p.ColourOf("Txt_UnitCls")), c.red) << c.line;
        EXPECT_EQ(IsWhite(p.ColourOf("Txt_UnitCls")), !c.red) << c.line;
    }
}

TEST(UnitPanel, StatusLineAndItsColour) {
    struct Case {
        int status;
        const char* line;
        std::function<bool(Colour)> colour;
    };
    const Case cases[] = {
        {1, "// Status: Ready", IsWhite},
        {2, "// Status: Panicked", IsYellow},
        {3, "// Status: Pinned", IsRed},
        {0, "// Status: KIA", IsYellow},   // keeps the colour it had
        {-1, "// Status: ", IsYellow},
    };
    for (const Case& c : cases) {
        Panel p;
        const int u = p.Team(1, CellAt(8, 4));
        GM::Units[u].Status = c.status;
        // Yellow goes in first, so the KIA row and the unnamed status show that they leave the
        // colour alone, while Ready and Pinned have to repaint it.
        p.host.Find("Txt_UnitSts")->text->colour = Colour{1, 1, 0, 1};
        p.host.UI().ShowUnitInfo(u);
        EXPECT_EQ(p.Text("Txt_UnitSts"), c.line);
        EXPECT_TRUE(c.colour(p.ColourOf("Txt_UnitSts"))) << c.line;
    }
}

// With no ammunition the attack line gives up its bonus and range for a red warning, and an empty
// grenade count reads X and not 0.
TEST(UnitPanel, OutOfAmmoAndNoGrenades) {
    Panel p;
    const int u = p.Team(1, CellAt(8, 4));
    GM::Units[u].Ammo = 0;
    GM::Units[u].Grenades = 0;
    p.host.UI().ShowUnitInfo(u);
    EXPECT_EQ(p.Text("Txt_UnitAtk"), "// Attack:  M-16 ( Out of Ammo )");
    EXPECT_TRUE(IsRed(p.ColourOf("Txt_UnitAtk")));
    EXPECT_EQ(p.Text("Txt_Xtra"), "// Grenades: X");
}

// The enemy really has three grenades and a mine here, so the question marks show that the panel
// hides the load even of a known unit.
TEST(UnitPanel, EnemyLoadIsNeverShown) {
    Panel p;
    const int vc = p.Team(2, CellAt(3, 4), 3);
    GM::Units[vc].IsKnown = GM::Units[vc].Sighted = true;
    GM::Units[vc].Grenades = 3;
    GM::Units[vc].Mine = 1;
    p.host.UI().ShowUnitInfo(vc);
    EXPECT_EQ(p.Text("Txt_UnitAtk"), "// Attack:  AK-47 (+2) Rng: 4");
    EXPECT_EQ(p.Text("Txt_Xtra"), "// Grenades: ? // Mine: ?");
}

// Our own line below the others: what is left of the full load, and of the enemy only whether it
// has run dry, as its attack line says.
TEST(UnitPanel, AmmunitionLine) {
    struct Case {
        int side, ammo;
        bool known;
        const char* line;
        bool red;
    };
    const Case cases[] = {
        {1, 5, true, "// Ammunition: 5 of 5", false},   {1, 1, true, "// Ammunition: 1 of 5", false},
        {1, 0, true, "// Ammunition: none, Reload (O)", true},
        {2, 4, true, "// Ammunition: ?", false},        {2, 0, true, "// Ammunition: none", false},
        {2, 4, false, "", false},
    };
    for (const Case& c : cases) {
        Panel p;
        const int u = p.Team(c.side, CellAt(8, 4));
        GM::Units[u].Ammo = c.ammo;
        GM::Units[u].Sighted = true;
        GM::Units[u].IsKnown = c.known;
        // The old text makes the row with the unknown enemy meaningful: the line must be cleared,
        // not just left unwritten.
        p.host.Find("Txt_Ammo")->text->text = "stale";
        p.host.UI().ShowUnitInfo(u);
        EXPECT_EQ(p.Text("Txt_Ammo"), c.line) << c.side << " " << c.ammo;
        // An empty line has no colour worth checking, so the test looks at the first character
        // before it compares.
        if (*c.line) EXPECT_EQ(IsRed(p.ColourOf("Txt_Ammo")), c.red) << c.line;
    }
}

// Our own unit is shown first to fill the panel. Showing the unsighted enemy then has to leave
// every text and the picture as they were, though its leader and radio icons still come on.
TEST(UnitPanel, UnsightedEnemyChangesOnlyTheIcons) {
    Panel p;
    const int us = p.Team(1, CellAt(8, 4));
    const int vc = p.Team(2, CellAt(3, 4), 3);
    GM::Units[vc].IsHQ = GM::Units[vc].HasRadio = true;
    GM::Units[vc].Sighted = false;
    p.host.UI().ShowUnitInfo(us);
    const std::string before = p.Lines() + "|" + p.Text("Txt_Ammo");
    const std::string picture = p.Picture();
    p.host.UI().ShowUnitInfo(vc);
    EXPECT_EQ(p.Lines() + "|" + p.Text("Txt_Ammo"), before);
    EXPECT_EQ(p.Picture(), picture);
    EXPECT_TRUE(p.Icon(0));
    EXPECT_TRUE(p.Icon(1));
}

// The radio icon needs a leader as well as a radio: a unit with a radio that is no leader shows
// neither icon.
TEST(UnitPanel, LeaderAndRadioIcons) {
    struct Case {
        bool hq, radio, leaderIcon, radioIcon;
    };
    for (const Case& c : {Case{false, false, false, false}, Case{true, false, true, false},
                          Case{true, true, true, true}, Case{false, true, false, false}}) {
        Panel p;
        const int u = p.Team(1, CellAt(8, 4));
        GM::Units[u].IsHQ = c.hq;
        GM::Units[u].HasRadio = c.radio;
        // Both icons start out shown, so an expected false means that the call switched the icon
        // off.
        p.host.UI().LdrIcons[0]->image->shown = p.host.UI().LdrIcons[1]->image->shown = true;
        p.host.UI().ShowUnitInfo(u);
        EXPECT_EQ(p.Icon(0), c.leaderIcon);
        EXPECT_EQ(p.Icon(1), c.radioIcon);
    }
}

// Being unknown comes before being a decoy: weapon 1 reads as an unknown unit until it is known,
// and only then as a decoy. That keeps the panel from giving a decoy away.
TEST(UnitPanel, UnknownEnemiesAndDecoys) {
    struct Case {
        int wpn;
        bool known;
        const char* name;
        int picture;
    };
    const Case cases[] = {
        {3, false, "// Unknown NVA-VC Unit", 1},
        {1, false, "// Unknown NVA-VC Unit", 1},
        {1, true, "// Decoy", 1},
        {0, true, "// Decoy", 0},
    };
    for (const Case& c : cases) {
        Panel p;
        const int vc = p.Team(2, CellAt(3, 4), c.wpn);
        GM::Units[vc].Sighted = true;
        GM::Units[vc].IsKnown = c.known;
        p.host.UI().ShowUnitInfo(vc);
        // The four bars with nothing between them mean that class, status, attack and extras are
        // all blank.
        EXPECT_EQ(p.Lines(), std::string(c.name) + "||||") << c.wpn << c.known;
        EXPECT_EQ(p.Picture(), p.host.UI().UIUnits[c.picture]);
    }
}

// The place of each setter in the list is the number of the button it opens. Round -1 opens none,
// and each later round opens one, so a flag wired to the wrong button fails in two places. Attack
// depends on a list of targets and exfiltration on a number, so those two setters don't store a
// plain bool.
TEST(CommandButtons, EachFlagOpensItsButtonAndEndTurnIsAlwaysOpen) {
    Panel p;
    const int u = p.Team(1, CellAt(8, 4));
    UnitType& t = GM::Units[u];
    std::function<void(bool)> flags[] = {
        [&](bool on) { t.canAtk = on ? std::vector<int>{0} : std::vector<int>{}; },
        [&](bool on) { t.canRally = on; },
        [&](bool on) { t.canGrenade = on; },
        [&](bool on) { t.canReLoad = on; },
        [&](bool on) { t.canEntrench = on; },
        [&](bool on) { t.canCaptureObj = on; },
        [&](bool on) { t.canMine = on; },
        [&](bool on) { t.canRecon = on; },
        [&](bool on) { t.canCallFS = on; },
        [&](bool on) { t.canExfil = on ? 2 : 0; },
    };
    for (int open = -1; open < 10; ++open) {
        for (int i = 0; i < 10; ++i) flags[i](i == open);
        p.host.UI().SetActionButtons(u);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(p.Btn(i).interactable, i == open) << "flag " << open << " button " << i;
        EXPECT_TRUE(p.Btn(cmd::EndTurn).interactable);
    }
    // Unlike SetActionButtons, KillButtons closes End turn too, which is why this loop runs on to
    // button 10.
    p.host.UI().KillButtons();
    for (int i = 0; i <= 10; ++i) EXPECT_FALSE(p.Btn(i).interactable);
}

// The unit has already acted this turn. It can still be selected, but no command opens for it and
// no hex is marked for a move.
TEST(CommandButtons, SelectingAUnitThatCanDoNothingLeavesOnlyEndTurn) {
    Panel p;
    const int u = p.Team(1, CellAt(8, 4));
    GM::Units[u].TrnAct = true;
    ASSERT_TRUE(p.host.UI().SelectUnit(u));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(p.Btn(i).interactable) << i;
    EXPECT_TRUE(p.Btn(cmd::EndTurn).interactable);
    EXPECT_EQ(p.host.UI().MoveOverlay->ChildCount(), 0u);
}

// Seconds from the command to the pulse it starts.
double PulseDelay(CommandGround& g, const std::function<void()>& command) {
    const int before = g.host.Game().pulseCount;
    const double t0 = g.host.GetClock().TimeExact();
    command();
    while (g.host.Game().pulseCount == before && g.host.GetClock().TimeExact() - t0 < 5) g.Frame();
    // Returns -1 when no pulse came within 5 seconds, which can't be mistaken for a delay of 0. A
    // pulse started within the command itself skips the loop and gives 0.
    return g.host.Game().pulseCount == before ? -1 : g.host.GetClock().TimeExact() - t0;
}

// Each row stages one unit so that its command is possible, with an enemy two rows away as the
// target. The handlers are called directly, and each one runs in a fresh game, so points, draws
// and reports don't leak from row to row.
TEST(Commands, EachCommandActsAndHandsOnThePulseAfterItsDelay) {
    struct Case {
        const char* name;
        void (UIManagerCS::*handler)();
        std::function<void(UnitType&)> stage;
        double delay;
        bool charges;        // a rally costs nothing when it works
        const char* report;  // "~" stands for the unit's name; empty: not checked
    };
    const Case cases[] = {
        {"rally", &UIManagerCS::RallyUnitClick, [](UnitType& u) { u.Status = 2; }, 0, false, ""},
        {"entrench", &UIManagerCS::EntrenchUnitClick, [](UnitType& u) { u.EntPts = 2; }, 0, true, "~ Entrenches..."},
        {"reload", &UIManagerCS::ReLoadUnitClick, [](UnitType& u) { u.Ammo = 0; }, 1, true, "~ Locked and Loaded..."},
        {"attack", &UIManagerCS::AtkUnitClick, [](UnitType&) {}, 1.5, true, "~ [M-16] opens fire..."},
        {"grenade", &UIManagerCS::TossGrenadeClick, [](UnitType& u) { u.Grenades = 1; }, 1, true, "Grenade..."},
        {"mine", &UIManagerCS::PlaceMineClick, [](UnitType& u) { u.Mine = 1; }, 0, true, "~ Places Claymore..."},
        {"fire support", &UIManagerCS::FireSupportClick, [](UnitType& u) { u.IsHQ = u.HasRadio = true; }, 1.75,
         true, "Incoming Fire Support..."},
        {"end turn", &UIManagerCS::EndTurn, [](UnitType&) {}, 0, true, ""},
    };
    for (const Case& c : cases) {
        CommandGround g;
        // A fixed seed makes the rolls the same on every run.
        g.host.SetRandom(std::make_unique<SeededRandom>(11));
        GM::GameStats.CurCmndPts[2] = 0;  // the opponent is spent: every pulse comes back to the player
        GM::GameStats.CurFirePts = {0, 4, 0};
        const int us = g.Team(1, CellAt(8, 4));
        g.Team(2, CellAt(6, 4), 3);
        c.stage(GM::Units[us]);
        UIManagerCS& ui = g.host.UI();
        ASSERT_TRUE(ui.SelectUnit(us));
        ui.SetActionHex(us, CellAt(6, 4));
        ui.SelectUnit(us);  // the commands worked out again with the hex marked, as a press does
        const int points = GM::GameStats.CurCmndPts[1];
        // Time is seen in whole frames, so the pulse can be noticed a little after it is due; one
        // and a half frames of slack covers that.
        EXPECT_NEAR(PulseDelay(g, [&] { (ui.*c.handler)(); }), c.delay, 1.5 / 60) << c.name;
        if (c.charges) EXPECT_LT(GM::GameStats.CurCmndPts[1], points) << c.name;
        std::string line = c.report;
        // Swaps the mark for the unit's name, so "~ Entrenches..." is looked for as the name
        // followed by " Entrenches...".
        if (!line.empty() && line[0] == '~') line = GM::Units[us].Name + line.substr(1);
        if (!line.empty()) EXPECT_TRUE(g.Reported(line)) << c.name;
    }
}

// The handlers are called past the buttons, so a closed button can't be what stops them. Five
// statuses with eleven handlers, less End turn in the player's own pulse, make 54 fresh games.
TEST(Commands, NothingOutsideThePlayersPulseOrWithoutASelectedUnit) {
    void (UIManagerCS::*handlers[])() = {
        &UIManagerCS::AtkUnitClick,    &UIManagerCS::RallyUnitClick,    &UIManagerCS::TossGrenadeClick,
        &UIManagerCS::ReLoadUnitClick, &UIManagerCS::EntrenchUnitClick, &UIManagerCS::CaptureObjectiveClick,
        &UIManagerCS::PlaceMineClick,  &UIManagerCS::SpotUnitClick,     &UIManagerCS::FireSupportClick,
        &UIManagerCS::ExfiltrateClick, &UIManagerCS::EndTurn,
    };
    for (const char* status : {"OPTIONS", "AI", "PAUSED", "OVER", "ACTIVE"}) {
        for (auto handler : handlers) {
            CommandGround g;
            const int us = g.Team(1, CellAt(8, 4));
            g.Team(2, CellAt(6, 4), 3);
            g.host.UI().SelectUnit(us);
            const bool endTurn = handler == &UIManagerCS::EndTurn;
            // In the player's pulse only a missing selection stops a command; End turn needs none.
            if (std::string(status) == "ACTIVE") {
                if (endTurn) continue;
                GM::GameStats.HotUnit = -1;
            }
            GM::GameStats.Status = status;
            // The unit gets a target and a rally it could make, so an unguarded handler would have
            // something to change. These are written after SelectUnit, which works the commands
            // out itself.
            GM::Units[us].canAtk = {1};
            GM::Units[us].Status = 2;
            GM::Units[us].canRally = true;
            (g.host.UI().*handler)();
            // Three seconds outlast the longest command delay checked above, 1.75, so a pulse
            // started by mistake would have been counted by now.
            g.host.Advance(3);
            EXPECT_EQ(GM::GameStats.CurCmndPts[1], 6) << status;
            EXPECT_EQ(g.host.Game().pulseCount, 0) << status;
            EXPECT_EQ(GM::Units[us].Status, 2) << status;
        }
    }
}

// Reloading costs one point, 6 down to 5, and closes the commands until its pulse is handed out a
// second later. Selecting another unit still works in that time, but nothing that spends points or
// changes the status does.
TEST(Commands, ASecondCommandWhileThePulseWaitsIsRefused) {
    CommandGround g;
    // A spent opponent means that the pulse comes back to the player, so the commands can open
    // again at the end of the test.
    GM::GameStats.CurCmndPts[2] = 0;
    const int us = g.Team(1, CellAt(8, 4));
    const int other = g.Team(1, CellAt(8, 8));
    GM::Units[us].Ammo = 0;
    UIManagerCS& ui = g.host.UI();
    ui.SelectUnit(us);
    ASSERT_TRUE(g.Click(cmd::Reload));
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 5);
    EXPECT_FALSE(ui.IsCmndOpen());
    // Another unit, another command, the end of the turn, assist and a move: all wait.
    g.Press(CellAt(8, 8));
    EXPECT_EQ(GM::GameStats.HotUnit, other);
    // The move is asked for by pressing the same hex twice; the unit has to stay where it was.
    g.Press(CellAt(7, 8));
    g.Press(CellAt(7, 8));
    EXPECT_EQ(GM::Units[other].Cell, CellAt(8, 8));
    g.Click(cmd::EndTurn);
    g.host.Game().AI_AssistStart();
    ui.ShowSettings();
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 5);
    EXPECT_FALSE(GM::GameStats.AssistOn);
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    EXPECT_FALSE(ui.GameSettings->activeSelf());

    g.Script({10});
    // Just past the reload's one second delay, so exactly one pulse has been handed out.
    g.host.Advance(1.1f);
    EXPECT_EQ(g.host.Game().pulseCount, 1);
    EXPECT_TRUE(ui.IsCmndOpen());
    // Once the pulse has been handed out the player commands again.
    g.Script({10});
    ASSERT_TRUE(g.Click(cmd::EndTurn));
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 0);
    g.host.Advance(2);
    EXPECT_EQ(g.host.Game().pulseCount, 2);
}

// The unit leaves the map with a negative status and the selection goes with it, but no pulse is
// handed on. The player may go on commanding, so the Attack button that stays open must do nothing
// without a selected unit.
TEST(Commands, ExfiltrationKeepsThePulseAndLeavesNothingSelected) {
    CommandGround g;
    const int us = g.Team(1, CellAt(17, 4));
    const int other = g.Team(1, CellAt(12, 4));
    UIManagerCS& ui = g.host.UI();
    ui.SelectUnit(us);
    // Set after SelectUnit, which would work the flags out again; SetActionButtons then shows them
    // on the buttons.
    GM::Units[us].canExfil = 1;
    GM::Units[us].canAtk = {other};  // leaves Attack open, as a stale button would be
    ui.SetActionButtons(us);
    ASSERT_TRUE(g.Click(cmd::Exfil));
    EXPECT_EQ(GM::GameStats.HotUnit, -1);
    EXPECT_LT(GM::Units[us].Status, 0);
    EXPECT_TRUE(g.Btn(cmd::Attack).interactable);
    EXPECT_TRUE(ui.IsCmndOpen());
    g.host.Advance(3);
    EXPECT_EQ(g.host.Game().pulseCount, 0);
    const int points = GM::GameStats.CurCmndPts[1];
    g.Click(cmd::Attack);
    g.host.Advance(3);
    EXPECT_EQ(g.host.Game().pulseCount, 0);
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], points);
    g.host.SetRandom(std::make_unique<SeededRandom>(3));  // the opponent's pulse may follow
    ASSERT_TRUE(g.Click(cmd::EndTurn));
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 0);
    g.host.Advance(0.1f);
    // At least one, because End turn hands on its pulse at once and the opponent may have started
    // another by this time.
    EXPECT_GE(g.host.Game().pulseCount, 1);
}

// Capturing costs the player neither the pulse nor the selection: the commands stay open at once,
// and three seconds later no pulse has been handed out.
TEST(Commands, CaptureKeepsThePulse) {
    CommandGround g;
    const int us = g.Team(1, CellAt(8, 4));
    GM::GameStats.VicObj.Hex = CellAt(8, 4);
    GM::GameStats.VicObj.Val = 10;
    UIManagerCS& ui = g.host.UI();
    ui.SelectUnit(us);
    GM::Units[us].canCaptureObj = true;  // the gate open, whatever the objective's kind
    ui.CaptureObjectiveClick();
    EXPECT_EQ(GM::GameStats.VicObj.Cap, 1);
    EXPECT_TRUE(g.Reported(GM::Units[us].Name + " Captures Mission Objective"));
    EXPECT_TRUE(ui.IsCmndOpen());
    EXPECT_EQ(GM::GameStats.HotUnit, us);
    g.host.Advance(3);
    EXPECT_EQ(g.host.Game().pulseCount, 0);
}

// An enemy stands six rows from our unit on a hex that is out of sight. The map and the unit are
// hidden after the teams are placed and before SelectUnit, because that call decides whether recon
// is open.
struct ReconGround : Panel {
    int us = -1, vc = -1, hidden = -1;
    ReconGround() {
        us = Team(1, CellAt(10, 10));
        hidden = CellAt(4, 10);
        vc = Team(2, hidden, 3);
        GM::Map[hidden].Visible = false;
        GM::Units[vc].Sighted = false;
        host.UI().SelectUnit(us);
    }
    SceneObject* Cam(const char* name) { return host.Find(name); }
};

TEST(Recon, LooksAtTheHiddenHexThenHandsOnThePulse) {
    ReconGround r;
    UIManagerCS& ui = r.host.UI();
    ASSERT_TRUE(r.Btn(cmd::Recon).interactable);
    ASSERT_TRUE(r.Click(cmd::Recon));
    EXPECT_TRUE(r.Reported(GM::Units[r.us].Name + " Area Recon..."));
    EXPECT_TRUE(ui.ReconScreen->activeSelf());
    EXPECT_FALSE(r.Cam("Main Camera")->camera->enabled);
    EXPECT_TRUE(r.Cam("Recon Camera")->camera->enabled);
    const Vec3 from = MapFunctions::GetHexPosVec(CellAt(10, 10));
    // The recon camera hangs 4 above its hex and 4 back along z; the same offset is expected over
    // the target later on.
    EXPECT_EQ(r.Cam("Recon Camera")->WorldPosition(), (Vec3{from.x, 4, from.z - 4}));
    EXPECT_FALSE(ui.IsCmndOpen());
    EXPECT_FALSE(GM::Map[r.hidden].Visible);

    r.host.Advance(0.55f);
    EXPECT_TRUE(GM::Map[r.hidden].Visible);
    EXPECT_TRUE(GM::Units[r.vc].Sighted);
    // The hex is already uncovered, but the 4 points are charged when the look ends, taking 6 down
    // to 2.
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 6);

    r.host.Advance(1.0f);
    const Vec3 to = MapFunctions::GetHexPosVec(r.hidden);
    EXPECT_EQ(r.Cam("Recon Camera")->WorldPosition(), (Vec3{to.x, 4, to.z - 4}));
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 2);
    EXPECT_TRUE(r.Cam("Main Camera")->camera->enabled);
    EXPECT_FALSE(r.Cam("Recon Camera")->camera->enabled);
    EXPECT_FALSE(ui.ReconScreen->activeSelf());
    EXPECT_EQ(GM::GameStats.HotUnit, r.us);
    EXPECT_EQ(r.host.Game().pulseCount, 0);

    r.Script({10});
    r.host.Advance(0.9f);
    // 2.45 seconds in, the pulse is still waiting; the next 0.15 seconds bring it.
    EXPECT_EQ(r.host.Game().pulseCount, 0);
    r.host.Advance(0.15f);
    EXPECT_EQ(r.host.Game().pulseCount, 1);
}

// The flag says that recon is open, but the one hidden hex is visible by now. The handler has to
// find that out for itself and stop before it reports, switches cameras, charges points or closes
// the commands.
TEST(Recon, NothingHiddenWorthALookDoesNothing) {
    ReconGround r;
    GM::Map[r.hidden].Visible = true;
    GM::Units[r.us].canRecon = true;  // a stale flag
    r.host.UI().SpotUnitClick();
    r.host.Advance(3);
    EXPECT_FALSE(r.Reported(GM::Units[r.us].Name + " Area Recon..."));
    EXPECT_TRUE(r.Cam("Main Camera")->camera->enabled);
    EXPECT_FALSE(r.host.UI().ReconScreen->activeSelf());
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], 6);
    EXPECT_EQ(r.host.Game().pulseCount, 0);
    EXPECT_TRUE(r.host.UI().IsCmndOpen());
}

}  // namespace
}  // namespace tf
