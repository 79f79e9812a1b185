#pragma once
// While the camera rests, the still scenery under the counters (ground, trees, camp works) is the
// same picture frame after frame. This keeps that picture, colour and depth, and lays it under
// each later frame in place of drawing it again: what moves or blends is drawn over a copy of the
// colour and tested against the kept depth, which it never writes, so the frame looks as if drawn
// afresh. Plain GLES 2 / WebGL 1 has no depth copy, so the kept depth buffer itself is attached to
// the frame's colour for that part.

#include <cstdint>
#include <string>
#include <vector>

#include "content/detail_levels.h"
#include "platform/gl/draw_counts.h"
#include "platform/gl/offscreen_target.h"
#include "platform/projection.h"

namespace tf::gl {

// Everything the still scenery's picture depends on.
struct StillView {
    Mat4 viewProj;
    int w = 0, h = 0;
    const content::DetailLevel* detail = nullptr;
    std::vector<uint64_t> batches;  // a stamp per still batch under the counters, new at every upload

    bool operator==(const StillView& o) const;
};

// Which frames the kept picture serves. A view must have rested for a frame before its picture is
// kept, so a pan draws as it would without the cache.
class StillRule {
public:
    enum class Use {
        Draw,   // the still scenery drawn into the frame, as without the cache
        Keep,   // drawn into the kept picture, then laid under the frame
        Reuse,  // the kept picture laid under the frame
    };
    // `servable`: nothing opaque that moves is in view, and the frame has a colour texture.
    Use Next(const StillView& view, bool servable);
    // The kept picture no longer holds what it was kept for.
    void Forget() { kept_ = false; }

private:
    StillView last_, view_;
    bool seen_ = false, kept_ = false;
};

class StillLayer {
public:
    StillLayer() = default;
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;
    ~StillLayer();

    bool Init(std::string& error);
    // Binds the kept picture's framebuffer, w x h, for the still scenery to be drawn into; false
    // when the driver cannot make it (the caller then binds its own again).
    bool BeginKeep(int w, int h);
    // Copies the kept colour into `frame`'s and leaves bound a framebuffer of `frame`'s colour and
    // the kept depth, with depth testing off; false (and nothing drawn) when the driver cannot
    // make that framebuffer or no picture of `frame`'s size is kept.
    bool Lay(const OffscreenTarget& frame, DrawCounts& counts);
    // Copies the kept colour into the bound framebuffer, with depth testing off, leaving its depth
    // as it was: for a frame in which nothing tests against the kept depth. False (and nothing
    // drawn) when no picture of that size is kept.
    bool LayBare(int w, int h, DrawCounts& counts) const;
    // After a Lay: lets go of `frame`'s colour and binds `frame`'s own framebuffer again.
    void Leave(const OffscreenTarget& frame);
    void Drop();

private:
    // The attachments last found complete: colour texture, depth buffer, size.
    struct Attached {
        GLuint colour = 0, depth = 0;
        int w = 0, h = 0;
        bool operator==(const Attached&) const = default;
    };
    OffscreenTarget kept_;
    GLuint mixFbo_ = 0;
    Attached complete_;
    GLuint program_ = 0, vbo_ = 0;
    GLint tex_ = -1;

    void Copy(DrawCounts& counts) const;
};

}  // namespace tf::gl
