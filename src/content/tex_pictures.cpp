/*
 * Paints the interface's pictures in code, each on a Canvas of its own that is returned as an
 * image. A picture is built from back to front: a per-pixel Shade lays the ground, then shapes go
 * over it, so the order of the calls decides what hides what. Outlines come from drawing a shape
 * wide in a dark colour and again narrower in its own. Noise seeds are constants, so the grounds
 * come out alike on every run.
 */
#include <algorithm>
#include <cmath>

#include "content/art_noise.h"
#include "content/canvas.h"
#include "content/texture_library.h"

// Pictures of the interface: the three mission pictures, the leader and radio icons, the panel
// ground and the binocular mask of the recon view.

namespace tf::content {

namespace {

constexpr float kPi = 3.14159265f;

// Paints foliage from a ragged edge near `top` down to the bottom and returns the pixels above it
// as they were. Two noises, one broad and one fine, shape the edge, and the leaves lighten with
// depth below it. The + 1 keeps the divisor above zero when top equals the canvas height.
void JungleCanopy(Canvas& c, float top, uint32_t seed) {
    c.Shade([&](float x, float y, Rgba now) {
        const float edge = top + 16 * ValueNoise(x / 14, 0, seed) + 10 * ValueNoise(x / 5, 1, seed + 1);
        if (y < edge) return now;
        const float n = Fractal(x / 18, y / 18, seed + 2, 3);
        return Mix(Rgb8(14, 36, 16), Rgb8(40, 78, 32), n * (0.6f + 0.4f * (y - edge) / (c.H() - top + 1)));
    });
}

// A hex map with the two sides' arrows closing on each other.
TextureImage MissionMap() {
    Canvas c(256, 256);
    c.Shade([](float x, float y, Rgba) {
        const float n = Fractal(x / 40, y / 40, 301, 4);
        return Mix(Rgb8(70, 110, 50), Rgb8(128, 160, 84), n);
    });
    c.Polyline({{0, 170}, {60, 150}, {110, 168}, {170, 130}, {256, 140}}, 12, Rgb8(60, 110, 160));
    c.Polyline({{128, 0}, {120, 80}, {140, 160}, {126, 256}}, 10, Rgb8(168, 134, 86));
    // Hex grid.
    const float r = 22, dx = r * 1.5f, dz = r * 1.732f;
    // Starts one column and one row outside the picture so that the cells cut by its border are
    // drawn too.
    for (int col = -1; col < 10; ++col)
        for (int row = -1; row < 9; ++row) {
            // Flat-topped cells: columns stand 33 apart and rows about 38.1, with odd columns half
            // a row lower. For column -1 the remainder is -1, which still counts as odd.
            const float cx = col * dx, cy = row * dz + (col % 2 ? dz / 2 : 0);
            std::vector<P2> hex;
            // Seven points for six corners; the last repeats the first to close the outline.
            for (int k = 0; k <= 6; ++k) hex.push_back({cx + r * std::cos(k * kPi / 3), cy + r * std::sin(k * kPi / 3)});
            c.Polyline(hex, 1.5f, Rgb8(30, 40, 24, 0.5f));
        }
    // Stops the shaft 30 short of the tip and sets the head's corners out sideways along (-uy,
    // ux). From (60,236) to (112,140) the length is about 109.2 and the base lands near
    // (97.7,166.4). The two ends must differ, as the direction is divided by their distance.
    auto arrow = [&](P2 from, P2 to, Rgba col) {
        const float ax = to.x - from.x, ay = to.y - from.y, l = std::hypot(ax, ay), ux = ax / l, uy = ay / l;
        const P2 base{to.x - ux * 30, to.y - uy * 30};
        c.Line(from, base, 18, Rgb8(20, 20, 16));
        c.FillPolygon({{to.x + ux * 4, to.y + uy * 4}, {base.x - uy * 26, base.y + ux * 26}, {base.x + uy * 26, base.y - ux * 26}},
                      Rgb8(20, 20, 16));
        c.Line(from, base, 12, col);
        c.FillPolygon({to, {base.x - uy * 20, base.y + ux * 20}, {base.x + uy * 20, base.y - ux * 20}}, col);
    };
    arrow({60, 236}, {112, 140}, Rgb8(120, 160, 70));
    arrow({210, 26}, {150, 118}, Rgb8(210, 50, 36));
    c.FillCircle(128, 130, 10, Rgb8(250, 220, 70));
    c.Ring(128, 130, 16, 3, Rgb8(250, 220, 70));
    return c.Image();
}

// A helicopter down in the jungle at dusk, smoke rising.
TextureImage MissionHuey() {
    Canvas c(256, 256);
    c.Shade([](float, float y, Rgba) { return Mix(Rgb8(232, 140, 60), Rgb8(90, 60, 90), 1 - y / 256); });
    c.FillCircle(70, 150, 34, Rgb8(255, 206, 110));
    for (int i = 0; i < 9; ++i) {
        // Dividing by 8 takes the nine puffs from t = 0 to exactly 1: they climb from y 160 to 30,
        // grow from radius 10 to 32 and thin from 0.8 to 0.4 opacity.
        const float t = i / 8.0f;
        c.FillCircle(168 + 30 * t * t + 6 * std::sin(i * 1.7f), 160 - 130 * t, 10 + 22 * t, Rgb8(60, 56, 54, 0.8f - 0.4f * t));
    }
    // Comes after the smoke and the sun so that the trees cover their lower parts, and before the
    // silhouette, which must stay in front.
    JungleCanopy(c, 170, 310);
    const Rgba ink = Rgb8(16, 16, 14);
    // The silhouette, nose down in the trees.
    c.FillEllipse(150, 178, 42, 20, ink);
    c.Line({115, 172}, {40, 150}, 10, ink);
    c.FillPolygon({{40, 150}, {32, 126}, {44, 128}, {50, 150}}, ink);
    c.Line({150, 156}, {150, 146}, 5, ink);
    c.Line({78, 132}, {226, 156}, 4, ink);
    c.Line({150, 146}, {212, 196}, 4, ink);
    return c.Image();
}

// The mouth of a tunnel in the earth, its lid thrown back.
TextureImage MissionTunnel() {
    Canvas c(256, 256);
    c.Shade([](float x, float y, Rgba) {
        const float strata = std::sin((y + 12 * ValueNoise(x / 30, y / 30, 321)) / 9);
        return Scaled(Mix(Rgb8(120, 88, 54), Rgb8(150, 116, 74), Fractal(x / 24, y / 24, 322, 3)), 0.9f + 0.1f * strata);
    });
    // A second pass over the finished earth: one noise value sets both the ragged lower edge of
    // the grass and its shade, and pixels below that edge keep their colour.
    c.Shade([](float x, float y, Rgba now) {
        const float t = ValueNoise(x / 12, y / 12, 324);
        return y < 60 + 20 * t ? Mix(Rgb8(40, 84, 34), Rgb8(70, 120, 48), t) : now;
    });
    c.FillEllipse(128, 150, 78, 58, Rgb8(92, 64, 36));
    c.FillEllipse(128, 152, 62, 46, Rgb8(8, 6, 4));
    c.FillEllipse(128, 160, 40, 28, Rgb8(0, 0, 0));
    for (float x : {108.0f, 148.0f}) c.Line({x, 120}, {x, 200}, 6, Rgb8(150, 120, 70));
    for (float y = 132; y < 200; y += 16) c.Line({108, y}, {148, y}, 4, Rgb8(150, 120, 70));
    c.FillPolygon({{44, 106}, {112, 96}, {104, 60}, {36, 70}}, Rgb8(96, 70, 40));
    c.FillEllipse(70, 80, 24, 10, Rgb8(60, 110, 44));
    return c.Image();
}

}  // namespace

TextureImage PaintMissionPicture(int which) {
    // The map is also the fallback, so an unknown number still yields a picture.
    switch (which) {
        case 1: return MissionHuey();
        case 2: return MissionTunnel();
        default: return MissionMap();
    }
}

// A sergeant's three chevrons.
TextureImage PaintLeaderIcon() {
    Canvas c(64, 64);
    for (int i = 0; i < 3; ++i) {
        // The dark stroke, 11 wide, measures about 12.7 down a slanting arm, just under the step
        // of 13, so neighbouring chevrons do not run together.
        const float y = 14 + i * 13;
        c.Polyline({{8, y + 14}, {32, y}, {56, y + 14}}, 11, Rgb8(20, 18, 12));
        c.Polyline({{8, y + 14}, {32, y}, {56, y + 14}}, 7, Rgb8(250, 206, 50));
    }
    return c.Image();
}

// A field radio with its handset and whip antenna.
TextureImage PaintRadioIcon() {
    Canvas c(64, 64);
    const Rgba dark = Rgb8(20, 22, 16);
    // The antenna goes first so that the case covers its foot.
    c.Line({40, 20}, {54, 2}, 4, dark);
    c.FillRoundRect(12, 20, 52, 60, 5, dark);
    c.FillRoundRect(15, 23, 49, 57, 3, Rgb8(96, 112, 64));
    c.FillRect(19, 28, 37, 36, dark);
    for (float x : {24.0f, 34.0f, 44.0f}) c.FillCircle(x, 47, 3.5f, dark);
    c.Polyline({{8, 26}, {4, 40}, {10, 52}}, 5, dark);
    return c.Image();
}

TextureImage PaintPanel() {
    Canvas c(64, 64);
    c.Shade([](float, float y, Rgba) { return Mix(Rgb8(30, 38, 24, 0.88f), Rgb8(16, 20, 14, 0.88f), y / 64); });
    return c.Image();
}

// Looking through field glasses: black all round two overlapping circles, a scale in the middle.
TextureImage PaintReconView() {
    constexpr int kW = 512, kH = 288;
    Canvas c(kW, kH);
    const float r = 128, cy = kH / 2.0f, lx = kW / 2.0f - 92, rx = kW / 2.0f + 92;
    c.Shade([=](float x, float y, Rgba) {
        // Distance to the nearer centre less the radius, negative inside either circle. The
        // centres are 184 apart, less than the diameter of 256, so the two openings join into one.
        const float d = std::min(std::hypot(x - lx, y - cy), std::hypot(x - rx, y - cy)) - r;
        // Softens the rim over 10 pixels: clear at d = -5, half black at 0 and fully black at 5.
        const float a = std::clamp(d / 10 + 0.5f, 0.0f, 1.0f);
        return Rgba{0, 0, 0, a};
    });
    const Rgba ink = Rgb8(0, 0, 0, 0.75f);
    c.Line({kW / 2.0f - 70, cy}, {kW / 2.0f + 70, cy}, 2, ink);
    // Seven ticks 20 pixels apart, the middle one twice as tall; the outermost, at 60, stand 10
    // short of the bar's ends.
    for (int i = -3; i <= 3; ++i) c.Line({kW / 2.0f + i * 20, cy - (i ? 6 : 12)}, {kW / 2.0f + i * 20, cy + (i ? 6 : 12)}, 2, ink);
    return c.Image();
}

}  // namespace tf::content
