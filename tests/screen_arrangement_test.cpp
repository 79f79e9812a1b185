#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/adaptive_layout.h"
#include "platform/ui/screen_layout.h"
#include "tanglefire.h"

namespace tf {
namespace {

using ui::Rect;

struct Size {
    int w, h;
};
// Laptop, small window, full HD, 4K, a phone held upright at one and at three pixels per point,
// and an upright screen no taller than 16:9.
const Size kSizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {3840, 2160}, {390, 844}, {1170, 2532}, {1080, 1920}};

// Smaller than this a text is no longer read without effort.
constexpr float kMinTextPixels = 9;

// A phone 390 points across, as a browser measures it, at one and at three pixels per point. On
// it a text needs 12 points to be read at arm's length and a control 40 points for a fingertip.
const Size kPhones[] = {{390, 844}, {1170, 2532}};
constexpr float kPhonePoints = 390, kPhoneTextPoints = 12, kPhoneTouchPoints = 40;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Rect& in, const Rect& out) {
    const float e = 0.01f;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e && in.y + in.h <= out.y + out.h + e;
}

std::string Name(Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

struct Screens {
    Host host{HostOptions{3, ""}};
    Size size{};

    Screens() { host.Start(); }
    void Show(Size s) {
        size = s;
        host.GetInput().screenW = s.w;
        host.GetInput().screenH = s.h;
        host.Frame(host.GetClock().FrameSeconds());
    }
    SceneObject& Obj(const std::string& name) {
        SceneObject* o = host.Find(name);
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }
    Rect At(const SceneObject& o) { return ui::ScreenRect(o, size.w, size.h); }
    Rect At(const std::string& name) { return At(Obj(name)); }

    // The named elements neither overlap one another nor leave the screen.
    void ExpectApart(const std::vector<std::string>& names, const std::string& what) {
        const Rect screen{0, 0, float(size.w), float(size.h)};
        for (size_t i = 0; i < names.size(); ++i) {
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
            if (c && c->layout) kids.push_back(c.get());
        for (size_t i = 0; i < kids.size(); ++i) {
            const SceneObject& k = *kids[i];
            EXPECT_TRUE(Inside(At(k), At(parent))) << k.name << " leaves " << parent.name << ", " << what;
            for (size_t j = i + 1; j < kids.size(); ++j)
                EXPECT_FALSE(Overlap(At(k), At(*kids[j]))) << k.name << " / " << kids[j]->name << ", " << what;
            if (k.text || k.button || k.dropdown)
                EXPECT_GE(k.layout->fontSize * ui::Scale(size.w, size.h), kMinTextPixels) << k.name << ", " << what;
            ExpectTidy(k, what);
        }
    }

    // The element and everything shown inside it, read on the phone of this size.
    void ExpectFitForAPhone(const SceneObject& o, const std::string& what) {
        if (!o.activeSelf()) return;
        const float points = kPhonePoints / size.w;
        if (o.layout && (o.text || o.button || o.dropdown))
            EXPECT_GE(o.layout->fontSize * ui::Scale(size.w, size.h) * points, kPhoneTextPoints) << o.name << ", " << what;
        if (o.layout && (o.button || o.dropdown)) EXPECT_GE(At(o).h * points, kPhoneTouchPoints) << o.name << ", " << what;
        for (const SceneRef& c : o.Children())
            if (c) ExpectFitForAPhone(*c, what);
    }
};

TEST(ScreenArrangement, TheStartScreenStaysClearOfTheMissionAndReportLines) {
    Screens s;
    for (Size size : kSizes) {
        s.Show(size);
        s.ExpectApart({"GameStart", "Txt_BtlNam", "Txt_Report"}, "start screen " + Name(size));
        s.ExpectTidy(s.Obj("GameStart"), "start screen " + Name(size));
    }
}

TEST(ScreenArrangement, TheBattlePanelsNeverOverlap) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    const std::vector<std::string> panels = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping",
                                             "UIPnl_Map",      "Txt_Report", "Txt_BtlNam"};
    for (Size size : kSizes) {
        s.Show(size);
        s.ExpectApart(panels, "battle " + Name(size));
        for (const std::string& p : panels) s.ExpectTidy(s.Obj(p), "battle " + Name(size));
    }
}

TEST(ScreenArrangement, OverlaysFitTheScreenAndTheirContents) {
    Screens s;
    for (const char* name : {"GameSettings", "GameAbout", "BattleOver"}) {
        s.Obj(name).SetActive(true);
        for (Size size : kSizes) {
            s.Show(size);
            s.ExpectApart({name}, Name(size));
            s.ExpectTidy(s.Obj(name), Name(size));
        }
        s.Obj(name).SetActive(false);
    }
}

TEST(ScreenArrangement, OnAPhoneEveryTextReadsAndEveryControlTakesAFinger) {
    Screens s;
    const char* startScreen[] = {"GameStart", "Txt_BtlNam", "Txt_Report"};
    for (Size size : kPhones) {
        s.Show(size);
        for (const char* name : startScreen) s.ExpectFitForAPhone(s.Obj(name), "start screen " + Name(size));
    }
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    const char* battle[] = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping", "UIPnl_Map"};
    const char* overlays[] = {"GameSettings", "GameAbout", "BattleOver", "TurnFader"};
    for (Size size : kPhones) {
        s.Show(size);
        for (const char* name : battle) s.ExpectFitForAPhone(s.Obj(name), "battle " + Name(size));
        for (const char* name : overlays) {
            SceneObject& o = s.Obj(name);
            const bool was = o.activeSelf();
            o.SetActive(true);
            s.ExpectFitForAPhone(o, Name(size));
            if (name != std::string("TurnFader")) s.ExpectApart({name}, Name(size));
            o.SetActive(was);
        }
    }
}

TEST(ScreenArrangement, OnAPhoneTheBattlePanelsLeaveMostOfTheMapInView) {
    Screens s;
    s.host.UI().StartBattle();
    s.host.Advance(0.2f);
    for (Size size : kPhones) {
        s.Show(size);
        float covered = 0;
        for (const SceneRef& p : s.host.UI().UIPnls) {
            const Rect r = s.At(*p);
            covered += r.w * r.h;
            // The middle of the screen, where the fighting is followed, stays clear.
            EXPECT_FALSE(Overlap(r, Rect{0, size.h * 0.4f, float(size.w), size.h * 0.2f})) << p->name << " " << Name(size);
        }
        EXPECT_LT(covered, 0.5f * size.w * size.h) << Name(size);
        // Panels that span the width, not a narrow column of it.
        EXPECT_GE(s.At("UIPnl_Unit").w, 0.9f * size.w) << Name(size);
    }
}

TEST(ScreenArrangement, AResizedWindowRearrangesAndComesBack) {
    Screens s;
    s.Show({1920, 1080});
    const Rect wide = s.At("UIPnl_Commands");
    s.Show({390, 844});
    EXPECT_NE(s.At("UIPnl_Commands").w, ui::Rect{}.w);
    EXPECT_LT(s.At("UIPnl_Commands").w, 390.0f);
    s.Show({1920, 1080});
    const Rect back = s.At("UIPnl_Commands");
    EXPECT_FLOAT_EQ(back.x, wide.x);
    EXPECT_FLOAT_EQ(back.w, wide.w);
}

}  // namespace
}  // namespace tf
