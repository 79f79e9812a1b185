#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "content/texture_library.h"

// The sides' counters seen with each kind of dichromacy. A dichromat lacks one of the three cone
// kinds; the simulation replaces the missing cone's response by the one the two left give white
// and an anchor hue the dichromat still sees as a normal eye does (blue for the red-green kinds,
// red for tritanopia), then compares colours in CIELAB.

namespace tf {
namespace {

using content::TextureImage;

struct Vec {
    double v[3];
};
struct Mat {
    double m[3][3];
    Vec operator*(const Vec& x) const {
        Vec r{};
        for (int i = 0; i < 3; ++i) r.v[i] = m[i][0] * x.v[0] + m[i][1] * x.v[1] + m[i][2] * x.v[2];
        return r;
    }
    Mat operator*(const Mat& o) const {
        Mat r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
        return r;
    }
};

Mat Inverse(const Mat& a) {
    const auto& m = a.m;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int a1 = (j + 1) % 3, a2 = (j + 2) % 3, b1 = (i + 1) % 3, b2 = (i + 2) % 3;
            r.m[i][j] = (m[a1][b1] * m[a2][b2] - m[a1][b2] * m[a2][b1]) / det;
        }
    return r;
}

// Linear sRGB to CIE XYZ (D65), and XYZ to cone responses, scaled so white gives equal responses.
const Mat kToXyz{{{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
const Mat kToCones{{{0.4002, 0.7076, -0.0808}, {-0.2263, 1.1653, 0.0457}, {0, 0, 0.9182}}};

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Vec LinearOf(double r, double g, double b) { return {{ToLinear(r), ToLinear(g), ToLinear(b)}}; }

// The dichromat's view in linear sRGB: the `missing` cone (0 long, 1 middle, 2 short) answers as
// the plane through black, white and `anchor` says.
Mat Dichromat(int missing, Vec anchor) {
    const Mat rgbToCones = kToCones * kToXyz;
    const Vec w = rgbToCones * Vec{{1, 1, 1}}, a = rgbToCones * anchor;
    const int k0 = (missing + 1) % 3, k1 = (missing + 2) % 3;
    const double det = w.v[k0] * a.v[k1] - w.v[k1] * a.v[k0];
    const double x = (w.v[missing] * a.v[k1] - w.v[k1] * a.v[missing]) / det;
    const double y = (w.v[k0] * a.v[missing] - w.v[missing] * a.v[k0]) / det;
    Mat fold{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    fold.m[missing][missing] = 0;
    fold.m[missing][k0] = x;
    fold.m[missing][k1] = y;
    return Inverse(rgbToCones) * fold * rgbToCones;
}

struct Vision {
    const char* name;
    Mat see;
};
const std::vector<Vision>& Visions() {
    static const std::vector<Vision> v = {
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protanopia", Dichromat(0, LinearOf(0, 0, 1))},
        {"deuteranopia", Dichromat(1, LinearOf(0, 0, 1))},
        {"tritanopia", Dichromat(2, LinearOf(1, 0, 0))},
    };
    return v;
}

struct Lab {
    double l, a, b;
};

Lab LabOf(Vec linear) {
    for (double& c : linear.v) c = std::clamp(c, 0.0, 1.0);
    const Vec xyz = kToXyz * linear, white = kToXyz * Vec{{1, 1, 1}};
    double f[3];
    for (int i = 0; i < 3; ++i) {
        const double t = xyz.v[i] / white.v[i];
        f[i] = t > 216.0 / 24389 ? std::cbrt(t) : t * 24389.0 / 3132 + 4.0 / 29;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

double Difference(Lab p, Lab q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// A picture's colour as it reads from a distance: its pixels blended in linear light.
Vec MeanColour(const TextureImage& img) {
    Vec sum{};
    const size_t n = img.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) sum.v[c] += ToLinear(img.rgba[i * 4 + c] / 255.0);
    for (double& c : sum.v) c /= double(n);
    return sum;
}

struct Seen {
    std::string name;
    Vec colour;
};

std::vector<Seen> Faces(const std::vector<int>& weapons) {
    std::vector<Seen> v;
    for (int w : weapons) v.push_back({"face " + std::to_string(w), MeanColour(content::PaintFace(w))});
    return v;
}

// The weapons' faces as each side carries them, the generic face first.
const std::vector<int> kUsFaces = {0, 2, 4, 6, 8, 10}, kVcFaces = {1, 3, 5, 7, 9};
const char* const kTerrains[] = {"clear", "jungle", "trail", "stream", "tall grass", "dense jungle"};

std::vector<Seen> Terrains() {
    std::vector<Seen> v;
    for (int t = 0; t < 6; ++t) v.push_back({kTerrains[t], MeanColour(content::PaintTerrain(t))});
    return v;
}

// The simulation itself: colours that differ only in what the missing cone answers look the
// same, white stays white, and the same two colours are far apart to a normal eye.
TEST(ColourVision, EachDichromatLosesOnlyItsMissingCone) {
    const Mat rgbToCones = kToCones * kToXyz, conesToRgb = Inverse(rgbToCones);
    const Vec grey = LinearOf(0.5, 0.5, 0.5);
    for (int missing = 0; missing < 3; ++missing) {
        const Vision& v = Visions()[size_t(missing) + 1];
        SCOPED_TRACE(v.name);
        Vec cones = rgbToCones * grey;
        cones.v[missing] *= 1.3;
        const Vec shifted = conesToRgb * cones;
        EXPECT_GT(Difference(LabOf(grey), LabOf(shifted)), 10);
        EXPECT_LT(Difference(LabOf(v.see * grey), LabOf(v.see * shifted)), 0.5);
        EXPECT_LT(Difference(LabOf(v.see * Vec{{1, 1, 1}}), Lab{100, 0, 0}), 0.5);
    }
}

// CIE76 differences: about 2.3 is the least a viewer notices between two patches side by side.
// A counter must be told at a glance and at the size of a fingertip, so the sides are held more
// than ten times that apart, and every counter several times it clear of the ground it stands on.
// The lightness step alone is one a viewer with no colour vision at all still sees.
constexpr double kSidesApart = 30, kClearOfGround = 15, kSidesLightnessApart = 8;

TEST(ColourVision, TheSidesStayApartFromEachOtherAndFromEveryGround) {
    const std::vector<Seen> us = Faces(kUsFaces), vc = Faces(kVcFaces), ground = Terrains();
    for (const Vision& v : Visions()) {
        SCOPED_TRACE(v.name);
        for (const Seen& a : us)
            for (const Seen& b : vc) {
                const Lab p = LabOf(v.see * a.colour), q = LabOf(v.see * b.colour);
                EXPECT_GE(Difference(p, q), kSidesApart) << "US " << a.name << " / NVA-VC " << b.name;
                // Lightness alone tells them apart, whatever the colours.
                EXPECT_GE(std::fabs(p.l - q.l), kSidesLightnessApart) << "US " << a.name << " / NVA-VC " << b.name;
            }
        for (const std::vector<Seen>* side : {&us, &vc})
            for (const Seen& f : *side)
                for (const Seen& g : ground)
                    EXPECT_GE(Difference(LabOf(v.see * f.colour), LabOf(v.see * g.colour)), kClearOfGround)
                        << (side == &us ? "US " : "NVA-VC ") << f.name << " on " << g.name;
    }
}

// A badge's plate against the face around it, its lettering against its plate: the plate must
// stand out as a shape (3:1 in WCAG luminance, as a control's outline must) and its lettering read
// as text (4.5:1), for every kind of colour vision, on every face of both sides.
constexpr double kPlateContrast = 3, kLetteringContrast = 4.5, kBadgeApart = 25;

double Luminance(Vec linear) {
    for (double& c : linear.v) c = std::clamp(c, 0.0, 1.0);
    return (kToXyz * linear).v[1];
}

double Contrast(Vec p, Vec q) {
    const double a = Luminance(p), b = Luminance(q);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Mean colours, in linear light, of a badge's plate and its lettering, and of the face in a ring
// a few pixels wide round the plate.
struct BadgeOnFace {
    Vec plate{}, lettering{}, around{};
    int plateN = 0, letteringN = 0, aroundN = 0;
};

Vec Linear(const TextureImage& img, size_t px) {
    return LinearOf(img.rgba[px * 4] / 255.0, img.rgba[px * 4 + 1] / 255.0, img.rgba[px * 4 + 2] / 255.0);
}

void Add(Vec& sum, int& n, Vec v) {
    for (int c = 0; c < 3; ++c) sum.v[c] += v.v[c];
    ++n;
}

BadgeOnFace Measure(const TextureImage& badge, const TextureImage& letters, const TextureImage& face) {
    constexpr int kRing = 4;
    const int w = badge.w, h = badge.h;
    auto alpha = [](const TextureImage& img, int x, int y) { return img.rgba[(size_t(y) * img.w + x) * 4 + 3]; };
    BadgeOnFace m;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = size_t(y) * w + x;
            if (alpha(letters, x, y) == 255) {
                Add(m.lettering, m.letteringN, Linear(badge, px));
            } else if (alpha(badge, x, y) == 255 && alpha(letters, x, y) == 0) {
                Add(m.plate, m.plateN, Linear(badge, px));
            } else if (alpha(badge, x, y) == 0) {
                bool near = false;
                for (int dy = -kRing; dy <= kRing && !near; ++dy)
                    for (int dx = -kRing; dx <= kRing && !near; ++dx) {
                        const int u = x + dx, v = y + dy;
                        near = u >= 0 && v >= 0 && u < w && v < h && alpha(badge, u, v) == 255;
                    }
                if (near) Add(m.around, m.aroundN, Linear(face, px));
            }
        }
    for (auto [sum, n] : {std::pair{&m.plate, m.plateN}, {&m.lettering, m.letteringN}, {&m.around, m.aroundN}})
        for (double& c : sum->v) c /= std::max(n, 1);
    return m;
}

TEST(ColourVision, EveryBadgeStandsOutOnEveryFaceAndItsLetteringOnItsPlate) {
    std::vector<int> faces = kUsFaces;
    faces.insert(faces.end(), kVcFaces.begin(), kVcFaces.end());
    for (const char* name : content::kBadgeNames) {
        const TextureImage badge = content::PaintBadge(name), letters = content::PaintBadgeLettering(name);
        for (int wpn : faces) {
            const BadgeOnFace m = Measure(badge, letters, content::PaintFace(wpn));
            ASSERT_GT(m.plateN, 500) << name;
            ASSERT_GT(m.letteringN, 200) << name;
            ASSERT_GT(m.aroundN, 200) << name;
            for (const Vision& v : Visions()) {
                SCOPED_TRACE(std::string(name) + " on face " + std::to_string(wpn) + ", " + v.name);
                const Vec plate = v.see * m.plate, lettering = v.see * m.lettering, around = v.see * m.around;
                EXPECT_GE(Contrast(plate, around), kPlateContrast);
                EXPECT_GE(Contrast(lettering, plate), kLetteringContrast);
                EXPECT_GE(Difference(LabOf(plate), LabOf(around)), kBadgeApart);
            }
        }
    }
}

// The lightness of each pixel of a plate's band (the ring outside its inner disc and inside its
// dark rim), as a dichromat sees it.
std::vector<double> BandLightness(const TextureImage& img, const Mat& see) {
    std::vector<double> out;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const double dx = (x + 0.5) / img.w - 0.5, dy = (y + 0.5) / img.h - 0.5;
            const double r = std::sqrt(dx * dx + dy * dy) * 2;
            if (r < 0.7 || r > 0.93) continue;
            const size_t i = (size_t(y) * img.w + x) * 4;
            out.push_back(LabOf(see * LinearOf(img.rgba[i] / 255.0, img.rgba[i + 1] / 255.0, img.rgba[i + 2] / 255.0)).l);
        }
    return out;
}

double Spread(const std::vector<double>& v) {
    double mean = 0, sq = 0;
    for (double x : v) mean += x;
    mean /= double(std::max<size_t>(1, v.size()));
    for (double x : v) sq += (x - mean) * (x - mean);
    return std::sqrt(sq / double(std::max<size_t>(1, v.size())));
}

// The base plates tell who may still act: ready (green) and acted (grey) differ in lightness for
// every kind of colour vision, and each plate has a pattern of its own on its band: ready plain,
// acted dotted, out of command (amber) striped.
constexpr double kPlatesLightnessApart = 20, kPatterned = 8, kPlain = 3;

TEST(ColourVision, TheBasePlatesDifferInLightnessAndPattern) {
    const TextureImage plates[] = {content::PaintBasePlate(0), content::PaintBasePlate(1), content::PaintBasePlate(2)};
    for (const Vision& v : Visions()) {
        SCOPED_TRACE(v.name);
        EXPECT_GE(LabOf(v.see * MeanColour(plates[0])).l - LabOf(v.see * MeanColour(plates[1])).l, kPlatesLightnessApart)
            << "ready / acted";
        EXPECT_LT(Spread(BandLightness(plates[0], v.see)), kPlain) << "the ready plate's band is plain";
        EXPECT_GE(Spread(BandLightness(plates[1], v.see)), kPatterned) << "the acted plate's band is dotted";
        EXPECT_GE(Spread(BandLightness(plates[2], v.see)), kPatterned) << "the out-of-command plate's band is striped";
    }
}

}  // namespace
}  // namespace tf
