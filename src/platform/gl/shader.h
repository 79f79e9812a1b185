#pragma once
// Compiling and linking GLSL ES 1.00 programs.

#include <string>
#include <vector>

#include "platform/gl/gl.h"

namespace tf::gl {

// A linked program with the attributes bound to locations 0, 1, 2, ... in the order given;
// 0 when compiling or linking failed (`error` then says why).
GLuint BuildProgram(const char* vertexSrc, const char* fragmentSrc, const std::vector<const char*>& attributes,
                    std::string& error);

}  // namespace tf::gl
