#include "platform/gl/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/interface_painter.h"
#include "platform/gl/offscreen_target.h"
#include "platform/gl/world_labels.h"
#include "platform/ui/panels_over_map.h"

namespace tf::gl {

bool Renderer::Init(const std::string& fontPath, std::string& error) {
    if (!scene_.Init(error)) return false;
    if (!quads_.Init(cache_.White(), error) || !edges_.Init(error) || !copy_.Init(error)) return false;
    GLint samples = 0, depthBits = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    multisampled_ = samples > 1;
    screenDepth_ = depthBits > 0;
    if (!font_.Load(fontPath)) {
        error = "cannot read the font " + fontPath;
        return false;
    }
    return true;
}

Renderer::~Renderer() { DropTarget(sceneTarget_); }

bool Renderer::FitTarget(int w, int h, GLint filter) {
    if (sceneTarget_.fbo && sceneTarget_.w == w && sceneTarget_.h == h && sceneTarget_.filter == filter) return true;
    return MakeTarget(w, h, filter, sceneTarget_);
}

void Renderer::PaintMap(Scene& scene, int w, int h, float sceneScale, bool smooth, bool plainTarget) {
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const float share = std::clamp(sceneScale, 0.25f, 1.0f);
    const bool full = share > 0.99f;
    const int sw = full ? w : std::max(1, int(std::lround(w * share)));
    const int sh = full ? h : std::max(1, int(std::lround(h * share)));
    const bool scaled = !full && FitTarget(sw, sh, GL_LINEAR);
    scene_.Prepare(scene, cache_, atlas_, scaled ? sw : w, scaled ? sh : h, content::DetailAt(level_), counts_);
    // A frame copied at its own size is read texel for pixel. A screen without a depth buffer gets
    // the map drawn apart at any scale.
    const bool keptApart = plainTarget && scene_.StillKept() && !scene_.StillLaysBare();
    const bool apart =
        scaled || ((smooth || !screenDepth_ || keptApart) && FitTarget(w, h, smooth ? GL_LINEAR : GL_NEAREST));
    if (!apart) DropTarget(sceneTarget_);
    glBindFramebuffer(GL_FRAMEBUFFER, apart ? sceneTarget_.fbo : GLuint(target));
    scene_.Draw(apart ? &sceneTarget_ : nullptr);
    if (!apart) return;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, w, h);
    if (smooth) edges_.Draw(sceneTarget_.colour, sceneTarget_.w, sceneTarget_.h, counts_);
}

void Renderer::Paint(Scene& scene, const ui::WidgetLayer& layer, const std::vector<ui::Widget>& widgets, int w, int h,
                     float uiScale, float stateScale, float sceneScale, bool smooth, bool plainTarget) {
    counts_ = {};
    atlas_.Build();
    PaintMap(scene, w, h, sceneScale, smooth, plainTarget);
    // A map drawn apart and not smoothed is copied up here, a reduced one with the panels straight
    // over it. The copy's blend of a panel rounds a shade off the interface's own, so a map apart at
    // full scale (its still scenery kept) is copied plainly and looks as the map drawn straight does.
    std::vector<const ui::Widget*> filled;
    if (sceneTarget_.fbo && !smooth) {
        if (sceneTarget_.w != w || sceneTarget_.h != h) filled = ui::PanelsOverMap(widgets);
        CopyMapUp(w, h, widgets, filled);
    }
    font_.NewFrame();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    quads_.Begin(w, h, counts_);
    PaintWorldLabels(quads_, font_, scene, w, h, uiScale);
    PaintInterface(quads_, font_, cache_, atlas_,
                   InterfaceFrame{&widgets, &layer, uiScale, stateScale, float(w), float(h), &tip_, &filled});
    quads_.End();
}

void Renderer::CopyMapUp(int w, int h, const std::vector<ui::Widget>& widgets,
                         const std::vector<const ui::Widget*>& panels) {
    const PanelFill fill = PanelFillOf(cache_, atlas_);
    std::vector<MapOverlay> overlays;
    for (const ui::Widget* p : panels) overlays.push_back({p->rect, fill.where, fill.tint});
    copy_.Draw(sceneTarget_.colour, w, h, overlays, fill.texture ? fill.texture : cache_.White(),
               ui::OpaqueBoxes(widgets), counts_);
}

void Renderer::Draw(Scene& scene, const ui::WidgetLayer& layer, int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool smooth =
        content::DetailAt(level_).smoothEdges && !multisampled_ && !(plainReducedMap_ && sceneScale_ < 0.99f);
    Paint(scene, layer, layer.Widgets(), w, h, ui::Scale(w, h, layer.PixelRatio(), layer.InterfaceSize()), 1,
          sceneScale_, smooth, !multisampled_);
}

bool Renderer::Capture(Scene& scene, const ui::WidgetLayer& layer, int w, int h, int scale, int& outW, int& outH,
                       std::vector<uint8_t>& rgba, bool smoothEdges) {
    GLint maxRb = 0, dims[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRb);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    const int limit = std::min<int>(maxRb, std::min(dims[0], dims[1]));
    scale = std::max(1, scale);
    while (scale > 1 && (w * scale > limit || h * scale > limit)) --scale;
    outW = w * scale;
    outH = h * scale;
    if (outW <= 0 || outH <= 0 || outW > limit || outH > limit) return false;

    OffscreenTarget target;
    const bool ok = MakeTarget(outW, outH, GL_NEAREST, target);
    if (ok) {
        // The screen's layout magnified, so a small window's picture shows what the player sees
        // rather than a layout of its own for the larger size.
        std::vector<ui::Widget> widgets = ui::CollectWidgets(scene, w, h, layer.PixelRatio(), layer.InterfaceSize());
        const float k = float(scale);
        for (ui::Widget& wd : widgets) wd.rect = {wd.rect.x * k, wd.rect.y * k, wd.rect.w * k, wd.rect.h * k};
        Paint(scene, layer, widgets, outW, outH, ui::Scale(w, h, layer.PixelRatio(), layer.InterfaceSize()) * k, k, 1,
              smoothEdges, true);
        std::vector<uint8_t> upside(size_t(outW) * outH * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, outW, outH, GL_RGBA, GL_UNSIGNED_BYTE, upside.data());
        // GL reads bottom row first.
        rgba.resize(upside.size());
        const size_t row = size_t(outW) * 4;
        for (int y = 0; y < outH; ++y)
            std::copy_n(upside.begin() + (outH - 1 - y) * row, row, rgba.begin() + y * row);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DropTarget(target);
    return ok;
}

}  // namespace tf::gl
