#include <algorithm>
#include <cmath>
#include <string>

#include "content/art_noise.h"
#include "content/canvas.h"
#include "content/texture_library.h"
#include "content/weapon_symbols.h"

// The unit counters as a wargamer knows them: the side's colour, a band with the side's letters,
// the weapon in a light panel and its code beneath. The corners of the band are kept clear for
// the leader and status badges, which lie over the face on a sheet of their own.

namespace tf::content {

namespace {

constexpr int kFace = 256;

struct SideLook {
    Rgba fieldTop, fieldBottom, frame, band, bandText, panel, ink, wood, name;
    const char* tag;
    const char* generic;
};

const SideLook kUS{Rgb8(104, 128, 70), Rgb8(76, 98, 50), Rgb8(30, 42, 22), Rgb8(48, 64, 34), Rgb8(236, 230, 196),
                   Rgb8(232, 228, 204), Rgb8(22, 26, 18), Rgb8(110, 76, 44), Rgb8(240, 236, 210), "US", "US ARMY"};
const SideLook kVC{Rgb8(214, 182, 118), Rgb8(188, 152, 92), Rgb8(112, 28, 20), Rgb8(172, 36, 26), Rgb8(250, 214, 64),
                   Rgb8(244, 232, 198), Rgb8(30, 22, 16), Rgb8(128, 70, 34), Rgb8(44, 24, 14), "VC", "NVA-VC"};

// Side by weapon: the generic faces 0 and 1, then the weapons as the two sides carry them.
bool IsUS(int wpn) { return wpn == 0 || wpn == 2 || wpn == 4 || wpn == 6 || wpn == 8 || wpn == 10; }

const char* const kCodes[] = {"", "", "M-16", "AK-47", "M-60", "RPD", "M-79", "RPG", "SGN", "SKS", "CAR-15"};

// The largest lettering up to `height` that fits `width`.
float FitHeight(const std::string& s, float height, float width) {
    const float w = Canvas::TextWidth(s, height);
    return w > width ? height * width / w : height;
}

}  // namespace

TextureImage PaintFace(int wpn) {
    wpn = std::clamp(wpn, 0, 10);
    const SideLook& s = IsUS(wpn) ? kUS : kVC;
    Canvas c(kFace, kFace, s.frame);
    // Cardboard: a gentle fall of light and a fine grain.
    c.Shade([&s](float x, float y, Rgba now) {
        const bool inside = x > 9 && y > 9 && x < kFace - 9 && y < kFace - 9;
        if (!inside) return now;
        Rgba col = Mix(s.fieldTop, s.fieldBottom, y / kFace);
        return Scaled(col, 0.95f + 0.1f * ValueNoise(x * 0.35f, y * 0.35f, 5));
    });
    c.FillRoundRect(9, 9, kFace - 9, 60, 6, s.band);
    const float tagH = FitHeight(s.tag, 34, 70);
    c.Text(s.tag, kFace / 2.0f, 35 - tagH / 2, tagH, 7, s.bandText);
    c.FillRoundRect(22, 70, kFace - 22, 168, 10, s.ink);
    c.FillRoundRect(25, 73, kFace - 25, 165, 8, s.panel);
    DrawWeaponSymbol(c, wpn, {30, 80, 1.96f}, s.ink, s.wood);
    const std::string name = wpn < 2 ? s.generic : kCodes[wpn];
    const float nameH = FitHeight(name, 52, kFace - 40);
    c.Text(name, kFace / 2.0f, 208 - nameH / 2, nameH, std::max(6.0f, nameH * 0.2f), s.name);
    return c.Image();
}

TextureImage PaintBasePlate(int state) {
    struct PlateLook {
        Rgba band, inner;
        bool stripes;
    };
    // Green: ready and in command; grey: done this turn (and every enemy); amber with hazard
    // stripes: ready but out of command.
    const PlateLook looks[] = {{Rgb8(70, 190, 70), Rgb8(34, 92, 34), false},
                               {Rgb8(112, 112, 108), Rgb8(64, 64, 62), false},
                               {Rgb8(236, 150, 28), Rgb8(110, 68, 18), true}};
    const PlateLook& p = looks[std::clamp(state, 0, 2)];
    constexpr int kSize = 128;
    Canvas c(kSize, kSize, p.band);
    c.Shade([&p](float x, float y, Rgba now) {
        const float dx = x / kSize - 0.5f, dy = y / kSize - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
        if (r < 0.62f) return Scaled(p.inner, 0.9f + 0.2f * (1 - r));
        Rgba col = p.band;
        if (p.stripes && std::fmod(x + y + 1000, 22) < 9) col = Rgb8(40, 30, 14);
        if (r > 0.97f) col = Scaled(col, 0.6f);
        return col;
    });
    c.Ring(kSize / 2.0f, kSize / 2.0f, kSize * 0.31f, 3, Rgb8(20, 20, 18));
    return c.Image();
}

TextureImage PaintBadge(const std::string& badge) {
    Canvas c(kFace, kFace);
    const Rgba dark = Rgb8(20, 18, 14), white = Rgb8(250, 248, 240);
    if (badge == "HQ") {
        c.FillRoundRect(10, 10, 84, 64, 10, dark);
        c.FillRoundRect(14, 14, 80, 60, 7, Rgb8(250, 206, 50));
        c.Text("HQ", 47, 23, 28, 6.5f, dark);
    } else if (badge == "PIN") {
        c.FillRoundRect(168, 10, 246, 64, 10, dark);
        c.FillRoundRect(172, 14, 242, 60, 7, Rgb8(214, 40, 30));
        c.Text("PIN", 207, 26, 22, 5.5f, white);
    } else if (badge == "PANIC") {
        c.FillPolygon({{208, 2}, {252, 74}, {164, 74}}, dark);
        c.FillPolygon({{208, 14}, {242, 68}, {174, 68}}, Rgb8(255, 170, 20));
        c.Text("!", 208, 32, 30, 8, dark);
    } else if (badge == "XKNOWN") {
        c.OutlinedText("?", kFace / 2.0f, 78, 84, 16, 7, white, dark);
    } else if (badge == "DECOY") {
        c.FillRoundRect(28, 184, kFace - 28, 236, 10, dark);
        c.Text("DECOY", kFace / 2.0f, 195, 30, 6.5f, Rgb8(250, 206, 50));
    }
    return c.Image();
}

}  // namespace tf::content
