#include <gtest/gtest.h>

#include <string>

#include "interface/hex_pointer.h"
#include "interface/map_picking.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

constexpr int kW = 1280, kH = 720;

struct Battle {
    Host host{HostOptions{51, ""}};
    Battle() {
        host.Start();
        host.UI().StartBattle();
        host.Advance(0.2f);
    }
    CameraView View() { return CameraViewOf(*ui::ViewingCamera(host.GetScene()), kW, kH); }
    // The pixel where a world point is drawn.
    bool Pixel(Vec3 world, float& px, float& py) {
        const Vec3 v = WorldToViewport(View(), world);
        if (v.z <= 0) return false;
        px = v.x * kW;
        py = (1 - v.y) * kH;
        return px >= 0 && py >= 0 && px < kW && py < kH;
    }
    // The hex whose ground shows at a pixel, counters aside.
    int GroundAt(float px, float py) {
        Vec3 hit;
        if (!GroundHit(PixelRay(View(), px, py, kW, kH), hit)) return -1;
        return ui::CellAtGround(hit.x, hit.z);
    }
};

// Points on a counter's face, about its figure's origin: the leaning face's top corners and middle,
// its centre and its foot.
struct FacePoint {
    const char* where;
    Vec3 offset;
};
const FacePoint kFace[] = {
    {"top left", {-0.5f, 0.35f, 0.3f}}, {"top middle", {0, 0.4f, 0.35f}}, {"top right", {0.5f, 0.35f, 0.3f}},
    {"centre", {0, 0, 0.05f}},         {"foot", {0, -0.5f, -0.2f}},
};

TEST(CounterPicking, APressAnywhereOnACounterPicksItsUnitsHex) {
    Battle b;
    int checked = 0, wouldMiss = 0;
    for (const UnitType& u : GM::Units) {
        if (u.Side != 1 || u.Status <= 0 || !u.UntObj) continue;
        const Vec3 origin = u.UntObj->WorldPosition();
        for (const FacePoint& f : kFace) {
            float px = 0, py = 0;
            if (!b.Pixel({origin.x + f.offset.x, origin.y + f.offset.y, origin.z + f.offset.z}, px, py)) continue;
            ++checked;
            if (b.GroundAt(px, py) != u.Cell) ++wouldMiss;
            EXPECT_EQ(ui::CellUnderPointer(b.host.GetScene(), px, py, kW, kH), u.Cell) << u.Name << " " << f.where;
        }
    }
    ASSERT_GT(checked, 20);
    // The ground alone would give many of those presses to the hex behind the counter.
    EXPECT_GT(wouldMiss, checked / 4);
}

TEST(CounterPicking, AHiddenCounterLeavesThePressToTheGround) {
    Battle b;
    for (const UnitType& u : GM::Units) {
        if (u.Side != 1 || u.Status <= 0 || !u.UntObj) continue;
        const Vec3 o = u.UntObj->WorldPosition();
        float px = 0, py = 0;
        if (!b.Pixel({o.x, o.y + 0.4f, o.z + 0.35f}, px, py)) continue;
        const int ground = b.GroundAt(px, py);
        if (ground == u.Cell) continue;
        u.UntObj->visual->enabled = false;
        const int picked = ui::CellUnderPointer(b.host.GetScene(), px, py, kW, kH);
        // Another counter may stand in front; this one no longer does.
        EXPECT_NE(picked, u.Cell) << u.Name;
        u.UntObj->visual->enabled = true;
        return;
    }
    FAIL() << "no counter stood in front of another hex";
}

TEST(CounterPicking, ARayThatMissesEveryCounterFindsNone) {
    Battle b;
    const Ray up{{10, 5, -10}, {0, 1, 0}};
    EXPECT_EQ(ui::CounterCellOnRay(up), -1);
}

}  // namespace
}  // namespace tf
