#pragma once
// The whole picture of a frame: the map through the main camera, then the interface on top.
// Needs a current OpenGL ES 2 (or WebGL 1) context from Init on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/edge_smoothing.h"
#include "platform/gl/font.h"
#include "platform/gl/gpu_cache.h"
#include "platform/gl/interface_painter.h"
#include "platform/gl/offscreen_target.h"
#include "platform/gl/quad_batch.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/screen_copy.h"
#include "platform/ui/widgets.h"

namespace tf::gl {

class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();
    // False (with the reason in `error`) when the shaders or the font cannot be set up.
    bool Init(const std::string& fontPath, std::string& error);
    // The engine's quality level (0 to 4) the next frames are drawn at.
    void SetQualityLevel(int level) { level_ = level; }
    // The share (0.25 to 1) of the framebuffer's width and height Draw renders the map at; the map
    // is then stretched over the frame and the interface drawn at full resolution, so text stays
    // sharp. Captures always draw the map at full resolution.
    void SetSceneScale(float share) { sceneScale_ = share; }
    // For a screen opened without multisampling because the map was to be drawn at a reduced
    // scale (a phone's browser): that map is copied up plainly, as a multisampled screen shows it,
    // and only a map drawn at full scale gets the edge pass.
    void SetPlainReducedMap(bool on) { plainReducedMap_ = on; }
    // Into the default framebuffer, w x h pixels, with the widgets as `layer` laid them out.
    void Draw(Scene& scene, const ui::WidgetLayer& layer, int w, int h);
    // The same frame at `scale` times the size, drawn off screen; RGBA rows top down. False when
    // the driver cannot make a framebuffer that large. The map's edges are left as drawn unless
    // `smoothEdges` asks for the pass the screen gets at a quality without multisampling.
    bool Capture(Scene& scene, const ui::WidgetLayer& layer, int w, int h, int scale, int& outW, int& outH,
                 std::vector<uint8_t>& rgba, bool smoothEdges = false);
    // What the last Draw or Capture asked of the GPU.
    const DrawCounts& Counts() const { return counts_; }

private:
    GpuCache cache_;
    Font font_;
    QuadBatch quads_;
    TextureAtlas atlas_;
    SceneRenderer scene_;
    EdgeSmoothing edges_;
    ScreenCopy copy_;
    bool multisampled_ = false;  // the default framebuffer smooths edges of its own
    bool screenDepth_ = true;    // the default framebuffer has a depth buffer
    bool plainReducedMap_ = false;
    int level_ = 4;
    TooltipLines tip_;
    DrawCounts counts_;
    float sceneScale_ = 1;
    OffscreenTarget sceneTarget_;  // the map's own while it is drawn scaled, smoothed or over the kept scenery

    // `plainTarget`: the bound framebuffer has no multisampling of its own that drawing the map
    // elsewhere would lose.
    void Paint(Scene& scene, const ui::WidgetLayer& layer, const std::vector<ui::Widget>& widgets, int w, int h,
               float uiScale, float stateScale, float sceneScale, bool smooth, bool plainTarget);
    // The map over the bound framebuffer. It is drawn into a framebuffer of its own when drawn at
    // a reduced scale, smoothed, or laid over the kept still scenery; smoothed, it is stretched
    // over the bound one at once, else Paint copies it up beneath the interface. Straight into the
    // bound one otherwise, or when the driver cannot make the other.
    void PaintMap(Scene& scene, int w, int h, float sceneScale, bool smooth, bool plainTarget);
    // The map's own framebuffer at that size and filter; false when the driver cannot make it.
    bool FitTarget(int w, int h, GLint filter);
    // The map drawn apart over the bound w x h framebuffer, the panels' fills blended in, the
    // controls' opaque boxes left for the interface.
    void CopyMapUp(int w, int h, const std::vector<ui::Widget>& widgets, const std::vector<const ui::Widget*>& panels);
};

}  // namespace tf::gl
