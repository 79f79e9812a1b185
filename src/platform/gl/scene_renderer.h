#pragma once
// Draws the 3-D scene through the main camera: every object shown in the scene with its mesh, its
// texture and tint, lit by one sun; trees, rain and effects as the detail level has them.

#include <string>
#include <vector>

#include "content/detail_levels.h"
#include "platform/gl/draw_counts.h"
#include "platform/gl/gpu_cache.h"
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
    // Into the bound framebuffer, a w x h view; clears it first.
    void Draw(Scene& scene, GpuCache& cache, int w, int h, const content::DetailLevel& detail, DrawCounts& counts);

private:
    struct Item {
        const SceneObject* obj;
        const GpuMesh* mesh;
        GLuint texture;
        Mat4 model;
        float depth;
    };
    GLuint program_ = 0;
    GLint uViewProj_ = -1, uModel_ = -1, uNormal_ = -1, uTint_ = -1, uTex_ = -1, uSun_ = -1;
    std::vector<Item> opaque_, blended_;
    float planes_[6][4] = {};  // the view's sides, inwards
    GLuint boundTexture_ = 0, boundBuffer_ = 0;
    const content::DetailLevel* detail_ = nullptr;
    DrawCounts* counts_ = nullptr;

    void Collect(const SceneObject& obj, GpuCache& cache, const Mat4& viewProj);
    bool InView(Vec3 centre, float radius) const;
    void DrawItem(const Item& it);
};

}  // namespace tf::gl
