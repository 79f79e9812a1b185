#include <cmath>

#include "content/art_noise.h"
#include "content/canvas.h"
#include "content/mesh_library.h"
#include "content/texture_library.h"

namespace tf::content {

namespace {

constexpr int kFlag = 128;
constexpr float kPi = 3.14159265f;

void FivePointStar(Canvas& c, float cx, float cy, float r, Rgba col) {
    std::vector<P2> pts;
    for (int k = 0; k < 10; ++k) {
        const float t = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.4f : r;
        pts.push_back({cx + rr * std::cos(t), cy + rr * std::sin(t)});
    }
    c.FillPolygon(pts, col);
}

}  // namespace

// The cloth over the top three quarters; below it the pole's wood, the finial's brass and the
// stones of the foot, which the flag model points at.
TextureImage PaintFlag(bool us) {
    Canvas c(kFlag, kFlag);
    const float clothH = kFlag * kFlagClothV;
    if (us) {
        for (int i = 0; i < 13; ++i)
            c.FillRect(0, clothH * i / 13, kFlag, clothH * (i + 1) / 13, i % 2 ? Rgb8(244, 240, 232) : Rgb8(186, 30, 40));
        c.FillRect(0, 0, kFlag * 0.42f, clothH * 7 / 13, Rgb8(40, 50, 110));
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 6; ++col)
                c.FillCircle(5 + col * 8.5f + (row % 2) * 4, 5 + row * 8.5f, 1.8f, Rgb8(244, 240, 232));
    } else {
        c.FillRect(0, 0, kFlag, clothH / 2, Rgb8(214, 36, 30));
        c.FillRect(0, clothH / 2, kFlag, clothH, Rgb8(30, 80, 170));
        FivePointStar(c, kFlag / 2.0f, clothH / 2, clothH * 0.34f, Rgb8(250, 214, 40));
    }
    c.FillRect(0, clothH, kFlag / 2.0f, kFlag * 0.875f, Rgb8(150, 118, 78));
    c.FillRect(kFlag / 2.0f, clothH, kFlag, kFlag * 0.875f, Rgb8(222, 182, 60));
    c.FillRect(0, kFlag * 0.875f, kFlag, kFlag, Rgb8(170, 152, 112));
    return c.Image();
}

// Orange coat with wavy black stripes round the body, pale belly and paws; laid on from the side,
// u from nose to tail and v from the back down to the ground.
TextureImage PaintTiger() {
    constexpr int kW = 128, kH = 64;
    Canvas c(kW, kH);
    c.Shade([](float x, float y, Rgba) {
        const float u = x / kW, v = y / kH;
        Rgba col = Mix(Rgb8(236, 132, 36), Rgb8(206, 106, 28), v);
        if (v > 0.52f && v < 0.72f) col = Mix(col, Rgb8(240, 230, 210), 0.8f);
        if (v > 0.93f) col = Rgb8(236, 226, 206);
        const float wave = std::sin((u * 15 + 0.6f * ValueNoise(u * 6, v * 6, 7) + v * 0.8f) * 2 * kPi);
        const bool body = u > 0.08f && v < 0.9f;
        if (body && wave > 0.55f) col = Rgb8(28, 22, 18);
        return col;
    });
    return c.Image();
}

}  // namespace tf::content
