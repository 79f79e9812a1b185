/*
 * Decides frame by frame whether a kept picture can stand in for drawing the still scenery, and
 * holds and copies that picture. StillRule compares each view with the one before and with the one
 * kept; StillLayer owns the target that BeginKeep binds for drawing. Lay then joins the kept depth
 * to the frame's colour until Leave parts them, while LayBare copies the colour alone. Init must
 * come before either copy.
 */
#include "platform/gl/still_layer.h"

#include <algorithm>

#include "platform/gl/shader.h"

namespace tf::gl {

namespace {

// Texel for pixel: the kept picture is read at its texels' centres, nearest, so the copy is exact.
const std::string kFragment = std::string(kFragmentPrecision) + R"(
uniform sampler2D uTex;
varying vec2 vUV;
void main() {
    gl_FragColor = texture2D(uTex, vUV);
}
)";

}  // namespace

// The matrices are compared exactly, so the slightest camera movement makes another view; the
// detail level is compared by address.
bool StillView::operator==(const StillView& o) const {
    return w == o.w && h == o.h && detail == o.detail && std::equal(viewProj.m, viewProj.m + 16, o.viewProj.m) &&
           batches == o.batches;
}

// Servable views A, A, B, A give Draw, Keep, Draw, Reuse: the picture of A outlives a short visit
// to B, and is given up only when another view has rested.
StillRule::Use StillRule::Next(const StillView& view, bool servable) {
    const bool rested = seen_ && view == last_;
    // Noted even when the frame is not servable, so a view can come to rest during such frames.
    last_ = view;
    seen_ = true;
    if (!servable) return Use::Draw;
    if (kept_ && view == view_) return Use::Reuse;
    if (!rested) return Use::Draw;
    view_ = view;
    // Set before the picture is drawn. A caller that then fails to draw it has to call Forget, or
    // the next equal view is answered with Reuse.
    kept_ = true;
    return Use::Keep;
}

StillLayer::~StillLayer() {
    Drop();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (program_) glDeleteProgram(program_);
}

bool StillLayer::Init(std::string& error) {
    program_ = BuildProgram(kWholeScreenVertex, kFragment.c_str(), {"aPos"}, error);
    if (!program_) return false;
    tex_ = glGetUniformLocation(program_, "uTex");
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kWholeScreenCorners, kWholeScreenCorners, GL_STATIC_DRAW);
    return true;
}

bool StillLayer::BeginKeep(int w, int h) {
    if ((kept_.w != w || kept_.h != h || !kept_.fbo) && !MakeTarget(w, h, GL_NEAREST, kept_)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.fbo);
    return true;
}

bool StillLayer::Lay(const OffscreenTarget& frame, DrawCounts& counts) {
    if (!kept_.fbo || kept_.w != frame.w || kept_.h != frame.h || !frame.colour) return false;
    if (!mixFbo_) glGenFramebuffers(1, &mixFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, mixFbo_);
    // Attached for this frame only: the frame's texture may be made again before the next.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, kept_.depth);
    // Checked once for each pair: the check waits for the GPU, and in a browser it held up the
    // page's other work. Attachments of the same sizes and formats complete alike.
    const Attached now{frame.colour, kept_.depth, frame.w, frame.h};
    if (!(now == complete_)) {
        if (!TargetComplete()) {
            Leave(frame);
            return false;
        }
        complete_ = now;
    }
    Copy(counts);
    return true;
}

bool StillLayer::LayBare(int w, int h, DrawCounts& counts) const {
    if (!kept_.fbo || kept_.w != w || kept_.h != h) return false;
    Copy(counts);
    return true;
}

// With the depth test off GL writes no depth either, so the kept depth attached by Lay survives
// this quad. The caller has to set its own state, program and attribute pointers again before
// drawing on.
void StillLayer::Copy(DrawCounts& counts) const {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glUniform1i(tex_, 0);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(counts, kept_.colour);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (int a = 1; a < 3; ++a) glDisableVertexAttribArray(a);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    DrawTriangles(counts, 6, false);
    for (int a = 1; a < 3; ++a) glEnableVertexAttribArray(a);
}

// Acts on whichever framebuffer is bound, so the one Lay bound must still be bound here; otherwise
// another would lose its colour.
void StillLayer::Leave(const OffscreenTarget& frame) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.fbo);
}

void StillLayer::Drop() {
    if (mixFbo_) glDeleteFramebuffers(1, &mixFbo_);
    mixFbo_ = 0;
    // GL may hand out deleted names again, so an old match must not vouch for a new pair.
    complete_ = {};
    DropTarget(kept_);
}

}  // namespace tf::gl
