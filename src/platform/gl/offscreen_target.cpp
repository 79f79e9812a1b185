/*
 * Builds and frees the framebuffer, colour texture and depth buffer of a target as one set, so a
 * target holds either all three or none.
 */
#include "platform/gl/offscreen_target.h"

namespace tf::gl {

bool MakeTarget(int w, int h, GLint filter, OffscreenTarget& t) {
    // Frees the old set first, so a target can be remade at a new size without leaking.
    DropTarget(t);
    glGenTextures(1, &t.colour);
    glBindTexture(GL_TEXTURE_2D, t.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2.0 samples textures whose sides are not powers of two only with clamped edges and
    // no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    t.w = w;
    t.h = h;
    t.filter = filter;
    if (TargetComplete()) return true;
    // On failure the default framebuffer is left bound, not the caller's earlier one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DropTarget(t);
    return false;
}

bool TargetComplete() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
#endif
}

void DropTarget(OffscreenTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.colour) glDeleteTextures(1, &t.colour);
    // Zeroed names make a second call do nothing.
    t = {};
}

}  // namespace tf::gl
