#pragma once
// Softens the stair-steps along the edges of a picture drawn without multisampling: one pass
// over the frame that blends a pixel with its two neighbours across an edge where the step
// stands out, and leaves flat and finely grained areas as they are. Far cheaper than
// multisampling on a rasteriser that runs on the CPU.

#include <string>

#include "platform/gl/draw_counts.h"
#include "platform/gl/gl.h"

namespace tf::gl {

class EdgeSmoothing {
public:
    EdgeSmoothing() = default;
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;
    ~EdgeSmoothing();

    bool Init(std::string& error);
    // Covers the whole viewport with `picture` (texW x texH texels, rows bottom up), smoothed.
    // Leaves blending and depth testing off.
    void Draw(GLuint picture, int texW, int texH, DrawCounts& counts) const;

private:
    GLuint program_ = 0, vbo_ = 0;
    GLint texel_ = -1, tex_ = -1;
};

}  // namespace tf::gl
