#include "platform/gl/quad_batch.h"

#include "platform/gl/shader.h"

namespace tf::gl {

namespace {

const char* kVertex = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aColour;
uniform vec2 uScreen;
varying vec2 vUV;
varying vec4 vColour;
void main() {
    vUV = aUV;
    vColour = aColour;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Glyph atlases hold coverage in alpha only.
const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTex;
uniform float uAlphaOnly;
varying vec2 vUV;
varying vec4 vColour;
void main() {
    vec4 t = texture2D(uTex, vUV);
    t = mix(t, vec4(1.0, 1.0, 1.0, t.a), uAlphaOnly);
    gl_FragColor = t * vColour;
}
)";

}  // namespace

QuadBatch::~QuadBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (program_) glDeleteProgram(program_);
}

bool QuadBatch::Init(GLuint white, std::string& error) {
    white_ = white;
    program_ = BuildProgram(kVertex, kFragment, {"aPos", "aUV", "aColour"}, error);
    if (!program_) return false;
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    uTex_ = glGetUniformLocation(program_, "uTex");
    uAlphaOnly_ = glGetUniformLocation(program_, "uAlphaOnly");
    glGenBuffers(1, &vbo_);
    return true;
}

void QuadBatch::Begin(int fbW, int fbH, DrawCounts& counts) {
    counts_ = &counts;
    w_ = fbW;
    h_ = fbH;
    verts_.clear();
    texture_ = white_;
    alphaOnly_ = false;
}

void QuadBatch::Use(GLuint texture, bool alphaOnly) {
    if (texture == texture_ && alphaOnly == alphaOnly_) return;
    Flush();
    texture_ = texture;
    alphaOnly_ = alphaOnly;
}

void QuadBatch::Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Colour c) {
    const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a},
        d{x1, y1, u1, v1, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
    verts_.insert(verts_.end(), {a, b, d, a, d, e});
}

void QuadBatch::Fill(const ui::Rect& r, Colour c) {
    Use(white_, false);
    Push(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1, c);
}

void QuadBatch::Frame(const ui::Rect& r, float t, Colour c) {
    Fill({r.x, r.y, r.w, t}, c);
    Fill({r.x, r.y + r.h - t, r.w, t}, c);
    Fill({r.x, r.y + t, t, r.h - 2 * t}, c);
    Fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void QuadBatch::Picture(const ui::Rect& r, GLuint texture, Colour tint) {
    Use(texture ? texture : white_, false);
    Push(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1, tint);
}

void QuadBatch::Arrow(const ui::Rect& r, Colour c) {
    Use(white_, false);
    const Vertex a{r.x, r.y + r.h / 3, 0, 0, c.r, c.g, c.b, c.a},
        b{r.x + r.w, r.y + r.h / 3, 0, 0, c.r, c.g, c.b, c.a}, d{r.x + r.w / 2, r.y + r.h, 0, 0, c.r, c.g, c.b, c.a};
    verts_.insert(verts_.end(), {a, b, d});
}

void QuadBatch::Text(const FontFace& face, const std::string& utf8, float x, float baseline, Colour c) {
    Use(face.texture, true);
    for (int cp : DecodeUtf8(utf8)) {
        const GlyphQuad& g = face.Glyph(cp);
        if (g.x1 > g.x0) Push(x + g.x0, baseline + g.y0, x + g.x1, baseline + g.y1, g.u0, g.v0, g.u1, g.v1, c);
        x += g.advance;
    }
}

void QuadBatch::End() { Flush(); }

void QuadBatch::Flush() {
    if (verts_.empty()) return;
    glUseProgram(program_);
    glUniform2f(uScreen_, float(w_), float(h_));
    glUniform1i(uTex_, 0);
    glUniform1f(uAlphaOnly_, alphaOnly_ ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(*counts_, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    DrawTriangles(*counts_, GLsizei(verts_.size()), false);
    verts_.clear();
}

}  // namespace tf::gl
