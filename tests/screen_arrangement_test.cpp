#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/ui/adaptive_layout.h"
#include "platform/projection.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/widgets.h"
#include "support/rects.h"
#include "tanglefire.h"

namespace tf {
namespace {

using test::Inside;
using test::Overlap;
using ui::Rect;

// A screen as a browser measures it, in CSS pixels, and its framebuffer pixels per CSS pixel.
struct Size {
    int w, h;
    float ratio = 1;
    bool touch = false;  // held in the hand: every control takes a fingertip
    float ui = 1;        // the player's Interface size
    int FbW() const { return int(w * ratio); }
    int FbH() const { return int(h * ratio); }
};
// Phones upright and on their side (also at three pixels per point), a tablet, a small laptop
// window, a laptop, full HD, 4K, and a small old window.
const Size kSizes[] = {{360, 640, 1, true},  {390, 844, 1, true}, {390, 844, 3, true}, {844, 390, 1, true},
                       {844, 390, 3, true},  {768, 1024, 2, true}, {1024, 600},        {1280, 720},
                       {1920, 1080},         {3840, 2160},         {800, 600}};

// Every size above at the ends of the Interface size range as well as at 100 %.
std::vector<Size> Sizes() {
    std::vector<Size> all;
    for (float ui : {1.0f, ui::kMinInterfaceSize, ui::kMaxInterfaceSize})
        for (Size s : kSizes) {
            s.ui = ui;
            all.push_back(s);
        }
    return all;
}

// At arm's length a text needs 12 CSS pixels to be read, and a control 40 for a fingertip.
constexpr float kMinTextPoints = 12, kTouchPoints = 40;

std::string Name(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) + "@" + std::to_string(int(s.ratio)) + " at " +
           std::to_string(int(std::lround(s.ui * 100))) + " %";
}

struct Screens {
    Host host{HostOptions{3, ""}};
    Size size{};

    Screens() { host.Start(); }
    void Show(Size s) {
        size = s;
        host.GetInput().screenW = s.FbW();
        host.GetInput().screenH = s.FbH();
        host.GetInput().pixelRatio = s.ratio;
        host.GetInput().interfaceSize = s.ui;
        host.Frame(host.GetClock().FrameSeconds());
    }
    float Scale() const { return ui::Scale(size.FbW(), size.FbH(), size.ratio, size.ui); }
    SceneObject& Obj(const std::string& name) {
        SceneObject* o = host.Find(name);
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }
    Rect At(const SceneObject& o) { return ui::ScreenRect(o, size.FbW(), size.FbH(), size.ratio, size.ui); }
    Rect At(const std::string& name) { return At(Obj(name)); }

    // The named elements neither overlap one another nor leave the screen.
    void ExpectApart(const std::vector<std::string>& names, const std::string& what) {
        const Rect screen{0, 0, float(size.FbW()), float(size.FbH())};
        for (size_t i = 0; i < names.size(); ++i) {
            // Elements must be shown, or their rectangles would say nothing about the screen. On
            // failure this returns from the helper, not from the test.
            ASSERT_TRUE(Obj(names[i]).ActiveInHierarchy()) << names[i] << " " << what;
            EXPECT_TRUE(Inside(At(names[i]), screen)) << names[i] << " leaves the screen, " << what;
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(Overlap(At(names[i]), At(names[j]))) << names[i] << " / " << names[j] << ", " << what;
        }
    }

    // Within a panel every element stays inside its parent, apart from its siblings, and readable.
    void ExpectTidy(const SceneObject& parent, const std::string& what) {
        std::vector<const SceneObject*> kids;
        for (const SceneRef& c : parent.Children())
            if (c && c->layout && c->activeSelf()) kids.push_back(c.get());
        for (size_t i = 0; i < kids.size(); ++i) {
            const SceneObject& k = *kids[i];
            EXPECT_TRUE(Inside(At(k), At(parent))) << k.name << " leaves " << parent.name << ", " << what;
            for (size_t j = i + 1; j < kids.size(); ++j)
                EXPECT_FALSE(Overlap(At(k), At(*kids[j]))) << k.name << " / " << kids[j]->name << ", " << what;
            ExpectTidy(k, what);
        }
    }

    // The element and everything shown inside it reads at arm's length, and on a screen held in
    // the hand takes a fingertip.
    void ExpectReadable(const SceneObject& o, const std::string& what) {
        // A hidden element ends the walk for its whole subtree.
        if (!o.activeSelf()) return;
        // Font size times scale is in framebuffer pixels, and the ratio turns it into CSS pixels.
        // On 390 x 844 at ratio 3 the scale is 1.625, so a font size of 23 reads at about 12.5 and
        // passes, while 22 gives about 11.9 and fails.
        if (o.layout && (o.text || o.button || o.dropdown))
            EXPECT_GE(o.layout->fontSize * Scale() / size.ratio, kMinTextPoints) << o.name << ", " << what;
        if (size.touch && o.layout && (o.button || o.dropdown))
            EXPECT_GE(At(o).h / size.ratio, kTouchPoints) << o.name << ", " << what;
        for (const SceneRef& c : o.Children())
            if (c) ExpectReadable(*c, what);
    }
};

TEST(ScreenArrangement, TheStartScreenStaysClearOfTheMissionAndReportLines) {
    Screens s;
    for (Size size : Sizes()) {
        s.Show(size);
        s.ExpectApart({"GameStart", "Txt_BtlNam", "Txt_Report"}, "start screen " + Name(size));
        s.ExpectTidy(s.Obj("GameStart"), "start screen " + Name(size));
    }
}

// The start screen's selectors through the widgets, as a player's pointer and keys work them.
struct Lists {
    explicit Lists(Screens& screens) : s(screens) {}
    Screens& s;
    ui::WidgetLayer layer;

    void Frame() {
        Input& in = s.host.GetInput();
        layer.Update(s.host.GetScene(), in);
        s.host.Frame(s.host.GetClock().FrameSeconds());
        in.ClearFrame();
    }
    void Click(float x, float y) {
        Input& in = s.host.GetInput();
        in.pointerX = x;
        in.pointerY = y;
        in.mousePressed[0] = in.mouseDown[0] = true;
        Frame();
        in.mouseDown[0] = false;
        in.mouseReleased[0] = true;
        Frame();
    }
    void Keys(std::vector<int> keys) {
        s.host.GetInput().keysPressed = std::move(keys);
        Frame();
    }
    std::vector<std::string> Selectors() {
        Frame();
        std::vector<std::string> out;
        for (const ui::Widget& w : layer.Widgets())
            if (w.obj->dropdown && w.obj->dropdown->interactable) out.push_back(w.obj->name);
        return out;
    }
};

// Every selector's list, at every size, brings each of its options onto the screen (by the keys;
// the wheel and drags scroll the same list), and a click there chooses it.
TEST(ScreenArrangement, EveryOptionOfEveryListCanBeReachedAndChosen) {
    Screens s;
    for (Size size : Sizes()) {
        s.Show(size);
        Lists lists(s);
        const std::vector<std::string> names = lists.Selectors();
        ASSERT_GE(names.size(), 4u) << Name(size);
        const Rect screen{0, 0, float(size.FbW()), float(size.FbH())};
        for (const std::string& name : names) {
            Dropdown& dd = *s.Obj(name).dropdown;
            const int was = dd.value;
            for (int i = 0; i < int(dd.options.size()); ++i) {
                const Rect box = s.At(name);
                lists.Click(box.x + box.w / 2, box.y + box.h / 2);
                ASSERT_EQ(lists.layer.OpenDropdown(), &s.Obj(name)) << name << " " << Name(size);
                std::vector<int> keys{keys::Home};
                keys.insert(keys.end(), size_t(i), keys::Down);
                lists.Keys(keys);
                const Rect row = lists.layer.OptionRect(i);
                EXPECT_TRUE(Inside(row, screen)) << name << " option " << i << " off the screen, " << Name(size);
                lists.Click(row.x + row.w / 2, row.y + row.h / 2);
                EXPECT_EQ(lists.layer.OpenDropdown(), nullptr) << name << " " << Name(size);
                EXPECT_EQ(dd.value, i) << name << " option " << i << ", " << Name(size);
            }
            dd.Choose(was);
        }
    }
}

TEST(ScreenArrangement, TheBattlePanelsNeverOverlap) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    const std::vector<std::string> panels = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping",
                                             "UIPnl_Map",      "Txt_Report", "Txt_BtlNam"};
    for (Size size : Sizes()) {
        s.Show(size);
        s.ExpectApart(panels, "battle " + Name(size));
        for (const std::string& p : panels) s.ExpectTidy(s.Obj(p), "battle " + Name(size));
    }
}

// The first battle's hints and the preview of a command show together, beside the battle panels.
TEST(ScreenArrangement, TheHintsThePreviewAndTheLogButtonKeepClearOfThePanels) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    const std::vector<std::string> shown = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping",
                                            "UIPnl_Map",      "Txt_Report", "Txt_BtlNam",     "UIPnl_Hints",
                                            "UIPnl_Preview",  "UIPnl_LogButton"};
    for (Size size : kSizes) {
        s.Show(size);
        // The keepers put them up with what they have to say; here they are shown as they would be.
        for (const char* name : {"UIPnl_Hints", "UIPnl_Preview", "UIPnl_LogButton"}) s.Obj(name).SetActive(true);
        s.ExpectApart(shown, "hints and preview " + Name(size));
    }
}

// A long press's card comes up while the first battle's hints are still on the screen.
TEST(ScreenArrangement, TheHexCardKeepsClearOfTheHints) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    for (Size size : Sizes()) {
        s.Show(size);
        for (const char* name : {"UIPnl_Hints", "UIPnl_Card"}) s.Obj(name).SetActive(true);
        s.ExpectApart({"UIPnl_Hints", "UIPnl_Card"}, Name(size));
        s.ExpectTidy(s.Obj("UIPnl_Card"), Name(size));
    }
}

TEST(ScreenArrangement, OverlaysFitTheScreenAndTheirContents) {
    Screens s;
    for (const char* name : {"GameSettings", "GameAbout", "BattleOver", "ConfirmBox", "SavesScreen"}) {
        s.Obj(name).SetActive(true);
        for (Size size : Sizes()) {
            s.Show(size);
            const std::string shown = name == std::string("ConfirmBox")    ? "UIPnl_Confirm"
                                      : name == std::string("SavesScreen") ? "UIPnl_Saves"
                                                                           : name;
            s.ExpectApart({shown}, Name(size));
            s.ExpectTidy(s.Obj(shown), Name(size));
        }
        s.Obj(name).SetActive(false);
    }
}

TEST(ScreenArrangement, EveryTextReadsAndInTheHandEveryControlTakesAFinger) {
    Screens s;
    const char* startScreen[] = {"GameStart", "Txt_BtlNam", "Txt_Report"};
    for (Size size : Sizes()) {
        s.Show(size);
        for (const char* name : startScreen) s.ExpectReadable(s.Obj(name), "start screen " + Name(size));
    }
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    const char* battle[] = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping", "UIPnl_Map"};
    const char* overlays[] = {"GameSettings", "GameAbout", "BattleOver", "TurnFader", "ConfirmBox", "SavesScreen"};
    for (Size size : Sizes()) {
        s.Show(size);
        for (const char* name : battle) s.ExpectReadable(s.Obj(name), "battle " + Name(size));
        for (const char* name : overlays) {
            SceneObject& o = s.Obj(name);
            const bool was = o.activeSelf();
            o.SetActive(true);
            s.ExpectReadable(o, Name(size));
            if (name == std::string("ConfirmBox"))
                s.ExpectApart({"UIPnl_Confirm"}, Name(size));
            else if (name == std::string("SavesScreen"))
                s.ExpectApart({"UIPnl_Saves"}, Name(size));
            else if (name != std::string("TurnFader"))
                s.ExpectApart({name}, Name(size));
            o.SetActive(was);
        }
    }
}

TEST(ScreenArrangement, InTheHandTheBattlePanelsLeaveMostOfTheMapInView) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    for (Size size : Sizes()) {
        if (!size.touch) continue;
        s.Show(size);
        const float W = size.FbW(), H = size.FbH();
        float covered = 0;
        for (const SceneRef& p : s.host.UI().UIPnls) {
            const Rect r = s.At(*p);
            covered += r.w * r.h;
            // The middle of the screen, where the fighting is followed, stays clear; an upright
            // screen as squat as 16:9 has the room only with its panels folded away.
            if (H < W || H > 2 * W)
                EXPECT_FALSE(Overlap(r, Rect{W * 0.25f, H * 0.4f, W * 0.4f, H * 0.2f})) << p->name << " " << Name(size);
        }
        EXPECT_LT(covered, 0.5f * W * H) << Name(size);
        // On an upright phone, panels span the width rather than a narrow column of it.
        if (H > W && size.w < 480) EXPECT_GE(s.At("UIPnl_Unit").w, 0.9f * W) << Name(size);
    }
}

// Where the selected unit's counter is drawn, in framebuffer pixels.
bool HotUnitPixel(Screens& s, float& px, float& py) {
    const int udx = GameManagerCS::GameStats.HotUnit;
    // False here means no unit is selected or it has no object in the scene, and px and py are
    // then left as they were.
    if (udx < 0 || !GameManagerCS::Units[udx].UntObj) return false;
    SceneObject* cam = s.host.Find("Main Camera");
    const Vec3 vp = WorldToViewport(CameraViewOf(*cam, s.size.FbW(), s.size.FbH()),
                                    GameManagerCS::Units[udx].UntObj->WorldPosition());
    px = vp.x * s.size.FbW();
    // Viewport y grows upwards and screen rectangles grow downwards, hence the flip.
    py = (1 - vp.y) * s.size.FbH();
    return vp.z > 0;
}

TEST(ScreenArrangement, InTheHandTheSelectedUnitIsNeverLeftUnderAPanel) {
    for (Size size : Sizes()) {
        if (!size.touch) continue;
        Screens s;
        s.Show(size);
        s.host.UI().StartBattle();
        s.host.Advance(0.2f);
        for (int step = 0; step < 4; ++step) {
            float px = 0, py = 0;
            ASSERT_TRUE(HotUnitPixel(s, px, py)) << Name(size);
            EXPECT_TRUE(Inside(Rect{px, py, 0, 0}, Rect{0, 0, float(size.FbW()), float(size.FbH())})) << Name(size);
            for (const SceneRef& p : s.host.UI().UIPnls)
                EXPECT_FALSE(s.At(*p).Contains(px, py)) << "unit " << GameManagerCS::GameStats.HotUnit << " under "
                                                        << p->name << ", " << Name(size) << ", step " << step;
            s.host.Game().SelectNextUnit();
            s.host.Frame(s.host.GetClock().FrameSeconds());
        }
    }
}

// The tallest run of screen rows across which the shown battle panels cover at most a quarter of
// the width: the strip where the map is seen and played.
float MapStrip(Screens& s, const std::vector<std::string>& panels) {
    const float W = s.size.FbW(), H = s.size.FbH();
    std::vector<Rect> shown;
    for (const std::string& p : panels)
        if (s.Obj(p).ActiveInHierarchy()) shown.push_back(s.At(p));
    float best = 0, run = 0;
    for (float y = 0; y < H; ++y) {
        float covered = 0;
        for (const Rect& r : shown)
            if (y + 0.5f >= r.y && y + 0.5f < r.y + r.h) covered += r.w;
        run = covered <= W / 4 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// A press and release at the middle of a shown button, as the pointer gives them.
void Press(Screens& s, const std::string& name) {
    ASSERT_TRUE(s.Obj(name).ActiveInHierarchy()) << name;
    const Rect r = s.At(name);
    Input& in = s.host.GetInput();
    ui::WidgetLayer layer;
    auto frame = [&] {
        layer.Update(s.host.GetScene(), in);
        s.host.Frame(s.host.GetClock().FrameSeconds());
    };
    in.pointerX = r.x + r.w / 2;
    in.pointerY = r.y + r.h / 2;
    in.mousePressed[0] = in.mouseDown[0] = true;
    frame();
    in.mouseDown[0] = false;
    in.mouseReleased[0] = true;
    frame();
    frame();
}

TEST(ScreenArrangement, UprightTheUnitPanelAndCommandsFoldAwayForTheMap) {
    for (Size size : Sizes()) {
        Screens s;
        s.Show(size);
        s.host.UI().StartBattle();
        s.host.Advance(0.2f);
        s.Show(size);
        if (size.h <= size.w) {
            EXPECT_FALSE(s.Obj("Btn_Fold").ActiveInHierarchy()) << Name(size);
            continue;
        }
        Press(s, "Btn_Fold");
        EXPECT_FALSE(s.Obj("UIPnl_Unit").activeSelf()) << Name(size);
        EXPECT_FALSE(s.Obj("UIPnl_Commands").activeSelf()) << Name(size);
        const std::vector<std::string> left = {"UIPnl_GameInfo", "UIPnl_Stepping", "UIPnl_Map", "Txt_Report",
                                               "Txt_BtlNam"};
        s.ExpectApart(left, "folded " + Name(size));
        for (const std::string& p : left) s.ExpectTidy(s.Obj(p), "folded " + Name(size));
        s.ExpectReadable(s.Obj("UIPnl_Stepping"), "folded " + Name(size));
        const float W = size.FbW(), H = size.FbH();
        float covered = 0;
        for (const std::string& p : left) covered += s.At(p).w * s.At(p).h;
        EXPECT_LT(covered, 0.3f * W * H) << Name(size);
        // From a fifth of the height down to seven tenths the map has the whole width.
        for (const std::string& p : left)
            EXPECT_FALSE(Overlap(s.At(p), Rect{0, H * 0.2f, W, H * 0.5f})) << p << " folded " << Name(size);

        // Still folded after a turn ends and a new one begins.
        s.host.UI().EndTurn();
        s.host.Advance(30);
        s.Show(size);
        EXPECT_FALSE(s.Obj("UIPnl_Commands").activeSelf()) << Name(size);
        Press(s, "Btn_Fold");
        EXPECT_TRUE(s.Obj("UIPnl_Unit").activeSelf()) << Name(size);
        EXPECT_TRUE(s.Obj("UIPnl_Commands").activeSelf()) << Name(size);
    }
}

// The end report stands over the middle of the battle; no log button draws over it.
TEST(ScreenArrangement, NoLogButtonStandsOverTheEndReport) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    GameManagerCS::GameStats.Status = kStatusOver;
    s.host.UI().EndBattle();
    for (Size size : Sizes()) {
        s.Show(size);
        ASSERT_TRUE(s.Obj("BattleOver").ActiveInHierarchy()) << Name(size);
        const SceneObject& log = s.Obj("UIPnl_LogButton");
        if (log.ActiveInHierarchy()) EXPECT_FALSE(Overlap(s.At(log), s.At("BattleOver"))) << Name(size);
    }
}

// A tall upright phone gives the map at least half its height, with its panels shown or folded
// away (once the first battle's hints are put away).
TEST(ScreenArrangement, UprightTheMapHasHalfTheHeight) {
    const std::vector<std::string> panels = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping",
                                             "UIPnl_Map",      "UIPnl_LogButton", "Txt_Report", "Txt_BtlNam"};
    for (Size size : Sizes()) {
        if (size.h <= 2 * size.w) continue;
        Screens s;
        s.Show(size);
        s.host.UI().StartBattle();
        s.host.Advance(0.2f);
        s.Show(size);
        s.Obj("UIPnl_Hints").SetActive(false);
        s.Obj("UIPnl_LogButton").SetActive(true);
        EXPECT_GE(MapStrip(s, panels), 0.5f * size.FbH()) << "unfolded, " << Name(size);
        Press(s, "Btn_Fold");
        ASSERT_FALSE(s.Obj("UIPnl_Unit").activeSelf()) << Name(size);
        EXPECT_GE(MapStrip(s, panels), 0.5f * size.FbH()) << "folded, " << Name(size);
    }
}

// The folded panels come back when the phone is turned on its side, where there is no fold.
TEST(ScreenArrangement, TurnedOnItsSideAFoldedPhoneShowsItsPanels) {
    Screens s;
    s.Show({390, 844, 3, true});
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    s.Show({390, 844, 3, true});
    Press(s, "Btn_Fold");
    ASSERT_FALSE(s.Obj("UIPnl_Commands").activeSelf());
    s.Show({844, 390, 3, true});
    s.host.Frame(s.host.GetClock().FrameSeconds());
    EXPECT_TRUE(s.Obj("UIPnl_Commands").activeSelf());
    EXPECT_FALSE(s.Obj("Btn_Fold").ActiveInHierarchy());
    s.Show({390, 844, 3, true});
    s.host.Frame(s.host.GetClock().FrameSeconds());
    EXPECT_FALSE(s.Obj("UIPnl_Commands").activeSelf());
}

// Every shown control with a tooltip, at a pointer's screen, gets its tooltip beside it, inside
// the screen and over none of the other controls in view (those under an open panel are not).
void ExpectTooltipsClear(Screens& s, const std::string& what) {
    const Input& in = s.host.GetInput();
    const std::vector<ui::Widget> shown = ui::CollectWidgets(s.host.GetScene(), in);
    const float W = s.size.FbW(), H = s.size.FbH(), scale = s.Scale();
    const float px = ui::TooltipTextPixels(scale), widest = ui::TooltipMaxWidth(scale, W);
    for (const ui::Widget& owner : shown) {
        const std::string& text = ui::TooltipOf(*owner.obj);
        if (!ui::IsControl(*owner.obj) || text.empty()) continue;
        // Its text at the width of an average letter, wrapped to the widest a tooltip grows.
        const float len = text.size() * 0.55f * px + 16 * scale;
        const float w = std::min(len, widest), h = std::ceil(len / widest) * 1.2f * px + 10 * scale;
        const std::vector<Rect> others = ui::NeighbourControls(shown, owner.obj);
        const Rect r = owner.rect;
        const Rect tip = ui::PlaceTooltipBeside(r, r.x + r.w / 2, r.y + r.h / 2, w, h, others, W, H, scale);
        EXPECT_TRUE(Inside(tip, Rect{0, 0, W, H})) << owner.obj->name << ", " << what;
        for (const Rect& o : others)
            EXPECT_FALSE(Overlap(tip, o)) << owner.obj->name << "'s tooltip covers the control at " << o.x << ","
                                          << o.y << ", " << what;
    }
}

// Tooltips follow a pointer, so they matter where there is one: every screen not held in the hand.
TEST(ScreenArrangement, TooltipsStandClearOfTheNeighbouringControls) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    for (Size size : Sizes()) {
        if (size.touch) continue;
        s.Show(size);
        ExpectTooltipsClear(s, "battle " + Name(size));
    }
}

bool Within(const SceneObject& o, const SceneObject& ancestor) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

// The interface is painted in scene order, so a panel opened over the battle must not be followed
// by a control of the battle screen that shows through it and takes its presses.
TEST(ScreenArrangement, NoBattleControlShowsThroughTheSettings) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    s.host.UI().ShowSettings();
    s.host.Advance(0.2f);
    for (Size size : Sizes()) {
        s.Show(size);
        const Rect over = s.At("GameSettings");
        bool after = false;
        for (SceneObject* o : s.host.GetScene().All()) {
            after = after || o == &s.Obj("GameSettings");
            if (!after || !o->button || !o->layout || !o->ActiveInHierarchy() || Within(*o, s.Obj("GameSettings")))
                continue;
            EXPECT_FALSE(Overlap(s.At(*o), over)) << o->name << " at " << Name(size);
        }
    }
}

TEST(ScreenArrangement, AResizedWindowRearrangesAndComesBack) {
    Screens s;
    s.Show({1920, 1080});
    const Rect wide = s.At("UIPnl_Commands");
    // No ratio is given, so it stays 1 and the panel must fit in 390 framebuffer pixels.
    s.Show({390, 844});
    EXPECT_NE(s.At("UIPnl_Commands").w, ui::Rect{}.w);
    EXPECT_LT(s.At("UIPnl_Commands").w, 390.0f);
    s.Show({1920, 1080});
    const Rect back = s.At("UIPnl_Commands");
    // Coming back to the first size must restore the panel, so nothing from the narrow layout may
    // linger.
    EXPECT_FLOAT_EQ(back.x, wide.x);
    EXPECT_FLOAT_EQ(back.w, wide.w);
}

}  // namespace
}  // namespace tf
