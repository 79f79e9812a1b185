#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/shader.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"

namespace tf::gl {

namespace {

const char* kVertex = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
attribute vec2 aUV;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec3 uSun;
varying vec2 vUV;
varying float vLight;
void main() {
    vec3 n = normalize(uNormal * aNormal);
    vLight = 0.55 + 0.5 * max(dot(n, uSun), 0.0);
    vUV = aUV;
    gl_Position = uViewProj * (uModel * vec4(aPos, 1.0));
}
)";

const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTex;
uniform vec4 uTint;
varying vec2 vUV;
varying float vLight;
void main() {
    vec4 c = texture2D(uTex, vUV) * uTint;
    if (c.a < 0.04) discard;
    gl_FragColor = vec4(min(c.rgb * vLight, vec3(1.0)), c.a);
}
)";

const Colour kSky{0.09f, 0.12f, 0.08f, 1};

// Rotation times inverse scale: normals stay at right angles to stretched surfaces.
void NormalMatrix(const SceneObject& o, float out[9]) {
    const Mat4 r = RotationMatrix(o.rotation);
    const float inv[3] = {o.scale.x != 0 ? 1 / o.scale.x : 0, o.scale.y != 0 ? 1 / o.scale.y : 0,
                          o.scale.z != 0 ? 1 / o.scale.z : 0};
    for (int c = 0; c < 3; ++c)
        for (int rr = 0; rr < 3; ++rr) out[c * 3 + rr] = r.at(rr, c) * inv[c];
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (program_) glDeleteProgram(program_);
}

bool SceneRenderer::Init(std::string& error) {
    program_ = BuildProgram(kVertex, kFragment, {"aPos", "aNormal", "aUV"}, error);
    if (!program_) return false;
    uViewProj_ = glGetUniformLocation(program_, "uViewProj");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uNormal_ = glGetUniformLocation(program_, "uNormal");
    uTint_ = glGetUniformLocation(program_, "uTint");
    uTex_ = glGetUniformLocation(program_, "uTex");
    uSun_ = glGetUniformLocation(program_, "uSun");
    return true;
}

bool SceneRenderer::InView(Vec3 c, float r) const {
    for (const auto& p : planes_)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
    return true;
}

void SceneRenderer::Collect(const SceneObject& obj, GpuCache& cache, const Mat4& viewProj) {
    if (!obj.activeSelf()) return;
    content::Detail version = content::Detail::Standard;
    if (obj.visual && obj.visual->enabled && !obj.visual->mesh.empty() && content::ModelShown(obj, *detail_, version)) {
        const Visual& v = *obj.visual;
        const GpuMesh& m = cache.Mesh(v.mesh, version);
        const Vec3 p = obj.WorldPosition();
        const float grow = std::max({std::fabs(obj.scale.x), std::fabs(obj.scale.y), std::fabs(obj.scale.z)});
        if (m.indexCount && InView(p, m.radius * grow)) {
            // Without a picture of its own a model wears its kind's, most often the colour palette.
            GLuint tex = v.texture.empty() ? 0 : cache.Texture(v.texture);
            if (!tex) tex = cache.Texture(v.mesh);
            Item it{&obj, &m, tex ? tex : cache.White(), ObjectMatrix(p, obj.rotation, obj.scale), 0};
            // Clip-space w grows with the distance from the camera.
            it.depth = viewProj.at(3, 0) * p.x + viewProj.at(3, 1) * p.y + viewProj.at(3, 2) * p.z + viewProj.at(3, 3);
            (v.tint.a < 0.999f ? blended_ : opaque_).push_back(it);
        }
    }
    obj.ForEachChild([&](const SceneObject& c) { Collect(c, cache, viewProj); });
}

void SceneRenderer::DrawItem(const Item& it) {
    const Visual& v = *it.obj->visual;
    if (it.texture != boundTexture_) BindTexture(*counts_, boundTexture_ = it.texture);
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, it.model.m);
    float n[9];
    NormalMatrix(*it.obj, n);
    glUniformMatrix3fv(uNormal_, 1, GL_FALSE, n);
    glUniform4f(uTint_, v.tint.r, v.tint.g, v.tint.b, v.tint.a);
    if (it.mesh->vbo != boundBuffer_) {
        boundBuffer_ = it.mesh->vbo;
        glBindBuffer(GL_ARRAY_BUFFER, it.mesh->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, it.mesh->ibo);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, GpuCache::kStride, reinterpret_cast<const void*>(0));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, GpuCache::kStride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, GpuCache::kStride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
    }
    DrawTriangles(*counts_, it.mesh->indexCount, true);
}

void SceneRenderer::Draw(Scene& scene, GpuCache& cache, int w, int h, const content::DetailLevel& detail,
                         DrawCounts& counts) {
    counts_ = &counts;
    glViewport(0, 0, w, h);
    glClearColor(kSky.r, kSky.g, kSky.b, kSky.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SceneObject* cam = ui::ViewingCamera(scene);
    if (!cam || !cam->camera || w <= 0 || h <= 0) return;

    const Mat4 viewProj = ViewProjection(CameraViewOf(*cam, w, h));
    // The six sides of the view from the rows of the matrix, facing inwards, of unit length.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 ? -1.0f : 1.0f;
        float len = 0;
        for (int c = 0; c < 4; ++c) {
            planes_[i][c] = viewProj.at(3, c) + sign * viewProj.at(row, c);
            if (c < 3) len += planes_[i][c] * planes_[i][c];
        }
        len = std::sqrt(len);
        for (int c = 0; c < 4 && len > 0; ++c) planes_[i][c] /= len;
    }
    opaque_.clear();
    blended_.clear();
    detail_ = &detail;
    scene.Root().ForEachChild([&](const SceneObject& top) { Collect(top, cache, viewProj); });
    // Solid ones near to far, so hidden surfaces fail the depth test before they are shaded;
    // blended ones far to near, so they cover correctly.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::stable_sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    boundTexture_ = boundBuffer_ = 0;

    glUseProgram(program_);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj.m);
    glUniform1i(uTex_, 0);
    glUniform3f(uSun_, 0.29f, 0.86f, -0.41f);
    glActiveTexture(GL_TEXTURE0);
    for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const Item& it : opaque_) DrawItem(it);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& it : blended_) DrawItem(it);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace tf::gl
