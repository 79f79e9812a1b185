/*
 * Paints shapes and stroke lettering into a float pixel buffer and converts it to 8-bit RGBA. The
 * shape methods give ShapeBy a bounding box and a signed-distance function; ShapeBy turns distance
 * into coverage and Over blends the colour in. Text sends its strokes through Polyline. Blending
 * reads what is already there, so call order is paint order.
 */
#include "content/canvas.h"

#include <algorithm>
#include <cmath>

#include "content/stroke_font.h"

namespace tf::content {

namespace {

// Clamping t to the segment rounds its ends. With no length t stays 0 and the result is the
// distance to a, which Polyline uses for a single point.
float SegmentDistance(float px, float py, P2 a, P2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    float t = l2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Canvas::Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(size_t(w) * h, fill) {}

// Outside the canvas this gives a default Rgba, which is opaque black, not transparent.
Rgba Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    return px_[size_t(y) * w_ + x];
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y) * w_ + x] = c;
}

void Canvas::Over(int x, int y, Rgba c, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgba& d = px_[size_t(y) * w_ + x];
    const float sa = Clamp01(c.a * cover);
    if (sa <= 0) return;
    // Source-over with unmultiplied colour, hence the division by the new alpha. Half-opaque over
    // half-opaque gives 0.5 + 0.5 * 0.5 = 0.75, two thirds of it from the new colour.
    const float oa = sa + d.a * (1 - sa);
    auto ch = [&](float s, float dd) { return oa > 0 ? (s * sa + dd * d.a * (1 - sa)) / oa : s; };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), oa};
}

// A template, so the distance is worked out inline at every pixel of the box.
template <class Distance>
void Canvas::ShapeBy(float x0, float y0, float x1, float y1, Rgba c, const Distance& sd) {
    // The extra pixel on each side keeps the soft edge; the clamp to the canvas leaves an empty
    // loop for shapes well outside it.
    const int ix0 = std::max(0, int(std::floor(x0 - 1))), iy0 = std::max(0, int(std::floor(y0 - 1)));
    const int ix1 = std::min(w_ - 1, int(std::ceil(x1 + 1))), iy1 = std::min(h_ - 1, int(std::ceil(y1 + 1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Sampled at the pixel centre: distance 0 covers half, -0.5 or less covers fully, 0.5
            // or more paints nothing.
            const float cover = Clamp01(0.5f - sd(x + 0.5f, y + 0.5f));
            if (cover > 0) Over(x, y, c, cover);
        }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Rgba c) { FillRoundRect(x0, y0, x1, y1, 0, c); }

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // A radius over half the shorter side is cut to it, so a 40 by 20 box takes at most 10.
    const float r = std::min({radius, hx, hy});
    ShapeBy(x0, y0, x1, y1, c, [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Canvas::FillCircle(float cx, float cy, float r, Rgba c) {
    ShapeBy(cx - r, cy - r, cx + r, cy + r, c, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
}

// An approximate distance, exact along the shorter axis but too small along the longer: with radii
// 10 and 5, a point 2 beyond the long end gives (1.2 - 1) * 5 = 1. Both radii must be non-zero.
void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    ShapeBy(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float x, float y) {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry, k = std::sqrt(nx * nx + ny * ny);
        return (k - 1) * std::min(rx, ry);
    });
}

void Canvas::Ring(float cx, float cy, float r, float width, Rgba c) {
    const float o = r + width / 2;
    ShapeBy(cx - o, cy - o, cx + o, cy + o, c,
            [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Canvas::FillPolygon(const std::vector<P2>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const P2& p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    ShapeBy(x0, y0, x1, y1, c, [&pts](float x, float y) {
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const P2 a = pts[j], b = pts[i];
            d = std::min(d, SegmentDistance(x, y, a, b));
            // Even-odd count of the edges to the right of the point. An edge with both ends on one
            // side of y, level ones included, fails the first test, so the division never meets a
            // zero height.
            if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        }
        return inside ? -d : d;
    });
}

void Canvas::Line(P2 a, P2 b, float width, Rgba c) {
    const float h = width / 2;
    ShapeBy(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, c,
            [=](float x, float y) { return SegmentDistance(x, y, a, b) - h; });
}

void Canvas::Polyline(const std::vector<P2>& pts, float width, Rgba c) {
    if (pts.empty()) return;
    const float h = width / 2;
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const P2& p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // One shape, so the joints are not painted twice.
    ShapeBy(x0 - h, y0 - h, x1 + h, y1 + h, c, [&pts, h](float x, float y) {
        float d = SegmentDistance(x, y, pts[0], pts[0]);
        for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(x, y, pts[i - 1], pts[i]));
        return d - h;
    });
}

float Canvas::TextWidth(const std::string& s, float height) {
    if (s.empty()) return 0;
    // No gap follows the last glyph: n characters take n - 1 advances and one glyph width.
    return (kGlyphAdvance * (s.size() - 1) + kGlyphW) * height / kGlyphH;
}

float Canvas::Text(const std::string& s, float x, float top, float height, float stroke, Rgba c, Align align) {
    const float unit = height / kGlyphH, width = TextWidth(s, height);
    float pen = align == Align::Centre ? x - width / 2 : x;
    for (char ch : s) {
        for (const auto& line : GlyphStrokes(ch)) {
            std::vector<P2> pts;
            for (const P2& p : line) pts.push_back({pen + p.x * unit, top + p.y * unit});
            // Strokes are painted one by one, so a translucent colour builds up where they cross.
            Polyline(pts, stroke, c);
        }
        pen += kGlyphAdvance * unit;
    }
    return width;
}

float Canvas::OutlinedText(const std::string& s, float x, float top, float height, float stroke, float halo, Rgba c,
                           Rgba haloColour, Align align) {
    // The whole halo goes down first, so no letter's halo covers its neighbour. Stroke 2 with halo
    // 1.5 is painted 5 wide.
    Text(s, x, top, height, stroke + 2 * halo, haloColour, align);
    return Text(s, x, top, height, stroke, c, align);
}

void Canvas::Shade(const std::function<Rgba(float, float, Rgba)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) px_[size_t(y) * w_ + x] = f(x + 0.5f, y + 0.5f, px_[size_t(y) * w_ + x]);
}

// Alpha stays unmultiplied and rows run from the top. Values outside 0..1 are clamped only in the
// copy; 0.5 becomes 127.5 and rounds to 128.
TextureImage Canvas::Image() const {
    TextureImage img;
    img.w = w_;
    img.h = h_;
    img.rgba.resize(px_.size() * 4);
    // Rounds half away from zero as lround would; in double the half is added exactly.
    auto byte = [](float v) { return uint8_t(int(double(Clamp01(v) * 255) + 0.5)); };
    for (size_t i = 0; i < px_.size(); ++i) {
        img.rgba[i * 4] = byte(px_[i].r);
        img.rgba[i * 4 + 1] = byte(px_[i].g);
        img.rgba[i * 4 + 2] = byte(px_[i].b);
        img.rgba[i * 4 + 3] = byte(px_[i].a);
    }
    return img;
}

}  // namespace tf::content
