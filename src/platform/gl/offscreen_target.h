#pragma once
// A framebuffer of our own to draw into: a colour texture and a depth buffer.

#include "platform/gl/gl.h"

namespace tf::gl {

struct OffscreenTarget {
    GLuint fbo = 0, colour = 0, depth = 0;
    int w = 0, h = 0;
    GLint filter = 0;  // how the colour texture is read
};

// Made and left bound; false (with nothing left made) when the driver cannot complete it.
// `filter` is how the colour texture is read when drawn elsewhere.
bool MakeTarget(int w, int h, GLint filter, OffscreenTarget& t);
// Whether the bound framebuffer, made of an RGBA texture and a 16-bit depth renderbuffer as
// ours are, is complete. WebGL 1 promises that pair always is, so a browser skips the check: it
// waits for the GPU process, tens of milliseconds on a slow phone's first frame.
bool TargetComplete();
// Frees what it holds; safe on an empty one.
void DropTarget(OffscreenTarget& t);

}  // namespace tf::gl
