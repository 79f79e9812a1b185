#pragma once
// What one frame asked of the GPU: draw calls, triangles and texture binds, counted where they
// are issued.

#include "platform/gl/gl.h"

namespace tf::gl {

struct DrawCounts {
    int drawCalls = 0;
    long triangles = 0;
    int textureBinds = 0;
};

// glDrawElements / glDrawArrays of triangles, counted.
inline void DrawTriangles(DrawCounts& c, GLsizei vertices, bool indexed, GLenum indexType = GL_UNSIGNED_SHORT) {
    if (vertices <= 0) return;
    if (indexed)
        glDrawElements(GL_TRIANGLES, vertices, indexType, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, vertices);
    ++c.drawCalls;
    c.triangles += vertices / 3;
}

inline void BindTexture(DrawCounts& c, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    ++c.textureBinds;
}

}  // namespace tf::gl
