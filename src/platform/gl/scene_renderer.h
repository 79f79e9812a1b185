#pragma once
// Draws the 3-D scene through the main camera: every object shown in the scene with its mesh, its
// texture and tint, lit by one sun; trees, rain and effects as the detail level has them. The
// models are merged into batches (scene_batches.h) over the pages of one texture atlas, so a
// frame takes a few dozen draw calls whatever the scene holds.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/detail_levels.h"
#include "platform/gl/draw_counts.h"
#include "platform/gl/gpu_cache.h"
#include "platform/gl/scene_batches.h"
#include "platform/gl/still_layer.h"
#include "platform/gl/texture_atlas.h"
#include "platform/projection.h"
#include "platform/scene.h"

namespace tf::gl {

class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    bool Init(std::string& error);
    // The frame's view, w x h, and what it shows; before every Draw.
    void Prepare(Scene& scene, GpuCache& cache, TextureAtlas& atlas, int w, int h, const content::DetailLevel& detail,
                 DrawCounts& counts);
    // Whether the prepared frame's still scenery would come from, or go into, the kept picture:
    // it can where the frame is drawn into a colour texture, and anywhere when it lays bare.
    bool StillKept() const { return use_ != StillRule::Use::Draw; }
    // The kept picture goes straight into a framebuffer of any kind: nothing blended is in view to
    // test against its depth.
    bool StillLaysBare() const { return StillKept() && blended_.empty(); }
    // Into the bound framebuffer, the prepared view; clears it first. `frame` is that framebuffer
    // where it is one of ours (null otherwise), w x h as prepared.
    void Draw(const OffscreenTarget* frame);

private:
    // The GPU's copy of one chunk.
    struct GpuChunk {
        GLuint vbo = 0, ibo = 0;
        GLsizei count = 0;
        Vec3 centre;
        float radius = 0;
        const Chunk* source = nullptr;  // a still chunk's models, to draw only those in view
    };
    struct GpuBatch {
        int version = 0;
        uint64_t stamp = 0;  // new at every upload, never reused
        GLuint texture = 0;
        std::vector<GpuChunk> chunks;
    };
    struct Drawn {
        const GpuChunk* chunk;
        GLuint texture;
        float depth;
        bool foliage;
        bool flat;     // foliage with its colours in its vertices
        bool above;    // drawn after the foliage, over it
        bool closed;   // closed models only: back faces may be culled
    };

    struct Program {
        GLuint id = 0;
        GLint viewProj = -1, tex = -1;
        bool Build(const char* fragment, std::string& error);
        void Use(const Mat4& viewProjection) const;
    };
    Program cutOut_;  // leaves out the clear texels of a picture
    Program solid_;   // for the foliage, whose picture is opaque
    Program flat_;    // for the foliage wearing the palette, whose colours are in the vertices
    const AtlasSlot* palette_ = nullptr;
    float planes_[6][4] = {};  // the view's sides, inwards
    Mat4 viewProj_;
    const content::DetailLevel* detail_ = nullptr;
    DrawCounts* counts_ = nullptr;
    GLuint boundTexture_ = 0;
    int viewW_ = 0, viewH_ = 0;
    bool viewed_ = false;  // the prepared frame has a camera and a size
    uint64_t uploads_ = 0;
    StillRule rule_;
    StillLayer layer_;
    StillRule::Use use_ = StillRule::Use::Draw;

    TextureAtlas* atlas_ = nullptr;
    std::map<GLuint, AtlasSlot> whole_;  // pictures too large for the atlas, each its own texture
    std::map<const content::Mesh*, MeshBounds> bounds_;
    BatchPlanner planner_;
    std::vector<BatchItem> blended_;
    std::vector<Batch> blendedBatches_;
    std::map<BatchPlanner::Key, GpuBatch> still_;
    std::vector<GpuChunk> stream_;  // reused every frame for what moves or blends
    size_t streamUsed_ = 0;
    // The indices of the models in view of still chunks that the view's edge crosses, remade
    // every frame.
    std::vector<uint16_t> kept_;
    std::vector<GLuint> keptIbos_;
    size_t keptUsed_ = 0;

    void FindPlanes();
    void Plan(Scene& scene, GpuCache& cache);
    void Collect(const SceneObject& obj, GpuCache& cache);
    const AtlasSlot* SlotFor(const std::string& name, GpuCache& cache);
    const MeshBounds& Bounds(const content::Mesh* m, const BatchItem::Cuts* cuts = nullptr);
    bool InView(Vec3 centre, float radius) const;
    float Depth(Vec3 p) const;
    float PixelsTall(Vec3 p, float height) const;
    // The cut for a tree standing at `foot`, `height` tall in the world.
    int CutAt(Vec3 foot, float height) const;
    void Upload(const Chunk& c, GpuChunk& g, GLenum usage);
    void SyncStill();
    void DrawChunk(const GpuChunk& c, GLuint texture, GLuint ibo = 0, GLsizei count = 0);
    void DrawStill(const GpuChunk& c, GLuint texture);
    void DrawStream(const std::vector<Batch>& batches);
    StillView ViewNow() const;
    std::vector<Drawn> StillInView() const;
    void SetUpState();
    void DrawScenery(std::vector<Drawn>::const_iterator begin, std::vector<Drawn>::const_iterator end);
    // The still scenery under the frame as `use` asks; returns the use it could keep to.
    StillRule::Use LayStill(StillRule::Use use, const OffscreenTarget* frame, const std::vector<Drawn>& order,
                            std::vector<Drawn>::const_iterator above);
};

}  // namespace tf::gl
