#pragma once
// A small painting surface for the procedural pictures: anti-aliased shapes laid over each other,
// lettering in our own stroke font, and per-pixel shading for noise. Pixel coordinates are
// continuous, origin at the top-left corner, pixel centres at +0.5.

#include <functional>
#include <string>
#include <vector>

#include "content/textures.h"

namespace tf::content {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0-255 channels, for readable colour tables.
constexpr Rgba Rgb8(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
// Inline: the painters call these at every pixel.
inline float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
inline Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Brighter or darker, alpha kept.
inline Rgba Scaled(Rgba c, float k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a}; }

struct P2 {
    float x, y;
};

enum class Align { Left, Centre };

class Canvas {
public:
    Canvas(int w, int h, Rgba fill = {0, 0, 0, 0});
    int W() const { return w_; }
    int H() const { return h_; }
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Paints colour c over pixel (x, y) with coverage 0..1.
    void Over(int x, int y, Rgba c, float cover = 1);

    void FillRect(float x0, float y0, float x1, float y1, Rgba c);
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c);
    void FillCircle(float cx, float cy, float r, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void Ring(float cx, float cy, float r, float width, Rgba c);
    void FillPolygon(const std::vector<P2>& pts, Rgba c);
    void Line(P2 a, P2 b, float width, Rgba c);
    void Polyline(const std::vector<P2>& pts, float width, Rgba c);

    // Lettering `height` pixels tall (capitals), strokes `stroke` wide, from (x, top); centred on
    // x with Align::Centre. Returns the width it took.
    float Text(const std::string& s, float x, float top, float height, float stroke, Rgba c,
               Align align = Align::Centre);
    // The same with a dark halo `halo` pixels wide round every stroke, for reading on busy ground.
    float OutlinedText(const std::string& s, float x, float top, float height, float stroke, float halo, Rgba c,
                       Rgba haloColour, Align align = Align::Centre);
    static float TextWidth(const std::string& s, float height);

    // Every pixel through f(x, y, current colour) -> new colour.
    void Shade(const std::function<Rgba(float x, float y, Rgba now)>& f);

    TextureImage Image() const;

private:
    int w_, h_;
    std::vector<Rgba> px_;

    // Paints c wherever sd(x, y), a signed distance in pixels (negative inside), is below 0.5,
    // within the box that bounds the shape.
    template <class Distance>
    void ShapeBy(float x0, float y0, float x1, float y1, Rgba c, const Distance& sd);
};

}  // namespace tf::content
