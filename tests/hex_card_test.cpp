#include <gtest/gtest.h>

#include <string>

#include "command_ground.h"
#include "interface/hex_card.h"
#include "phone_battle.h"
#include "rules/command_gate.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using handbuilt::CellAt;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a card tells of each kind of unit: the player's own in full with the plate it stands on,
// an enemy only as far as the player knows it, an enemy out of sight not at all.
TEST(HexCard, SaysOfAUnitWhatThePanelWouldAndNamesItsPlate) {
    struct Case {
        const char* what;
        int side;
        bool inCmnd, acted, sighted, known;
        std::vector<std::string> has, hasNot;
    };
    const Case cases[] = {
        {"own, ready", 1, true, false, true, true,
         {"NAME", "// Class: FNG", "// Ammunition: 5 of 5", "> Green base"}, {"> Amber", "> Grey"}},
        {"own, out of command", 1, false, false, true, true, {"(X-Com)", "> Amber striped base"}, {"> Green", "> Grey"}},
        {"own, has acted", 1, true, true, true, true, {"> Grey base"}, {"> Green", "> Amber"}},
        {"known enemy", 2, false, false, true, true,
         {"// Grenades: ? // Mine: ?", "// Ammunition: ?", "> Grey base"}, {"> Green"}},
        {"unidentified enemy", 2, false, false, true, false, {"// Unknown NVA-VC Unit", "> Grey base"},
         {"Class", "Ammunition", "NAME"}},
        {"enemy out of sight", 2, false, false, false, false, {}, {"NAME", "Unknown", "Base plates"}},
    };
    for (const Case& c : cases) {
        handbuilt::CommandGround g;
        const int cell = CellAt(8, 4);
        const int u = g.Team(c.side, cell);
        UnitType& t = GM::Units[u];
        t.InCmnd = c.inCmnd;
        t.TrnAct = c.acted;
        t.Sighted = c.sighted;
        t.IsKnown = c.known;
        const std::string card = HexCard::CardText(cell);
        auto named = [&](const std::string& part) { return part == "NAME" ? "// " + t.Name : part; };
        EXPECT_EQ(card.rfind(MapCell::HexInfoLine(cell) + "\n" + MapCell::IPInfoLine(cell), 0), 0u) << c.what;
        for (const std::string& part : c.has) EXPECT_TRUE(Has(card, named(part))) << c.what << ": " << part << "\n" << card;
        for (const std::string& part : c.hasNot) EXPECT_FALSE(Has(card, named(part))) << c.what << ": " << part << "\n" << card;
        EXPECT_EQ(HexCard::LegendText(cell).empty(), !c.sighted) << c.what;
    }
    handbuilt::CommandGround empty;
    EXPECT_EQ(HexCard::LegendText(CellAt(3, 3)), "");
}

struct CardOnPhone : PhoneBattle {
    bool CardShown() { return host.Find("UIPnl_Card")->activeSelf(); }
    std::string Card() { return host.Find("Txt_Card")->text->text; }
    const std::string* Tip() { return widgets.Tip().Text(); }
    // A frame of the mouse's button going down (or coming up) at the pointer.
    void Mouse(bool down) {
        Input& in = host.GetInput();
        in.ClearFrame();
        in.touches.clear();
        in.mouseDown[0] = in.mousePressed[0] = down;
        in.mouseReleased[0] = !down;
        widgets.Update(host.GetScene(), in, 1.0f / 60);
        hexes.Update(host.Game(), host.GetScene(), in);
        host.Frame(1.0f / 60);
    }
    // A point on open map with no unit under it; one the selected unit may move to if `reachable`.
    bool EmptyHexOnScreen(float& x, float& y, bool reachable = false) {
        Frame();
        for (int c = 0; c < int(GM::Map.size()); ++c) {
            if (GM::Map[c].Unit >= 0 || (reachable && !GM::Map[c].canMoveTo) || !OnScreen(c, x, y)) continue;
            bool underPanel = false;
            for (const ui::Widget& w : widgets.Widgets())
                if (ui::CatchesPointer(*w.obj) && w.rect.Contains(x, y)) underPanel = true;
            if (!underPanel) return true;
        }
        return false;
    }
};

TEST_F(CardOnPhone, ALongPressShowsTheHexAndItsUnitAndSelectsNothing) {
    float x = 0, y = 0;
    const int u = UnitToTap(x, y);
    ASSERT_GE(u, 0);
    const GameStatsClass before = GM::GameStats;
    const size_t reports = host.Report().size();
    Hold(x, y, 0.7f);
    ASSERT_TRUE(CardShown());
    const int cell = GM::Units[u].Cell;
    EXPECT_EQ(Card(), HexCard::CardText(cell));
    EXPECT_TRUE(Has(Card(), MapCell::HexInfoLine(cell))) << Card();
    EXPECT_TRUE(Has(Card(), "// " + GM::Units[u].Name)) << Card();
    EXPECT_TRUE(Has(Card(), "Base plates:")) << Card();
    EXPECT_EQ(GM::GameStats.HotUnit, before.HotUnit) << "the unit pressed is not selected";
    EXPECT_EQ(GM::GameStats.ActHex, before.ActHex);
    EXPECT_EQ(GM::GameStats.HotHex, before.HotHex);
    EXPECT_EQ(host.UI().PressedHex, -1);
    EXPECT_EQ(host.Report().size(), reports);
    Frame();
    EXPECT_TRUE(CardShown()) << "it stays once the finger is up";

    float ex = 0, ey = 0;
    ASSERT_TRUE(EmptyHexOnScreen(ex, ey));
    Touch(Kind::Start, ex, ey);
    EXPECT_FALSE(CardShown()) << "the next touch takes it away";
    Touch(Kind::End, ex, ey);
}

// The touch that puts the card away is spent on it: tapped on a hex to move to, it marks nothing,
// and tapped on the marked hex it moves nothing, whether the tap spans frames or lands and lifts
// between two of them. The next tap presses the hex.
TEST_F(CardOnPhone, TheTapThatPutsTheCardAwayPressesNoHex) {
    const int hot = GM::GameStats.HotUnit;
    ASSERT_GE(hot, 0);
    for (const bool oneFrame : {false, true}) {
        float x = 0, y = 0;
        ASSERT_GE(UnitToTap(x, y), 0);
        Hold(x, y, 0.7f);
        ASSERT_TRUE(CardShown());
        float hx = 0, hy = 0;
        ASSERT_TRUE(EmptyHexOnScreen(hx, hy, true)) << "a hex to move to";
        const int cell = ui::CellUnderPointer(host.GetScene(), hx, hy, 1280, 720);
        const int marked = GM::GameStats.ActHex, at = GM::Units[hot].Cell;
        host.UI().PressedHex = -1;
        if (oneFrame) {
            fingers.Add(Kind::Start, 0, hx, hy);
            fingers.Add(Kind::End, 0, hx, hy);
            Frame();
        } else {
            Tap(hx, hy);
        }
        EXPECT_FALSE(CardShown()) << "one frame: " << oneFrame;
        EXPECT_EQ(host.UI().PressedHex, -1) << "one frame: " << oneFrame;
        EXPECT_EQ(GM::GameStats.ActHex, marked) << "one frame: " << oneFrame;
        EXPECT_EQ(GM::Units[hot].Cell, at) << "one frame: " << oneFrame;
        Tap(hx, hy);
        EXPECT_EQ(host.UI().PressedHex, cell) << "one frame: " << oneFrame << ": the next tap presses";
    }
}

TEST_F(CardOnPhone, ALongPressOnAnEmptyHexShowsItsLines) {
    float x = 0, y = 0;
    ASSERT_TRUE(EmptyHexOnScreen(x, y));
    const int cell = ui::CellUnderPointer(host.GetScene(), x, y, 1280, 720);
    Hold(x, y, 0.7f);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(Card(), MapCell::HexInfoLine(cell) + "\n" + MapCell::IPInfoLine(cell));
}

// A closed command answers a tap with its reason and nothing else; the next touch puts it away.
TEST_F(CardOnPhone, ATapOnAClosedCommandSaysWhyAndDoesNothing) {
    Frame();
    const auto& buttons = host.UI().CmdButtons;
    int closed = -1;
    for (int i = 0; i < 10 && closed < 0; ++i)
        if (!buttons[i]->button->interactable && !WhyClosed(GM::GameStats.HotUnit, i).empty()) closed = i;
    ASSERT_GE(closed, 0) << "a closed command with a reason at the start";
    const ui::Widget* at = nullptr;
    for (const ui::Widget& w : widgets.Widgets())
        if (w.obj == buttons[closed].get()) at = &w;
    ASSERT_NE(at, nullptr);
    const float x = at->rect.x + at->rect.w / 2, y = at->rect.y + at->rect.h / 2;
    const GameStatsClass before = GM::GameStats;
    const size_t reports = host.Report().size();
    Tap(x, y);
    ASSERT_NE(Tip(), nullptr) << "the tap shows the reason at once";
    EXPECT_TRUE(Has(*Tip(), "Not now: " + WhyClosed(GM::GameStats.HotUnit, closed))) << *Tip();
    EXPECT_FLOAT_EQ(widgets.Tip().AnchorX(), x);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NE(Tip(), nullptr) << "it stays while the finger is off the glass";
    EXPECT_EQ(GM::GameStats.Status, before.Status);
    EXPECT_EQ(GM::GameStats.HotUnit, before.HotUnit);
    EXPECT_EQ(GM::GameStats.ActHex, before.ActHex);
    EXPECT_EQ(GM::GameStats.CurCmndPts, before.CurCmndPts);
    EXPECT_EQ(host.Report().size(), reports);

    float ex = 0, ey = 0;
    ASSERT_TRUE(EmptyHexOnScreen(ex, ey));
    Touch(Kind::Start, ex, ey);
    EXPECT_EQ(Tip(), nullptr);
    Touch(Kind::End, ex, ey);

    // A mouse's click on it shows nothing at once: the mouse has its tooltip on a rest.
    Input& in = host.GetInput();
    in.fingerPointer = false;
    in.pointerX = x;
    in.pointerY = y;
    Mouse(true);
    Mouse(false);
    EXPECT_EQ(Tip(), nullptr);
}

// With a mouse the legend comes on a rest over a counter and goes when the pointer moves on or
// presses.
TEST_F(CardOnPhone, AMouseRestingOnACounterShowsThePlateLegend) {
    float x = 0, y = 0;
    const int u = UnitToTap(x, y);
    ASSERT_GE(u, 0);
    float ex = 0, ey = 0;
    ASSERT_TRUE(EmptyHexOnScreen(ex, ey));
    Input& in = host.GetInput();
    in.fingerPointer = false;
    auto rest = [&](float px, float py, float seconds) {
        in.pointerX = px;
        in.pointerY = py;
        for (int i = 0; i < int(seconds * 20 + 0.5f); ++i) Frame(0.05f);
    };
    rest(x, y, 0.3f);
    EXPECT_FALSE(CardShown()) << "not before the rest";
    rest(x, y, 0.4f);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(Card(), HexCard::LegendText(GM::Units[u].Cell));
    rest(ex, ey, 1.0f);
    EXPECT_FALSE(CardShown()) << "an empty hex has no base";
    in.pointerX = x;
    in.pointerY = y;
    Frame(0.6f);
    EXPECT_FALSE(CardShown()) << "one slow frame is no rest";
    rest(x, y, 0.7f);
    ASSERT_TRUE(CardShown());
    Mouse(true);
    Mouse(false);
    rest(x, y, 1.0f);
    EXPECT_FALSE(CardShown()) << "a press puts it away until the pointer moves on";
    rest(ex, ey, 0.1f);
    rest(x, y, 0.7f);
    ASSERT_TRUE(CardShown());
    rest(-1, -1, 1.0f);
    EXPECT_FALSE(CardShown()) << "a pointer gone from the window rests on no counter";
}

// In a small window the legend of a counter rested on takes no more room than its lines, clear of
// the unit panel.
TEST_F(CardOnPhone, InASmallWindowTheLegendKeepsClearOfTheUnitPanel) {
    Input& in = host.GetInput();
    in.fingerPointer = false;
    in.screenW = 1024;
    in.screenH = 600;
    Frame();
    const CameraView view = CameraViewOf(*host.Find("Main Camera"), 1024, 600);
    bool rested = false;
    for (const UnitType& u : GM::Units) {
        if (u.Side != 1 || u.Status <= 0 || rested) continue;
        const Vec3 v = WorldToViewport(view, MapFunctions::GetHexPosVec(u.Cell));
        const float x = v.x * 1024, y = (1 - v.y) * 600;
        if (!(v.z > 0) || ui::CellUnderPointer(host.GetScene(), x, y, 1024, 600) != u.Cell) continue;
        bool underPanel = false;
        for (const ui::Widget& w : widgets.Widgets())
            if (ui::CatchesPointer(*w.obj) && w.rect.Contains(x, y)) underPanel = true;
        if (underPanel) continue;
        in.pointerX = x;
        in.pointerY = y;
        for (int i = 0; i < 20; ++i) Frame(0.05f);
        rested = true;
    }
    ASSERT_TRUE(rested) << "a unit on open map";
    ASSERT_TRUE(CardShown());
    ASSERT_EQ(Card().rfind("Base plates:", 0), 0u) << Card();
    const ui::Rect card = ui::ScreenRect(*host.Find("UIPnl_Card"), 1024, 600, 1, 1);
    const ui::Rect unit = ui::ScreenRect(*host.Find("UIPnl_Unit"), 1024, 600, 1, 1);
    EXPECT_FALSE(card.x < unit.x + unit.w && unit.x < card.x + card.w && card.y < unit.y + unit.h && unit.y < card.y + card.h)
        << "card " << card.y << "+" << card.h << ", unit panel from " << unit.y;
}

// The legend stands over the map; a click on a hex it covers is for that hex, not lost on the card.
TEST_F(CardOnPhone, AClickThroughThePlateLegendReachesTheHexBeneath) {
    float x = 0, y = 0;
    ASSERT_GE(UnitToTap(x, y), 0);
    Input& in = host.GetInput();
    in.fingerPointer = false;
    in.pointerX = x;
    in.pointerY = y;
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    ASSERT_TRUE(CardShown());
    const ui::Widget* card = nullptr;
    for (const ui::Widget& w : widgets.Widgets())
        if (w.obj->name == "UIPnl_Card") card = &w;
    ASSERT_NE(card, nullptr);
    // A point of the card over a hex and under no other panel.
    int cell = -1;
    for (float fy = 0.1f; fy < 1 && cell < 0; fy += 0.1f)
        for (float fx = 0.1f; fx < 1 && cell < 0; fx += 0.1f) {
            const float px = card->rect.x + fx * card->rect.w, py = card->rect.y + fy * card->rect.h;
            bool other = false;
            for (const ui::Widget& w : widgets.Widgets())
                if (w.obj != card->obj && ui::CatchesPointer(*w.obj) && w.rect.Contains(px, py)) other = true;
            const int under = ui::CellUnderPointer(host.GetScene(), px, py, in.screenW, in.screenH);
            if (other || under < 0) continue;
            cell = under;
            in.pointerX = px;
            in.pointerY = py;
        }
    ASSERT_GE(cell, 0) << "the card covers some of the map";
    Mouse(true);
    Mouse(false);
    EXPECT_EQ(host.UI().PressedHex, cell);
    EXPECT_FALSE(CardShown());
}

}  // namespace
}  // namespace tf
