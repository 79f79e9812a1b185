/*
 * Paints a list of laid-out widgets as quads in list order, so a later widget covers an earlier
 * one. PaintInterface makes a Painter for the one call; its Element draws the parts an object has,
 * and these come down to fills, frames, pictures and text queued in the QuadBatch. The open list
 * and then the tooltip are queued last and so lie over the widgets. The batch must have had its
 * Begin before, and its End comes after. Widget rectangles are already in target pixels, while
 * those from the widget layer are multiplied by stateScale, and lengths written in the code by
 * scale.
 */
#include "platform/gl/interface_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/look.h"

namespace tf::gl {

namespace {

using ui::kLook;

enum class Align { Left, Centre };

struct Painter {
    QuadBatch& q;
    Font& font;
    GpuCache& cache;
    TextureAtlas& atlas;
    const InterfaceFrame& f;

    // The layout's size is in reference pixels: 24 at scale 1.5 asks for a 36-pixel face. Callers
    // must be ready for a null face.
    const FontFace* Face(const SceneObject& o) {
        const float size = o.layout ? o.layout->fontSize : 24;
        return font.At(int(std::lround(size * f.scale)));
    }

    // Wrapped to the box. A label sits in the middle of its box; a text's single line sits in the
    // middle of its box, more lines start at its top.
    void Words(const FontFace* face, const std::string& text, const ui::Rect& box, Align align, Colour c,
               float pad, bool label = false) {
        if (!face || text.empty()) return;
        // The width stays at least one pixel even when the padding is wider than the box.
        const std::vector<std::string> lines = face->Wrap(text, std::max(1.0f, box.w - 2 * pad));
        const float lh = face->lineHeight;
        // Two lines of 20 in a box 60 high start 10 down as a label and at the very top as a text.
        // A label taller than its box sticks out equally above and below.
        float top = lines.size() == 1 || label ? box.y + (box.h - lh * lines.size()) / 2 : box.y;
        // The shadow's offset grows with the text: one pixel for a line height of 18, two for 36.
        const float drop = std::max(1.0f, std::round(lh / 18));
        for (const std::string& line : lines) {
            const float w = face->Width(line);
            const float x = std::round(align == Align::Centre ? box.x + (box.w - w) / 2 : box.x + pad);
            // Only the pen is rounded, not the running top, so rounding errors do not add up from
            // line to line.
            const float base = std::round(top + face->ascent);
            // The shadow goes first so that the text covers it, and takes on the text's alpha so
            // that both fade together.
            q.Text(*face, line, x + drop, base + drop, Colour{kLook.shadow.r, kLook.shadow.g, kLook.shadow.b,
                                                              kLook.shadow.a * c.a});
            q.Text(*face, line, x, base, c);
            top += lh;
        }
    }

    // Two reference pixels, but never less than one target pixel, so edges survive small scales.
    float Edge() const { return std::max(1.0f, std::round(2 * f.scale)); }

    // Compares addresses, so filledPanels must point into the very vector being painted; a copied
    // widget would not be found.
    bool Filled(const ui::Widget& w) const {
        return f.filledPanels && std::find(f.filledPanels->begin(), f.filledPanels->end(), &w) != f.filledPanels->end();
    }

    void Panel(const ui::Widget& w) {
        // A second fill over a panel already blended with the map would apply its shade twice.
        if (!Filled(w)) {
            const PanelFill fill = PanelFillOf(cache, atlas);
            q.Picture(w.rect, fill.texture, fill.tint, fill.where);
        }
        q.Frame(w.rect, Edge(), kLook.panelEdge);
    }

    // Disabled outranks the pointer's states, and pressed counts only while the pointer is still
    // over the object: dragging off a held button shows its ordinary colour.
    void Box(const ui::Rect& r, const SceneObject& o, bool enabled) {
        const ui::WidgetLayer& s = *f.state;
        const bool hover = enabled && s.Hovered() == &o;
        const bool down = hover && s.Pressed() == &o;
        q.Fill(r, !enabled ? kLook.buttonOff : down ? kLook.buttonDown : hover ? kLook.buttonHover : kLook.button);
        q.Frame(r, Edge(), enabled ? kLook.edge : kLook.edgeOff);
    }

    // Flat-topped hexes in columns, odd columns half a cell down.
    void Cells(const ui::Rect& r, const Image& img) {
        const int cols = img.cellColumns;
        // Picture has checked that there is at least one column. An unfinished last row is
        // dropped: 23 cells in 5 columns give 4 rows.
        const int rows = int(img.cells.size()) / cols;
        if (rows <= 0) return;
        // The extra half row makes room for the lowered odd columns: 4 rows in a height of 90 are
        // 20 each, and the last odd cell ends at 4.5 * 20 = 90.
        const float cw = r.w / cols, ch = r.h / (rows + 0.5f);
        for (int i = 0; i < rows * cols; ++i) {
            const int row = i / cols, col = i % cols;
            const float y = r.y + (row + (col % 2 ? 0.5f : 0.0f)) * ch;
            // Rounding positions down and sizes up makes neighbours overlap instead of leaving
            // gaps: cells 10.4 wide start at 0, 10 and 20 and are 11 wide.
            q.Fill({std::floor(r.x + col * cw), std::floor(y), std::ceil(cw), std::ceil(ch)}, img.cells[i]);
        }
        q.Frame(r, Edge(), kLook.panelEdge);
    }

    void FieldPart(const ui::Rect& r, const SceneObject& o) {
        const TextField& t = *o.field;
        q.Fill(r, kLook.listRow);
        q.Frame(r, Edge(), t.editing ? kLook.tipEdge : kLook.edge);
        // The caret is a bar added to the text itself, so it stands at the end and is wrapped
        // along with it.
        Words(Face(o), t.text + (t.editing ? "|" : ""), r, Align::Left, kLook.label, 12 * f.scale);
    }

    // Cells win over a picture name, and the two panel names are drawn with an edge instead of
    // being looked up as plain pictures.
    void Picture(const ui::Widget& w, const Image& img) {
        if (img.shown && img.cellColumns > 0) return Cells(w.rect, img);
        if (!img.shown || img.picture.empty()) return;
        if (img.picture == "panel") return Panel(w);
        // A panel laid over another for a while, which must not show through it.
        if (img.picture == "panel_solid") {
            q.Fill(w.rect, kLook.listRow);
            return q.Frame(w.rect, Edge(), kLook.panelEdge);
        }
        Show(w.rect, img.picture);
    }

    // From the atlas, which the map's models share, when the picture is there; false without one.
    bool Show(const ui::Rect& r, const std::string& name) {
        // Pictures on the atlas page already in use join the queued quads, while a texture of
        // their own makes the batch flush.
        if (const AtlasSlot* s = atlas.Find(name)) {
            q.Picture(r, s->texture, Colour{}, *s);
            return true;
        }
        const GLuint t = cache.Texture(name);
        // A missing texture must stop here, because the batch would draw texture 0 as a plain
        // fill.
        if (t) q.Picture(r, t, Colour{});
        return t != 0;
    }

    void ButtonPart(const ui::Rect& r, const SceneObject& o) {
        const Button& b = *o.button;
        // A flat button has no box, mark or label of its own, just a half-transparent highlight
        // over the picture that Element drew before it.
        if (b.flat) {
            if (b.interactable && f.state->Hovered() == &o)
                q.Fill(r, Colour{kLook.buttonHover.r, kLook.buttonHover.g, kLook.buttonHover.b, 0.5f});
            return;
        }
        Box(r, o, b.interactable);
        // Frames grow inwards, so this thicker one covers the ordinary edge, and the label is
        // written over it.
        if (b.marked) q.Frame(r, 3 * Edge(), kLook.label);
        Words(Face(o), b.label, r, Align::Centre, b.interactable ? kLook.label : kLook.labelOff, 4 * f.scale, true);
    }

    void DropdownPart(const ui::Rect& r, const SceneObject& o) {
        const Dropdown& d = *o.dropdown;
        Box(r, o, d.interactable);
        // In a box 50 high the arrow is 16 wide. The caption stops 32 short of the right edge, and
        // the arrow begins 28.8 short of it.
        const float arrow = r.h * 0.32f;
        const ui::Rect caption{r.x, r.y, r.w - arrow * 2, r.h};
        // A value outside the options, such as -1, leaves the caption blank.
        if (d.value >= 0 && d.value < int(d.options.size()))
            Words(Face(o), d.options[d.value], caption, Align::Left, d.interactable ? kLook.label : kLook.labelOff,
                  12 * f.scale);
        // Arrow leaves the top third of its rectangle empty, so the rectangle is raised by 0.6 of
        // its height, not half, to bring the triangle nearer the middle.
        q.Arrow({r.x + r.w - arrow * 1.8f, r.y + r.h / 2 - arrow * 0.6f, arrow, arrow},
                d.interactable ? kLook.label : kLook.labelOff);
    }

    // The track as a button, its filled share up to the value, a handle there, and the label.
    void SliderPart(const ui::Rect& r, const SceneObject& o) {
        const Slider& sl = *o.slider;
        Box(r, o, sl.interactable);
        // Clamping keeps the fill inside the track. At scale 1, a value of 0.25 on an inner width
        // of 200 fills 50, and the 6-pixel handle starts at 47, centred on the fill's end.
        const float e = Edge(), v = std::clamp(sl.value, 0.0f, 1.0f);
        const ui::Rect inner{r.x + e, r.y + e, std::max(0.0f, r.w - 2 * e), std::max(0.0f, r.h - 2 * e)};
        q.Fill({inner.x, inner.y, inner.w * v, inner.h}, sl.interactable ? kLook.sliderFill : kLook.sliderFillOff);
        const float handle = std::max(2.0f, std::round(6 * f.scale));
        q.Fill({std::round(inner.x + inner.w * v - handle / 2), inner.y, handle, inner.h}, kLook.sliderHandle);
        const FontFace* face = Face(o);
        const float pad = 4 * f.scale;
        // SliderText measures with the same face and padding that Words uses below. Without a face
        // widths count as 0, and Words draws nothing.
        const std::string text = ui::SliderText(sl, r.w - 2 * pad, [face](const std::string& t) { return face ? face->Width(t) : 0.0f; });
        Words(face, text, r, Align::Centre, sl.interactable ? kLook.label : kLook.labelOff, pad, true);
    }

    void OpenList() {
        const ui::WidgetLayer& s = *f.state;
        const SceneObject* o = s.OpenDropdown();
        if (!o || !o->dropdown) return;
        const Dropdown& d = *o->dropdown;
        const ui::OpenList& list = s.List();
        // Bounded by the options as well as by the list's window, so the index stays below the
        // options' end.
        const int end = std::min(int(d.options.size()), list.First() + list.Shown());
        for (int i = list.First(); i < end; ++i) {
            ui::Rect r = s.OptionRect(i);
            r = {r.x * f.stateScale, r.y * f.stateScale, r.w * f.stateScale, r.h * f.stateScale};
            q.Fill(r, i == s.HoveredOption() ? kLook.listHover : kLook.listRow);
            // The tick follows the chosen value, not the hovered row, and being part of the text
            // it pushes that row's words right.
            const std::string mark = i == d.value ? "\u2713 " : "";
            Words(Face(*o), mark + d.options[i], r, Align::Left, kLook.label, 12 * f.scale);
        }
        const ui::Rect all = list.Frame();
        const float k = f.stateScale;
        q.Frame({all.x * k, all.y * k, all.w * k, all.h * k}, Edge(), kLook.panelEdge);
        // A shortened list shows where its shown rows stand among them all.
        if (list.Shown() < list.Count()) {
            // With 20 options, 5 shown from the 10th index and a height of 100, a row's share is
            // 5: the bar starts 50 down and is 25 long.
            const float w = std::max(3.0f, std::round(4 * f.scale)), share = all.h / list.Count();
            q.Fill({(all.x + all.w) * k - w - Edge(), (all.y + list.First() * share) * k, w, list.Shown() * share * k},
                   kLook.panelEdge);
        }
    }

    ui::Rect HoveredRect() const {
        for (const ui::Widget& w : *f.widgets)
            if (w.obj == f.state->Hovered()) return w.rect;
        return {};
    }

    // The hovered element's tooltip, beside it and clear of the other controls, over everything else.
    void Tip() {
        // Widgets are needed too, since the placing below reads them for the hovered rectangle and
        // its neighbours.
        const std::string* text = f.tip && f.widgets ? f.state->Tip().Text() : nullptr;
        const int pixels = int(ui::TooltipTextPixels(f.scale));
        const FontFace* face = text ? font.At(pixels) : nullptr;
        if (!face) return;
        const float k = f.stateScale, padX = std::round(8 * f.scale), padY = std::round(5 * f.scale);
        const float maxText = std::max(1.0f, ui::TooltipMaxWidth(f.scale, f.screenW) - 2 * padX);
        TooltipLines& t = *f.tip;
        // The line breaks depend on these three values alone, so the lines of an earlier frame are
        // reused until one of them changes.
        if (t.text != *text || t.pixels != pixels || t.maxWidth != maxText) {
            t.text = *text;
            t.pixels = pixels;
            t.maxWidth = maxText;
            t.lines = face->Wrap(t.text, maxText);
            t.width = 0;
            for (const std::string& line : t.lines) t.width = std::max(t.width, face->Width(line));
        }
        // The box fits the longest line, not the allowed width: 90.3 with a padding of 8 gives 91
        // + 16 = 107.
        const float w = std::ceil(t.width) + 2 * padX, h = face->lineHeight * t.lines.size() + 2 * padY;
        // The anchor is in the state's pixels and needs k; the widget rectangles are in target
        // pixels already.
        const ui::Rect r = ui::PlaceTooltipBeside(HoveredRect(), f.state->Tip().AnchorX() * k,
                                                  f.state->Tip().AnchorY() * k, w, h, ui::NeighbourControls(*f.widgets, f.state->Hovered()), f.screenW,
                                                  f.screenH, f.scale);
        q.Fill(r, kLook.tipPanel);
        q.Frame(r, std::max(1.0f, std::round(f.scale)), kLook.tipEdge);
        float base = r.y + padY + face->ascent;
        for (const std::string& line : t.lines) {
            q.Text(*face, line, std::round(r.x + padX), std::round(base), kLook.tipText);
            base += face->lineHeight;
        }
    }

    // An object may have several parts. Its image comes first so that the controls and text lie
    // over it.
    void Element(const ui::Widget& w) {
        const SceneObject& o = *w.obj;
        if (o.image) Picture(w, *o.image);
        if (o.button) ButtonPart(w.rect, o);
        if (o.dropdown) DropdownPart(w.rect, o);
        if (o.slider) SliderPart(w.rect, o);
        if (o.field) FieldPart(w.rect, o);
        // A drop-down's caption element is drawn by the drop-down itself, from its value.
        const bool caption = o.Parent() && o.Parent()->dropdown;
        if (o.text && !caption) {
            const Align align = o.layout && o.layout->anchor == 4 ? Align::Centre : Align::Left;
            Words(Face(o), o.text->text, w.rect, align, o.text->colour, 0);
        }
    }
};

}  // namespace

// The renderer asks here as well when it blends panels into the map, so both ways of drawing a
// panel use the same fill.
PanelFill PanelFillOf(GpuCache& cache, TextureAtlas& atlas) {
    if (const AtlasSlot* s = atlas.Find("panel")) return {s->texture, *s, Colour{}};
    if (const GLuint t = cache.Texture("panel")) return {t, AtlasSlot{}, Colour{}};
    return {0, AtlasSlot{}, kLook.panel};
}

void PaintInterface(QuadBatch& q, Font& font, GpuCache& cache, TextureAtlas& atlas, const InterfaceFrame& f) {
    Painter p{q, font, cache, atlas, f};
    if (f.widgets)
        for (const ui::Widget& w : *f.widgets) p.Element(w);
    if (f.state) {
        p.OpenList();
        p.Tip();
    }
}

}  // namespace tf::gl
