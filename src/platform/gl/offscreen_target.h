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
// Frees what it holds; safe on an empty one.
void DropTarget(OffscreenTarget& t);

}  // namespace tf::gl
