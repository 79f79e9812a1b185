#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art_noise.h"
#include "content/canvas.h"
#include "content/stroke_font.h"
#include "content/texture_library.h"
#include "content/weapon_symbols.h"

// The unit counters as a wargamer knows them: the side's colour, a band with the side's letters,
// the weapon in a panel and its code beneath. The sides part by lightness as well as by hue, so
// that they stay apart for every kind of colour vision: the US pale blue with navy lettering, the
// NVA-VC a strong orange with dark brown. The corners of the band are kept clear for the leader
// and status badges, which lie over the face on a sheet of their own.

namespace tf::content {

namespace {

constexpr int kFace = 256;
// The face's lettering, in picture pixels: the side's letters in the band, the code beneath.
constexpr float kTagHeight = 54, kNameHeight = 62, kNameWidth = kFace - 20;
// Letters are narrowed down to this share of their width before they are made smaller.
constexpr float kNarrowest = 0.7f;

struct SideLook {
    Rgba fieldTop, fieldBottom, frame, band, bandText, panel, ink, wood, name;
    const char* tag;
    const char* generic;
};

const SideLook kUS{Rgb8(240, 246, 255), Rgb8(226, 237, 255), Rgb8(104, 144, 218), Rgb8(200, 221, 252),
                   Rgb8(22, 44, 110),   Rgb8(252, 253, 255), Rgb8(28, 54, 124),   Rgb8(110, 84, 60),
                   Rgb8(22, 44, 110),   "US",                "US ARMY"};
const SideLook kVC{Rgb8(255, 190, 78),  Rgb8(255, 170, 54),  Rgb8(176, 82, 12),   Rgb8(246, 140, 36),
                   Rgb8(56, 22, 2),     Rgb8(255, 234, 184), Rgb8(46, 20, 4),     Rgb8(118, 58, 24),
                   Rgb8(56, 22, 2),     "VC",                "NVA-VC"};

// Side by weapon: the generic faces 0 and 1, then the weapons as the two sides carry them.
bool IsUS(int wpn) { return wpn == 0 || wpn == 2 || wpn == 4 || wpn == 6 || wpn == 8 || wpn == 10; }

const char* const kCodes[] = {"", "", "M-16", "AK-47", "M-60", "RPD", "M-79", "RPG", "SGN", "SKS", "CAR-15"};

struct Lettering {
    float height, narrow;  // capitals' height, and the share of their width kept
};

// The largest lettering up to `height` that fits `width`, narrowed first.
Lettering FitLettering(const std::string& s, float height, float width) {
    const float w = Canvas::TextWidth(s, height);
    if (w <= width) return {height, 1};
    if (w * kNarrowest <= width) return {height, width / w};
    return {height * width / (w * kNarrowest), kNarrowest};
}

// Stencil capitals centred on x, each glyph and gap narrowed by `l.narrow`.
void Letter(Canvas& c, const std::string& s, float x, float top, Lettering l, float stroke, Rgba col) {
    const float unit = l.height / kGlyphH, across = unit * l.narrow;
    float pen = x - Canvas::TextWidth(s, l.height) * l.narrow / 2;
    for (char ch : s) {
        for (const auto& line : GlyphStrokes(ch)) {
            std::vector<P2> pts;
            for (const P2& p : line) pts.push_back({pen + p.x * across, top + p.y * unit});
            c.Polyline(pts, stroke, col);
        }
        pen += kGlyphAdvance * across;
    }
}

std::string FaceName(int wpn) { return wpn < 2 ? (IsUS(wpn) ? kUS.generic : kVC.generic) : kCodes[wpn]; }

}  // namespace

float FaceLabelShare(int wpn) {
    wpn = std::clamp(wpn, 0, 10);
    const float tag = FitLettering(IsUS(wpn) ? kUS.tag : kVC.tag, kTagHeight, 100).height;
    return std::min(tag, FitLettering(FaceName(wpn), kNameHeight, kNameWidth).height) / kFace;
}

TextureImage PaintFace(int wpn) {
    wpn = std::clamp(wpn, 0, 10);
    const SideLook& s = IsUS(wpn) ? kUS : kVC;
    Canvas c(kFace, kFace, s.frame);
    // Cardboard: a gentle fall of light and a fine grain.
    c.Shade([&s](float x, float y, Rgba now) {
        const bool inside = x > 6 && y > 6 && x < kFace - 6 && y < kFace - 6;
        if (!inside) return now;
        Rgba col = Mix(s.fieldTop, s.fieldBottom, y / kFace);
        return Scaled(col, 0.95f + 0.1f * ValueNoise(x * 0.35f, y * 0.35f, 5));
    });
    c.FillRoundRect(9, 9, kFace - 9, 78, 6, s.band);
    const Lettering tag = FitLettering(s.tag, kTagHeight, 100);
    Letter(c, s.tag, kFace / 2.0f, 43.5f - tag.height / 2, tag, 9, s.bandText);
    c.FillRoundRect(22, 86, kFace - 22, 170, 10, s.ink);
    c.FillRoundRect(25, 89, kFace - 25, 167, 8, s.panel);
    DrawWeaponSymbol(c, wpn, {38, 92, 1.8f}, s.ink, s.wood);
    const std::string name = FaceName(wpn);
    const Lettering nm = FitLettering(name, kNameHeight, kNameWidth);
    Letter(c, name, kFace / 2.0f, 210 - nm.height / 2, nm, std::max(6.0f, nm.height * 0.17f), s.name);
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
