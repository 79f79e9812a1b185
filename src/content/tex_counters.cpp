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
// NVA-VC a strong orange with dark brown. The badges lie over the face on a sheet of their own,
// clear of its lettering.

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

// The side's letters in the band and the code beneath.
void LetterFace(Canvas& c, int wpn) {
    const SideLook& s = IsUS(wpn) ? kUS : kVC;
    const Lettering tag = FitLettering(s.tag, kTagHeight, 100);
    Letter(c, s.tag, kFace / 2.0f, 43.5f - tag.height / 2, tag, 9, s.bandText);
    const std::string name = FaceName(wpn);
    const Lettering nm = FitLettering(name, kNameHeight, kNameWidth);
    Letter(c, name, kFace / 2.0f, 210 - nm.height / 2, nm, std::max(6.0f, nm.height * 0.17f), s.name);
}

// A badge: a dark plate with light lettering, so that it stands out from the pale US and the
// orange NVA-VC faces alike. The leader's sits in the band's free corner; the states and the
// unknown mark lie over the weapon panel, each as tall as the face's own lettering.
struct BadgeLook {
    const char* name;
    float x0, y0, x1, y1, radius;
    Rgba plate, ink;
    const char* letters;
    Lettering lettering;
};

// The weapon panel's inside, less a margin of the panel's colour round the plate.
constexpr float kPlateX0 = 36, kPlateY0 = 93, kPlateX1 = kFace - 36, kPlateY1 = 163;
constexpr float kPlateRoom = kPlateX1 - kPlateX0 - 20;

const BadgeLook& BadgeLookOf(const std::string& badge) {
    const Rgba black = Rgb8(20, 18, 14), yellow = Rgb8(250, 206, 50), white = Rgb8(250, 248, 240);
    static const BadgeLook looks[] = {
        // Narrower than the face's letters may be, so that it keeps their height in the corner.
        {"HQ", 10, 10, 78, 77, 8, black, yellow, "HQ", {kTagHeight, 0.62f}},
        {"PIN", kPlateX0, kPlateY0, kPlateX1, kPlateY1, 10, Rgb8(170, 18, 18), white, "PIN",
         FitLettering("PIN", kTagHeight, kPlateRoom)},
        {"PANIC", kPlateX0, kPlateY0, kPlateX1, kPlateY1, 10, Rgb8(92, 28, 128), yellow, "PANIC",
         FitLettering("PANIC", kTagHeight, kPlateRoom)},
        {"XKNOWN", kPlateY0, kPlateY0, kFace - kPlateY0, kPlateY1, 35, Rgb8(34, 38, 48), white, "?", {56, 1}},
        {"DECOY", kPlateX0, kPlateY0, kPlateX1, kPlateY1, 10, black, yellow, "DECOY",
         FitLettering("DECOY", kTagHeight, kPlateRoom)},
    };
    static const BadgeLook none{"", 0, 0, 0, 0, 0, {}, {}, "", {0, 1}};
    for (const BadgeLook& b : looks)
        if (badge == b.name) return b;
    return none;
}

void LetterBadge(Canvas& c, const BadgeLook& b) {
    if (!*b.letters) return;
    const float stroke = b.lettering.height / 6;
    const float top = (b.y0 + b.y1) / 2 - b.lettering.height / 2;
    Letter(c, b.letters, (b.x0 + b.x1) / 2, top, b.lettering, stroke, b.ink);
}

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
    c.FillRoundRect(22, 86, kFace - 22, 170, 10, s.ink);
    c.FillRoundRect(25, 89, kFace - 25, 167, 8, s.panel);
    DrawWeaponSymbol(c, wpn, {38, 92, 1.8f}, s.ink, s.wood);
    LetterFace(c, wpn);
    return c.Image();
}

TextureImage PaintFaceLettering(int wpn) {
    Canvas c(kFace, kFace);
    LetterFace(c, std::clamp(wpn, 0, 10));
    return c.Image();
}

TextureImage PaintBasePlate(int state) {
    struct PlateLook {
        Rgba band, inner;
        bool stripes, dots;
    };
    // Green and plain: ready and in command; dark grey with black dots: done this turn (and every
    // enemy), far darker than the green, so that it reads apart without telling red from green;
    // amber with hazard stripes: ready but out of command.
    const PlateLook looks[] = {{Rgb8(70, 190, 70), Rgb8(34, 92, 34), false, false},
                               {Rgb8(88, 88, 85), Rgb8(50, 50, 48), false, true},
                               {Rgb8(236, 150, 28), Rgb8(110, 68, 18), true, false}};
    const PlateLook& p = looks[std::clamp(state, 0, 2)];
    constexpr int kSize = 128;
    Canvas c(kSize, kSize, p.band);
    c.Shade([&p](float x, float y, Rgba now) {
        const float dx = x / kSize - 0.5f, dy = y / kSize - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
        if (r < 0.62f) return Scaled(p.inner, 0.9f + 0.2f * (1 - r));
        Rgba col = p.band;
        if (p.stripes && std::fmod(x + y + 1000, 22) < 9) col = Rgb8(40, 30, 14);
        const float gx = std::fmod(x, 14) - 7, gy = std::fmod(y, 14) - 7;
        if (p.dots && gx * gx + gy * gy < 12) col = Rgb8(22, 22, 20);
        if (r > 0.97f) col = Scaled(col, 0.6f);
        return col;
    });
    c.Ring(kSize / 2.0f, kSize / 2.0f, kSize * 0.31f, 3, Rgb8(20, 20, 18));
    return c.Image();
}

TextureImage PaintBadge(const std::string& badge) {
    Canvas c(kFace, kFace);
    const BadgeLook& b = BadgeLookOf(badge);
    if (*b.name) c.FillRoundRect(b.x0, b.y0, b.x1, b.y1, b.radius, b.plate);
    LetterBadge(c, b);
    return c.Image();
}

TextureImage PaintBadgeLettering(const std::string& badge) {
    Canvas c(kFace, kFace);
    LetterBadge(c, BadgeLookOf(badge));
    return c.Image();
}

float BadgeLabelShare(const std::string& badge) { return BadgeLookOf(badge).lettering.height / kFace; }

}  // namespace tf::content
