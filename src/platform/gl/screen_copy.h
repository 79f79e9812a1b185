#pragma once
// Stretches a map drawn at a reduced scale over the whole viewport, opaque, with one texture read
// per pixel; where a panel lies straight over the map, the panel's fill is blended in by the
// same pass, so those pixels are written once instead of copied and then blended over.

#include <string>
#include <vector>

#include "platform/gl/draw_counts.h"
#include "platform/gl/gl.h"
#include "platform/gl/texture_atlas.h"
#include "platform/ui/screen_layout.h"
#include "platform/vec.h"

namespace tf::gl {

// A panel's fill: its picture at `where` in the copy's picture, tinted; blended over the map as
// the interface's quads would blend it.
struct MapOverlay {
    ui::Rect rect;  // pixels, origin top-left
    AtlasSlot where;
    Colour tint;
};

class ScreenCopy {
public:
    ScreenCopy() = default;
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;
    ~ScreenCopy();

    bool Init(std::string& error);
    // Covers the w x h viewport with `map` (rows bottom up, its alpha ignored) and the overlays,
    // which must not overlap one another and all read `picture`; leaves alone the `hidden`
    // rectangles, which the caller paints over opaque. Leaves blending off.
    void Draw(GLuint map, int w, int h, const std::vector<MapOverlay>& overlays, GLuint picture,
              const std::vector<ui::Rect>& hidden, DrawCounts& counts);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    GLuint plain_ = 0, over_ = 0, vbo_ = 0;
    GLint plainScreen_ = -1, plainMap_ = -1, overScreen_ = -1, overMap_ = -1, overPicture_ = -1;
    std::vector<Vertex> verts_;

    void Quad(const ui::Rect& r, const AtlasSlot& where, Colour c);
    // The part `r` of the overlay, its picture cut to match.
    void Part(const MapOverlay& o, const ui::Rect& r);
};

}  // namespace tf::gl
