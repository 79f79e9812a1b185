/*
 * Gathers triangles in memory and sends them to the GPU in one draw when a needed texture changes
 * or the batch ends. Init comes once, then Begin, the drawing calls and End for each round.
 * Triangles are drawn in the order they were queued, so later ones cover earlier ones. Glyphs and
 * pictures have a texture slot each, and every vertex carries the mode that tells the shader which
 * to read. Blending is left to the caller.
 */
#include "platform/gl/quad_batch.h"

#include "platform/gl/shader.h"

namespace tf::gl {

namespace {

// aMode: 0 a flat colour, 1 a glyph's coverage from uGlyphs, 2 a picture from uPicture. Fills,
// text and pictures interleave without a draw call between them while the two textures stay.
const char* kVertex = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aColour;
attribute float aMode;
uniform vec2 uScreen;
varying vec2 vUV;
varying vec4 vColour;
varying float vMode;
void main() {
    vUV = aUV;
    vColour = aColour;
    vMode = aMode;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Glyph atlases hold coverage in alpha only; pictures may sit in a large atlas page.
const std::string kFragment = std::string(kFragmentPrecision) + R"(
uniform sampler2D uGlyphs;
uniform sampler2D uPicture;
varying vec2 vUV;
varying vec4 vColour;
varying float vMode;
void main() {
    vec4 t = vec4(1.0);
    if (vMode > 1.5) t = texture2D(uPicture, vUV);
    else if (vMode > 0.5) t.a = texture2D(uGlyphs, vUV).a;
    gl_FragColor = t * vColour;
}
)";

// The fragment shader tells these apart at 0.5 and 1.5, halfway between the values, so a slightly
// inexact interpolated mode still picks the right branch.
constexpr float kFlat = 0, kGlyph = 1, kPicture = 2;

}  // namespace

QuadBatch::~QuadBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (program_) glDeleteProgram(program_);
}

bool QuadBatch::Init(GLuint white, std::string& error) {
    white_ = white;
    // Flush addresses the attributes as 0 to 3 in the order of this list.
    program_ = BuildProgram(kVertex, kFragment.c_str(), {"aPos", "aUV", "aColour", "aMode"}, error);
    if (!program_) return false;
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    uGlyphs_ = glGetUniformLocation(program_, "uGlyphs");
    uPicture_ = glGetUniformLocation(program_, "uPicture");
    glGenBuffers(1, &vbo_);
    return true;
}

// Keeps a pointer to the counts, which must therefore outlive the drawing up to End. Anything
// queued but not flushed is discarded.
void QuadBatch::Begin(int fbW, int fbH, DrawCounts& counts) {
    counts_ = &counts;
    w_ = fbW;
    h_ = fbH;
    verts_.clear();
    // Both slots start with a real texture, so a batch of fills alone still has something bound
    // for each sampler.
    glyphs_ = picture_ = white_;
    mode_ = kFlat;
}

void QuadBatch::Use(GLuint texture, float mode) {
    mode_ = mode;
    GLuint& slot = mode == kGlyph ? glyphs_ : picture_;
    // Flat quads read no texture and leave both slots alone: text, a fill and more text in the
    // same face stay in one draw.
    if (mode == kFlat || texture == slot) return;
    // The queued quads were meant for the old texture, so they must go out before the slot
    // changes.
    Flush();
    slot = texture;
}

// Two triangles share the diagonal from top left (a) to bottom right (d). The mode comes from the
// last Use, which must precede this.
void QuadBatch::Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Colour c) {
    const float m = mode_;
    const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, m}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, m},
        d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, m}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, m};
    verts_.insert(verts_.end(), {a, b, d, a, d, e});
}

void QuadBatch::Fill(const ui::Rect& r, Colour c) {
    Use(0, kFlat);
    Push(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1, c);
}

void QuadBatch::Frame(const ui::Rect& r, float t, Colour c) {
    Fill({r.x, r.y, r.w, t}, c);
    Fill({r.x, r.y + r.h - t, r.w, t}, c);
    // The side strips leave out the corners, which a translucent colour would otherwise darken or
    // tint twice.
    Fill({r.x, r.y + t, t, r.h - 2 * t}, c);
    Fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void QuadBatch::Picture(const ui::Rect& r, GLuint texture, Colour tint, const AtlasSlot& where) {
    if (!texture) return Fill(r, tint);
    Use(texture, kPicture);
    Push(r.x, r.y, r.x + r.w, r.y + r.h, where.u0, where.v0, where.u1, where.v1, tint);
}

void QuadBatch::Arrow(const ui::Rect& r, Colour c) {
    Use(0, kFlat);
    const Vertex a{r.x, r.y + r.h / 3, 0, 0, c.r, c.g, c.b, c.a, kFlat},
        b{r.x + r.w, r.y + r.h / 3, 0, 0, c.r, c.g, c.b, c.a, kFlat},
        d{r.x + r.w / 2, r.y + r.h, 0, 0, c.r, c.g, c.b, c.a, kFlat};
    verts_.insert(verts_.end(), {a, b, d});
}

void QuadBatch::Text(const FontFace& face, const std::string& utf8, float x, float baseline, Colour c) {
    Use(face.texture, kGlyph);
    for (int cp : DecodeUtf8(utf8)) {
        const GlyphQuad& g = face.Glyph(cp);
        // A glyph without width, such as a space, adds no quad but still moves the pen.
        if (g.x1 > g.x0) Push(x + g.x0, baseline + g.y0, x + g.x1, baseline + g.y1, g.u0, g.v0, g.u1, g.v1, c);
        x += g.advance;
    }
}

void QuadBatch::End() { Flush(); }

void QuadBatch::Flush() {
    if (verts_.empty()) return;
    glUseProgram(program_);
    glUniform2f(uScreen_, float(w_), float(h_));
    glUniform1i(uGlyphs_, 0);
    glUniform1i(uPicture_, 1);
    // Bound at every flush: a glyph atlas or picture made during the frame binds on its way up.
    glActiveTexture(GL_TEXTURE1);
    BindTexture(*counts_, picture_);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(*counts_, glyphs_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The whole buffer is specified anew at each flush, so its size follows the queue.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(Vertex);
    for (int a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    // The offsets mirror Vertex, counted in floats: position at 0, texture coordinate at 2, colour
    // at 4, mode at 8. A change to its fields must be repeated here.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
    DrawTriangles(*counts_, GLsizei(verts_.size()), false);
    // Only the mode's array is switched off again; 0 to 2 stay enabled.
    glDisableVertexAttribArray(3);
    verts_.clear();
}

}  // namespace tf::gl
