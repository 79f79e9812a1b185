#pragma once
// Screen-space drawing of rectangles, pictures and text, batched by texture: what the interface
// is painted with. Pixels, origin top-left.

#include <string>
#include <vector>

#include "platform/gl/draw_counts.h"
#include "platform/gl/font.h"
#include "platform/gl/gl.h"
#include "platform/gl/texture_atlas.h"
#include "platform/ui/screen_layout.h"
#include "platform/vec.h"

namespace tf::gl {

class QuadBatch {
public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    bool Init(GLuint white, std::string& error);
    // Counts what it draws into `counts` until the next Begin.
    void Begin(int fbW, int fbH, DrawCounts& counts);
    void Fill(const ui::Rect& r, Colour c);
    void Frame(const ui::Rect& r, float thickness, Colour c);
    // The picture at `where` in `texture` (the whole texture by default); a fill without one.
    void Picture(const ui::Rect& r, GLuint texture, Colour tint, const AtlasSlot& where = {});
    // A down-pointing triangle filling the rectangle's lower two thirds.
    void Arrow(const ui::Rect& r, Colour c);
    // One line from the pen at (x, baseline).
    void Text(const FontFace& face, const std::string& utf8, float x, float baseline, Colour c);
    void End();

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, mode;
    };
    GLuint program_ = 0, vbo_ = 0;
    GLint uScreen_ = -1, uGlyphs_ = -1, uPicture_ = -1;
    GLuint white_ = 0, glyphs_ = 0, picture_ = 0;
    float mode_ = 0;
    int w_ = 0, h_ = 0;
    std::vector<Vertex> verts_;
    DrawCounts* counts_ = nullptr;

    // The next quads' kind; a flush only when its texture differs from the one queued quads use.
    void Use(GLuint texture, float mode);
    void Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Colour c);
    void Flush();
};

}  // namespace tf::gl
