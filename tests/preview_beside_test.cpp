#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/map_picking.h"
#include "lineup_ground.h"
#include "platform/projection.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/widgets.h"
#include "support/rects.h"

namespace tf {
namespace {

using test::Inside;
using test::Overlap;
using GM = GameManagerCS;
using lineup::Lineup;
using ui::Rect;

// A window in CSS pixels, its framebuffer pixels per CSS pixel, the Interface size, and whether
// the layout is the wide one there.
struct Size {
    int w, h;
    float ratio, ui;
    bool wide;
    int FbW() const { return int(w * ratio); }
    int FbH() const { return int(h * ratio); }
    std::string Name() const {
        return std::to_string(w) + "x" + std::to_string(h) + "@" + std::to_string(int(ratio)) + " at " +
               std::to_string(int(ui * 100 + 0.5f)) + " %";
    }
};
const Size kSizes[] = {{1280, 720, 1, 1, true},  {1920, 1080, 1, 1, true},  {3840, 2160, 1, 1, true},
                       {1280, 720, 1, 0.85f, true}, {1024, 600, 1, 1, false}, {800, 600, 1, 1, false},
                       {1920, 1080, 1, 1.5f, false}, {844, 390, 3, 1, false}, {390, 844, 3, 1, false},
                       {360, 640, 1, 1, false}};

// Where the target's counter is put on the screen, as fractions of its width and height: the
// middle, and near each edge clear of the battle panels along it.
struct Spot {
    const char* name;
    float fx, fy;
};
const Spot kSpots[] = {{"middle", 0.5f, 0.45f}, {"left edge", 0.06f, 0.45f}, {"right edge", 0.94f, 0.45f},
                       {"top edge", 0.5f, 0.13f}, {"bottom edge", 0.5f, 0.78f}};

// The panels and overlays the preview never covers.
const char* const kClearOf[] = {"UIPnl_GameInfo", "UIPnl_Unit",  "UIPnl_Commands",  "UIPnl_Stepping", "UIPnl_Map",
                                "Txt_Report",     "Txt_BtlNam",  "UIPnl_Hints",     "UIPnl_LogButton", "UIPnl_Card",
                                "UIPnl_Log",      "GameSettings", "UIPnl_Confirm"};

// The gap between two rectangles that do not overlap, across the nearer of their sides.
float Apart(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    const float dy = std::max({0.0f, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return std::max(dx, dy);
}

// The panel's own place at each size, as a battle screen that never had a target shows it.
std::vector<Rect> OwnPlaces() {
    std::vector<Rect> out;
    for (const Size& s : kSizes) {
        Host host{HostOptions{3, ""}};
        host.Start();
        Input& in = host.GetInput();
        in.screenW = s.FbW();
        in.screenH = s.FbH();
        in.pixelRatio = s.ratio;
        in.interfaceSize = s.ui;
        host.Frame(host.GetClock().FrameSeconds());
        out.push_back(ui::ScreenRect(*host.Find("UIPnl_Preview"), s.FbW(), s.FbH(), s.ratio, s.ui));
    }
    return out;
}

// The lineup's shooter selected, its preview aimed at the nearer enemy, in a window of a size.
struct Beside : Lineup {
    Size size{};

    Beside() {
        GM::Units[nearer].IsKnown = GM::Units[farther].IsKnown = true;
        Press(GM::Units[shooter].Cell);
    }
    void Show(const Size& s) {
        size = s;
        Input& in = host.GetInput();
        in.screenW = s.FbW();
        in.screenH = s.FbH();
        in.pixelRatio = s.ratio;
        in.interfaceSize = s.ui;
        host.Frame(1.0f / 60);
    }
    CameraView View() { return CameraViewOf(*host.Find("Main Camera"), size.FbW(), size.FbH()); }
    // The camera moved so that the target's figure stands at the pixel (px, py).
    void PutTargetAt(float px, float py) {
        SceneObject* cam = host.Find("Main Camera");
        const Vec3 at = GM::Units[nearer].UntObj->WorldPosition();
        const Ray r = PixelRay(View(), px, py, size.FbW(), size.FbH());
        const Vec3 hit = r.origin + r.direction * ((at.y - r.origin.y) / r.direction.y);
        cam->SetWorldPosition(cam->WorldPosition() + Vec3{at.x - hit.x, 0, at.z - hit.z});
        host.Frame(1.0f / 60);
    }
    // The target's counter as drawn: every corner of the room it takes.
    Rect Counter() {
        const SceneObject& fig = *GM::Units[nearer].UntObj;
        const ui::Box b = ui::CounterBox(fig.WorldPosition(), fig.scale);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (float x : {b.lo.x, b.hi.x})
            for (float y : {b.lo.y, b.hi.y})
                for (float z : {b.lo.z, b.hi.z}) {
                    const Vec3 v = WorldToViewport(View(), {x, y, z});
                    x0 = std::min(x0, v.x * size.FbW());
                    x1 = std::max(x1, v.x * size.FbW());
                    y0 = std::min(y0, (1 - v.y) * size.FbH());
                    y1 = std::max(y1, (1 - v.y) * size.FbH());
                }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Rect At(const std::string& name) {
        return ui::ScreenRect(*host.Find(name), size.FbW(), size.FbH(), size.ratio, size.ui);
    }
    SceneObject& Panel() { return *host.Find("UIPnl_Preview"); }
};

void ExpectSamePlace(const Rect& a, const Rect& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.5f) << what;
    EXPECT_NEAR(a.y, b.y, 0.5f) << what;
    EXPECT_NEAR(a.w, b.w, 0.5f) << what;
    EXPECT_NEAR(a.h, b.h, 0.5f) << what;
}

// Beside the target: on screen, next to its counter but over none of it, clear of every panel
// shown, and letting a press through to the map it lies over.
void ExpectBeside(Beside& b, const std::string& what) {
    ASSERT_TRUE(b.Panel().ActiveInHierarchy()) << what;
    const Rect p = b.At("UIPnl_Preview"), counter = b.Counter();
    const float scale = ui::Scale(b.size.FbW(), b.size.FbH(), b.size.ratio, b.size.ui);
    EXPECT_TRUE(Inside(p, Rect{0, 0, float(b.size.FbW()), float(b.size.FbH())})) << what;
    EXPECT_FALSE(Overlap(p, counter)) << what;
    EXPECT_LE(Apart(p, counter), 40 * scale) << what;
    const bool alongside = (p.y < counter.y + counter.h && counter.y < p.y + p.h) ||
                           (p.x < counter.x + counter.w && counter.x < p.x + p.w);
    EXPECT_TRUE(alongside) << what;
    for (const char* name : kClearOf)
        if (b.host.Find(name)->ActiveInHierarchy()) EXPECT_FALSE(Overlap(p, b.At(name))) << name << ", " << what;
    EXPECT_FALSE(ui::CatchesPointer(b.Panel())) << what;
}

TEST(PreviewBeside, OnAWideScreenItStandsBesideTheTargetWhereverTheCameraPutsIt) {
    const std::vector<Rect> own = OwnPlaces();
    Beside b;
    ASSERT_GE(b.shooter, 0);
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const Size& s = kSizes[i];
        b.Show(s);
        ASSERT_EQ(ui::ClassOf(s.FbW(), s.FbH(), s.ratio, s.ui) == ui::ScreenClass::Wide, s.wide) << s.Name();
        if (!s.wide) continue;
        Rect before{};
        for (const Spot& spot : kSpots) {
            b.PutTargetAt(spot.fx * s.FbW(), spot.fy * s.FbH());
            const std::string what = std::string(spot.name) + ", " + s.Name();
            ExpectBeside(b, what);
            // It follows the target from spot to spot.
            EXPECT_FALSE(b.At("UIPnl_Preview").x == before.x && b.At("UIPnl_Preview").y == before.y) << what;
            before = b.At("UIPnl_Preview");
        }
        b.PutTargetAt(-0.3f * s.FbW(), 0.5f * s.FbH());
        ExpectSamePlace(b.At("UIPnl_Preview"), own[i], "target off the screen, " + s.Name());
        EXPECT_TRUE(ui::CatchesPointer(b.Panel())) << s.Name();
        const Rect unit = b.At("UIPnl_Unit");
        b.PutTargetAt(unit.x + unit.w / 2, unit.y + unit.h / 2);
        ExpectSamePlace(b.At("UIPnl_Preview"), own[i], "target under the unit panel, " + s.Name());
    }
}

// The battle log opened over the middle leaves no room beside a target: the preview goes back to
// its own place, under the log, rather than over it.
TEST(PreviewBeside, ItNeverStandsOverTheOpenLog) {
    const std::vector<Rect> own = OwnPlaces();
    Beside b;
    ASSERT_GE(b.shooter, 0);
    b.Show(kSizes[1]);
    b.host.Find("Btn_Log")->button->onClick();
    for (const Spot& spot : kSpots) {
        b.PutTargetAt(spot.fx * b.size.FbW(), spot.fy * b.size.FbH());
        ASSERT_TRUE(b.host.Find("UIPnl_Log")->ActiveInHierarchy());
        ASSERT_TRUE(b.Panel().ActiveInHierarchy());
        if (ui::CatchesPointer(b.Panel()))
            ExpectSamePlace(b.At("UIPnl_Preview"), own[1], spot.name);
        else
            EXPECT_FALSE(Overlap(b.At("UIPnl_Preview"), b.At("UIPnl_Log"))) << spot.name;
    }
}

TEST(PreviewBeside, OnShortScreensItStaysInItsPanel) {
    const std::vector<Rect> own = OwnPlaces();
    Beside b;
    ASSERT_GE(b.shooter, 0);
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const Size& s = kSizes[i];
        if (s.wide || s.h > s.w) continue;
        b.Show(s);
        for (const Spot& spot : kSpots) {
            b.PutTargetAt(spot.fx * s.FbW(), spot.fy * s.FbH());
            ASSERT_TRUE(b.Panel().ActiveInHierarchy()) << s.Name();
            ExpectSamePlace(b.At("UIPnl_Preview"), own[i], std::string(spot.name) + ", " + s.Name());
            EXPECT_TRUE(ui::CatchesPointer(b.Panel())) << s.Name();
        }
    }
}

// On a tall upright phone the preview spans the map's strip at its foot or its head, whichever
// leaves the shooter and its target in view, clear of every panel. (A phone as squat as 16:9 has
// too short a strip beside the first battle's hints for both.)
TEST(PreviewBeside, UprightItLeavesTheShooterAndTheTargetInView) {
    Beside b;
    ASSERT_GE(b.shooter, 0);
    for (const Size& s : kSizes) {
        if (s.h <= 2 * s.w) continue;
        b.Show(s);
        int shown = 0;
        for (const Spot& spot : kSpots) {
            b.PutTargetAt(spot.fx * s.FbW(), spot.fy * s.FbH());
            const std::string what = std::string(spot.name) + ", " + s.Name();
            ASSERT_TRUE(b.Panel().ActiveInHierarchy()) << what;
            const Rect p = b.At("UIPnl_Preview");
            EXPECT_TRUE(Inside(p, Rect{0, 0, float(s.FbW()), float(s.FbH())})) << what;
            for (const char* name : kClearOf)
                if (b.host.Find(name)->ActiveInHierarchy()) EXPECT_FALSE(Overlap(p, b.At(name))) << name << ", " << what;
            const Rect target = b.Counter();
            const Vec3 v = WorldToViewport(b.View(), GM::Units[b.shooter].UntObj->WorldPosition());
            const float sx = v.x * s.FbW(), sy = (1 - v.y) * s.FbH();
            bool open = true;
            for (const char* name : kClearOf)
                if (b.host.Find(name)->ActiveInHierarchy() &&
                    (Overlap(b.At(name), target) || b.At(name).Contains(sx, sy)))
                    open = false;
            if (!open) continue;
            ++shown;
            EXPECT_FALSE(Overlap(p, target)) << "over the target, " << what;
            EXPECT_FALSE(p.Contains(sx, sy)) << "over the shooter, " << what;
        }
        EXPECT_GE(shown, 2) << "spots with both on open map, " << s.Name();
    }
}

}  // namespace
}  // namespace tf
