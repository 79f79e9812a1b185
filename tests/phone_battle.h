#pragma once
// A browser on a phone for tests: a started battle and the windowed front ends' input path, fingers
// handed over frame by frame.

#include <gtest/gtest.h>

#include "interface/hex_pointer.h"
#include "platform/projection.h"
#include "platform/ui/touch_pointer.h"
#include "platform/ui/widgets.h"
#include "tanglefire.h"

namespace tf {

// A browser on a phone: the battle on screen, fingers reaching the game as the web front end
// hands them over, frame by frame, in the order the windowed front ends run.
struct PhoneBattle : ::testing::Test {
    using Kind = ui::TouchPointer::Kind;
    using GM = GameManagerCS;
    Host host{HostOptions{5, ""}};
    ui::TouchPointer fingers;
    ui::WidgetLayer widgets;
    ui::HexPointer hexes;

    void SetUp() override {
        host.Start();
        host.UI().StartBattle();
        host.Advance(0.5f);
        Input& in = host.GetInput();
        in.screenW = 1280;
        in.screenH = 720;
        in.isWeb = in.touchSupported = in.fingerPointer = true;
        ASSERT_EQ(GM::GameStats.Status, "ACTIVE");
    }
    // One frame of `seconds`, real and game time alike.
    void Frame(float seconds = 1.0f / 60) {
        Input& in = host.GetInput();
        in.ClearFrame();
        fingers.Fill(in, seconds);
        widgets.Update(host.GetScene(), in, seconds);
        hexes.Update(host.Game(), host.GetScene(), in);
        host.Frame(seconds);
    }
    void Touch(Kind kind, float x, float y) {
        fingers.Add(kind, 0, x, y);
        Frame();
    }
    void Tap(float x, float y) {
        Touch(Kind::Start, x, y);
        Touch(Kind::End, x, y);
    }
    // A finger held still for `seconds`, in frames of a tenth of a second, then lifted.
    void Hold(float x, float y, float seconds) {
        Touch(Kind::Start, x, y);
        for (float t = 0; t < seconds; t += 0.1f) Frame(0.1f);
        Touch(Kind::End, x, y);
    }
    bool OnScreen(int cell, float& x, float& y) {
        const Vec3 v = WorldToViewport(CameraViewOf(*host.Find("Main Camera"), 1280, 720), MapFunctions::GetHexPosVec(cell));
        x = v.x * 1280;
        y = (1 - v.y) * 720;
        return v.z > 0 && x > 0 && x < 1280 && y > 0 && y < 720 &&
               ui::CellUnderPointer(host.GetScene(), x, y, 1280, 720) == cell;
    }
    // Another side-1 unit whose hex shows on open map.
    int UnitToTap(float& x, float& y) {
        Frame();
        for (int u = 0; u < int(GM::Units.size()); ++u) {
            const UnitType& t = GM::Units[u];
            if (t.Side != 1 || t.Status <= 0 || u == GM::GameStats.HotUnit || !OnScreen(t.Cell, x, y)) continue;
            bool underPanel = false;
            for (const ui::Widget& w : widgets.Widgets())
                if (ui::CatchesPointer(*w.obj) && w.rect.Contains(x, y)) underPanel = true;
            if (!underPanel) return u;
        }
        return -1;
    }
    Vec3 CameraAt() { return host.Find("Main Camera")->WorldPosition(); }
};

}  // namespace tf
