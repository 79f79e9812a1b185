#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/hex_pointer.h"
#include "interface/map_picking.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "support/started_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

constexpr int kW = 1280, kH = 720;

struct Battle : test::StartedBattle {
    Battle() : StartedBattle(51) {}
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

// Zoomed out to the widest, counters of neighbouring hexes overlap: the first pixel found where
// two or more stand one behind another.
bool FindOverlap(Battle& b, float& px, float& py, std::vector<int>& stack) {
    b.host.GetScene().Find("Main Camera")->camera->fov = ZCam::ZoomBounds[1];
    for (py = 0; py < kH; py += 6)
        for (px = 0; px < kW; px += 6) {
            stack = ui::CountersUnderPointer(b.host.GetScene(), px, py, kW, kH);
            if (stack.size() >= 2) return true;
        }
    return false;
}

TEST(CounterPicking, PressesAgainWhereCountersOverlapPickEachInTurn) {
    Battle b;
    float px = 0, py = 0;
    std::vector<int> stack;
    ASSERT_TRUE(FindOverlap(b, px, py, stack));
    ui::HexPointer pointer;
    Input in = b.host.GetInput();
    in.screenW = kW, in.screenH = kH, in.pixelRatio = 1;
    auto pressAt = [&](float x, float y) {
        in.pointerX = x, in.pointerY = y;
        in.mousePressed[0] = true;
        pointer.Update(b.host.Game(), b.host.GetScene(), in);
        in.mousePressed[0] = false;
        in.mouseReleased[0] = true;
        pointer.Update(b.host.Game(), b.host.GetScene(), in);
        in.mouseReleased[0] = false;
        pointer.Update(b.host.Game(), b.host.GetScene(), in);
        EXPECT_EQ(pointer.Current(), b.host.UI().PressedHex) << "the pointer rests on what it pressed";
        return b.host.UI().PressedHex;
    };
    // Front to back and round again; a finger's second tap lands a few pixels off.
    for (size_t round = 0; round < 2; ++round)
        for (size_t i = 0; i < stack.size(); ++i)
            EXPECT_EQ(pressAt(px + float(i % 2) * 4, py), stack[i]) << "press " << i << " of round " << round;
    // A press elsewhere, then back at the spot, starts again at the front.
    EXPECT_EQ(pressAt(px, py), stack[0]);
    EXPECT_EQ(pressAt(px, py), stack[1]);
    pressAt(px > kW / 2 ? px - 200 : px + 200, py);
    EXPECT_EQ(pressAt(px, py), stack[0]);
}

TEST(CounterPicking, ALoneCounterTakesEveryPress) {
    Battle b;
    const UnitType* lone = nullptr;
    float px = 0, py = 0;
    for (const UnitType& u : GM::Units) {
        if (u.Side != 1 || u.Status <= 0 || !u.UntObj) continue;
        if (!b.Pixel(u.UntObj->WorldPosition(), px, py)) continue;
        if (ui::CountersUnderPointer(b.host.GetScene(), px, py, kW, kH).size() == 1) {
            lone = &u;
            break;
        }
    }
    ASSERT_NE(lone, nullptr);
    ui::HexPointer pointer;
    Input in = b.host.GetInput();
    in.screenW = kW, in.screenH = kH, in.pixelRatio = 1;
    in.pointerX = px, in.pointerY = py;
    for (int press = 0; press < 3; ++press) {
        in.mousePressed[0] = in.mouseReleased[0] = true;  // a quick click, down and up in one frame
        pointer.Update(b.host.Game(), b.host.GetScene(), in);
        EXPECT_EQ(b.host.UI().PressedHex, lone->Cell) << "press " << press;
    }
}

TEST(CounterPicking, ARayThatMissesEveryCounterFindsNone) {
    Battle b;
    const Ray up{{10, 5, -10}, {0, 1, 0}};
    EXPECT_EQ(ui::CounterCellOnRay(up), -1);
}

}  // namespace
}  // namespace tf
