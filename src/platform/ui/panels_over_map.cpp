/*
 * Works out which parts of the interface lie straight over the map, and cuts an area into
 * rectangles that avoid given boxes. PanelsOverMap and OpaqueBoxes read the same widget list,
 * whose order is the drawing order. OpaqueBoxes returns rectangles in the form RectsAround takes
 * as holes. RectsAround trims the holes with Clip and hands BandAround one horizontal band at a
 * time.
 */
#include "platform/ui/panels_over_map.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui/look.h"

namespace tf::ui {

namespace {

// What the interface painter draws something for.
bool Draws(const SceneObject& o) {
    return (o.image && o.image->shown && !o.image->picture.empty()) || o.button || o.dropdown || o.slider ||
           (o.text && !o.text->text.empty());
}

bool IsPanel(const SceneObject& o) { return o.image && o.image->shown && o.image->picture == "panel"; }

// Boxes that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Clip(const Rect& r, const Rect& to) {
    const float x0 = std::max(r.x, to.x), y0 = std::max(r.y, to.y);
    const float x1 = std::min(r.x + r.w, to.x + to.w), y1 = std::min(r.y + r.h, to.y + to.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The stretches of [x0, x1) that no hole spanning the band [y0, y1) covers.
void BandAround(float x0, float x1, float y0, float y1, const std::vector<Rect>& holes, std::vector<Rect>& out) {
    std::vector<std::pair<float, float>> cut;
    // RectsAround makes each hole's top and bottom a band edge, so a hole either spans the band or
    // misses it, and partial cover needs no handling.
    for (const Rect& h : holes)
        if (h.y <= y0 && h.y + h.h >= y1) cut.emplace_back(h.x, h.x + h.w);
    std::sort(cut.begin(), cut.end());
    // x is how far the band is dealt with; it must not move back when a hole lies inside an
    // earlier one. From 0 to 100 with holes 10 to 50 and 20 to 30, the pieces are 0 to 10 and 50
    // to 100.
    float x = x0;
    for (const auto& [a, b] : cut) {
        if (a > x) out.push_back({x, y0, a - x, y1 - y0});
        x = std::max(x, b);
    }
    if (x1 > x) out.push_back({x, y0, x1 - x, y1 - y0});
}

}  // namespace

// The pointers lead into `widgets` and hold as long as its elements stay in place.
std::vector<const Widget*> PanelsOverMap(const std::vector<Widget>& widgets) {
    std::vector<const Widget*> out;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets[i];
        if (!w.obj || !IsPanel(*w.obj)) continue;
        const bool covered = std::any_of(widgets.begin(), widgets.begin() + long(i), [&](const Widget& e) {
            return e.obj && Draws(*e.obj) && Overlap(e.rect, w.rect);
        });
        if (!covered) out.push_back(&w);
    }
    return out;
}

std::vector<Rect> OpaqueBoxes(const std::vector<Widget>& widgets) {
    static_assert(kLook.button.a >= 1 && kLook.buttonHover.a >= 1 && kLook.buttonDown.a >= 1 && kLook.buttonOff.a >= 1,
                  "a box beneath which nothing is drawn must hide it");
    std::vector<Rect> out;
    for (const Widget& w : widgets)
        if (w.obj && (w.obj->button || w.obj->dropdown || w.obj->slider)) out.push_back(w.rect);
    return out;
}

std::vector<Rect> RectsAround(const Rect& area, const std::vector<Rect>& holes) {
    std::vector<Rect> inside;
    std::vector<float> ys{area.y, area.y + area.h};
    for (const Rect& h : holes) {
        const Rect c = Clip(h, area);
        if (c.w <= 0 || c.h <= 0) continue;
        inside.push_back(c);
        ys.push_back(c.y);
        ys.push_back(c.y + c.h);
    }
    std::sort(ys.begin(), ys.end());
    // Equal edges would make bands of no height. An area of no height is left with one edge, and
    // so gives no rectangles.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Rect> out;
    for (size_t k = 0; k + 1 < ys.size(); ++k) BandAround(area.x, area.x + area.w, ys[k], ys[k + 1], inside, out);
    return out;
}

}  // namespace tf::ui
