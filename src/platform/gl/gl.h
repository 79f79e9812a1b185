#pragma once
// OpenGL ES 2.0: the subset WebGL 1 also has, so the same renderer serves the browser build.

#include <GLES2/gl2.h>
