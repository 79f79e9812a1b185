#include "platform/gl/still_layer.h"

#include <algorithm>

namespace tf::gl {

bool StillView::operator==(const StillView& o) const {
    return w == o.w && h == o.h && detail == o.detail && std::equal(viewProj.m, viewProj.m + 16, o.viewProj.m) &&
           batches == o.batches;
}

StillRule::Use StillRule::Next(const StillView& view, bool servable) {
    const bool rested = seen_ && view == last_;
    last_ = view;
    seen_ = true;
    if (!servable) return Use::Draw;
    if (kept_ && view == view_) return Use::Reuse;
    if (!rested) return Use::Draw;
    view_ = view;
    kept_ = true;
    return Use::Keep;
}

StillLayer::~StillLayer() { Drop(); }

bool StillLayer::BeginKeep(int w, int h) {
    if ((kept_.w != w || kept_.h != h || !kept_.fbo) && !MakeTarget(w, h, GL_NEAREST, kept_)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.fbo);
    return true;
}

bool StillLayer::Lay(const OffscreenTarget& frame, DrawCounts& counts) {
    if (!kept_.fbo || kept_.w != frame.w || kept_.h != frame.h || !frame.colour) return false;
    // A copy from framebuffer to texture: the driver moves the bytes as they are, with no shading.
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.fbo);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(counts, frame.colour);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, frame.w, frame.h);
    if (!mixFbo_) glGenFramebuffers(1, &mixFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, mixFbo_);
    // Attached for this frame only: the frame's texture may be made again before the next.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, kept_.depth);
    // Checked once for each pair: the check waits for the GPU, and in a browser it held up the
    // page's other work. Attachments of the same sizes and formats complete alike.
    const Attached now{frame.colour, kept_.depth, frame.w, frame.h};
    if (!(now == complete_)) {
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Leave(frame);
            return false;
        }
        complete_ = now;
    }
    return true;
}

void StillLayer::Leave(const OffscreenTarget& frame) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.fbo);
}

void StillLayer::Drop() {
    if (mixFbo_) glDeleteFramebuffers(1, &mixFbo_);
    mixFbo_ = 0;
    complete_ = {};
    DropTarget(kept_);
}

}  // namespace tf::gl
