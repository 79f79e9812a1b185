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
// Laptop, small window, full HD, 4K, a phone held upright at one and at three pixels per point.
const Size kSizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {3840, 2160}, {390, 844}, {1170, 2532}};

// Smaller than this a text is no longer read without effort.
constexpr float kMinTextPixels = 9;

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
