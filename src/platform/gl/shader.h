#pragma once
// Compiling and linking GLSL ES 1.00 programs.

#include <string>
#include <vector>

#include "platform/gl/gl.h"

namespace tf::gl {

// Opens every fragment shader: texel coordinates of a large atlas page or a wide frame need more
// than half floats, where the device has them.
inline constexpr const char* kFragmentPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// For a pass over the whole frame drawn from `kWholeScreenCorners` at attribute 0: hands each
// fragment its place on the frame as vUV, 0 to 1 from the bottom left.
inline constexpr const char* kWholeScreenVertex = R"(
attribute vec2 aPos;
varying vec2 vUV;
void main() {
    vUV = aPos * 0.5 + 0.5;
    gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// Two triangles over the whole of clip space, two floats a corner.
inline constexpr float kWholeScreenCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};

// A linked program with the attributes bound to locations 0, 1, 2, ... in the order given;
// 0 when compiling or linking failed (`error` then says why).
GLuint BuildProgram(const char* vertexSrc, const char* fragmentSrc, const std::vector<const char*>& attributes,
                    std::string& error);

}  // namespace tf::gl
