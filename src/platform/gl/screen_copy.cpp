/*
 * Covers a viewport with a map texture, mixing panel fills into it in the shader, from one vertex
 * buffer and at most two draws. Draw gathers the quads on the CPU first: those showing the bare
 * map, then the pieces of the overlays, and the count between the two groups tells where the
 * second program takes over. Both vertex shaders work out the map coordinates from the pixel
 * position, so a vertex carries picture coordinates and tint for the overlays alone. Init has to
 * succeed first, as Draw returns at once without its programs.
 */
#include "platform/gl/screen_copy.h"

#include "platform/gl/shader.h"
#include "platform/ui/panels_over_map.h"

namespace tf::gl {

namespace {

// The map's rows run bottom up.
const char* kPlainVertex = R"(
attribute vec2 aPos;
uniform vec2 uScreen;
varying vec2 vMap;
void main() {
    vMap = vec2(aPos.x / uScreen.x, 1.0 - aPos.y / uScreen.y);
    gl_Position = vec4(vMap * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Opaque: blended models leave the map's alpha below one here and there.
const std::string kPlainFragment = std::string(kFragmentPrecision) + R"(
uniform sampler2D uMap;
varying vec2 vMap;
void main() {
    gl_FragColor = vec4(texture2D(uMap, vMap).rgb, 1.0);
}
)";

const char* kOverVertex = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aTint;
uniform vec2 uScreen;
varying vec2 vMap;
varying vec2 vUV;
varying vec4 vTint;
void main() {
    vMap = vec2(aPos.x / uScreen.x, 1.0 - aPos.y / uScreen.y);
    vUV = aUV;
    vTint = aTint;
    gl_Position = vec4(vMap * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The blend the interface's quads get, source alpha over one minus it, done in the shader.
const std::string kOverFragment = std::string(kFragmentPrecision) + R"(
uniform sampler2D uMap;
uniform sampler2D uPicture;
varying vec2 vMap;
varying vec2 vUV;
varying vec4 vTint;
void main() {
    vec4 p = texture2D(uPicture, vUV) * vTint;
    gl_FragColor = vec4(mix(texture2D(uMap, vMap).rgb, p.rgb, p.a), 1.0);
}
)";

// The eight floats of a Vertex: position, picture coordinates, tint. Vertex, this stride and the
// offsets in Pointers have to change together.
constexpr GLsizei kStride = 8 * sizeof(float);

// Starts the attributes at vertex `first`, since DrawTriangles is given a count but no start. With
// `first` = 6 the positions begin at byte 192, the picture coordinates at 200 and the tint at 208.
// The vertex buffer must be bound by then, because GL ties each pointer to the buffer bound at the
// call.
void Pointers(size_t first) {
    const auto at = [first](size_t floats) {
        return reinterpret_cast<const void*>(first * kStride + floats * sizeof(float));
    };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, at(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, at(2));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, at(4));
}

}  // namespace

ScreenCopy::~ScreenCopy() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (plain_) glDeleteProgram(plain_);
    if (over_) glDeleteProgram(over_);
}

bool ScreenCopy::Init(std::string& error) {
    plain_ = BuildProgram(kPlainVertex, kPlainFragment.c_str(), {"aPos"}, error);
    // Left at 0 when the first program failed, so testing over_ alone, here and in Draw, covers
    // both.
    over_ = plain_ ? BuildProgram(kOverVertex, kOverFragment.c_str(), {"aPos", "aUV", "aTint"}, error) : 0;
    if (!over_) return false;
    plainScreen_ = glGetUniformLocation(plain_, "uScreen");
    plainMap_ = glGetUniformLocation(plain_, "uMap");
    overScreen_ = glGetUniformLocation(over_, "uScreen");
    overMap_ = glGetUniformLocation(over_, "uMap");
    overPicture_ = glGetUniformLocation(over_, "uPicture");
    glGenBuffers(1, &vbo_);
    return true;
}

void ScreenCopy::Quad(const ui::Rect& r, const AtlasSlot& s, Colour c) {
    const float x1 = r.x + r.w, y1 = r.y + r.h;
    const Vertex a{r.x, r.y, s.u0, s.v0, c.r, c.g, c.b, c.a}, b{x1, r.y, s.u1, s.v0, c.r, c.g, c.b, c.a},
        d{x1, y1, s.u1, s.v1, c.r, c.g, c.b, c.a}, e{r.x, y1, s.u0, s.v1, c.r, c.g, c.b, c.a};
    verts_.insert(verts_.end(), {a, b, d, a, d, e});
}

// Maps the part's edges linearly from the overlay's rectangle to its slot: for a panel 100 wide at
// x = 50 with u from 0.2 to 0.6, a part starting at x = 75 starts at u = 0.3. It divides by the
// panel's width and height, so Draw passes over empty panels.
void ScreenCopy::Part(const MapOverlay& o, const ui::Rect& r) {
    const ui::Rect& f = o.rect;
    const AtlasSlot& s = o.where;
    const auto u = [&](float x) { return s.u0 + (s.u1 - s.u0) * (x - f.x) / f.w; };
    const auto v = [&](float y) { return s.v0 + (s.v1 - s.v0) * (y - f.y) / f.h; };
    Quad(r, AtlasSlot{s.texture, u(r.x), v(r.y), u(r.x + r.w), v(r.y + r.h)}, o.tint);
}

void ScreenCopy::Draw(GLuint map, int w, int h, const std::vector<MapOverlay>& overlays, GLuint picture,
                      const std::vector<ui::Rect>& hidden, DrawCounts& counts) {
    if (!over_ || w <= 0 || h <= 0) return;
    // The plain pass leaves out the overlays as well as the hidden rectangles, because the second
    // pass writes the map under a panel itself.
    std::vector<ui::Rect> holes = hidden;
    for (const MapOverlay& o : overlays) holes.push_back(o.rect);
    verts_.clear();
    for (const ui::Rect& r : ui::RectsAround({0, 0, float(w), float(h)}, holes)) Quad(r, {}, {});
    const size_t plain = verts_.size();
    for (const MapOverlay& o : overlays)
        if (o.rect.w > 0 && o.rect.h > 0)
            for (const ui::Rect& r : ui::RectsAround(o.rect, hidden)) Part(o, r);
    // Both shaders put out the finished colour with alpha 1, so there is nothing left for the
    // blend stage to do.
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(counts, map);
    glEnableVertexAttribArray(0);
    for (int a = 1; a < 4; ++a) glDisableVertexAttribArray(a);
    glUseProgram(plain_);
    glUniform2f(plainScreen_, float(w), float(h));
    glUniform1i(plainMap_, 0);
    Pointers(0);
    DrawTriangles(counts, GLsizei(plain), false);
    // No piece of a panel shows, so the second program and its picture are not needed.
    if (verts_.size() == plain) return;
    glUseProgram(over_);
    glUniform2f(overScreen_, float(w), float(h));
    glUniform1i(overMap_, 0);
    glUniform1i(overPicture_, 1);
    glActiveTexture(GL_TEXTURE1);
    BindTexture(counts, picture);
    // Unit 0 is made active again so that later binds do not land on the picture's unit.
    glActiveTexture(GL_TEXTURE0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    Pointers(plain);
    DrawTriangles(counts, GLsizei(verts_.size() - plain), false);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
}

}  // namespace tf::gl
