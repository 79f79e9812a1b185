#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/shader.h"
#include "platform/ui/viewing_camera.h"

namespace tf::gl {

namespace {

// Positions are in the world already and the light is in the vertex colour: the vertex work is
// one matrix product.
const char* kVertex = R"(
attribute vec3 aPos;
attribute vec2 aUV;
attribute vec4 aColour;
uniform mat4 uViewProj;
varying vec2 vUV;
varying vec4 vColour;
void main() {
    vUV = aUV;
    vColour = aColour;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Atlas coordinates need more than half floats to land on the right texel of a large page.
const std::string kFragmentHead = std::string(kFragmentPrecision) + R"(
uniform sampler2D uTex;
varying vec2 vUV;
varying vec4 vColour;
)";

const std::string kCutOutFragment = kFragmentHead + R"(
void main() {
    vec4 t = texture2D(uTex, vUV);
    float a = t.a * vColour.a;
    if (a < 0.04) discard;
    gl_FragColor = vec4(min(t.rgb * vColour.rgb * 2.0, vec3(1.0)), a);
}
)";

// For models whose picture is opaque everywhere (the trees wear the palette): without the cut-out
// the rasteriser tests depth before shading, so hidden leaves cost less.
const std::string kSolidFragment = kFragmentHead + R"(
void main() {
    vec4 t = texture2D(uTex, vUV);
    gl_FragColor = vec4(min(t.rgb * vColour.rgb * 2.0, vec3(1.0)), t.a * vColour.a);
}
)";

// For foliage whose colours sit in its vertices: no picture to read.
const std::string kFlatFragment = kFragmentHead + R"(
void main() {
    gl_FragColor = vec4(min(vColour.rgb * 2.0, vec3(1.0)), vColour.a);
}
)";

const Colour kSky{0.09f, 0.12f, 0.08f, 1};

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

void Drop(GLuint& buffer) {
    if (buffer) glDeleteBuffers(1, &buffer);
    buffer = 0;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& [key, b] : still_)
        for (GpuChunk& c : b.chunks) Drop(c.vbo), Drop(c.ibo);
    for (GpuChunk& c : stream_) Drop(c.vbo), Drop(c.ibo);
    for (GLuint& b : keptIbos_) Drop(b);
    for (const Program* p : {&cutOut_, &solid_, &flat_})
        if (p->id) glDeleteProgram(p->id);
}

bool SceneRenderer::Program::Build(const char* fragment, std::string& error) {
    id = BuildProgram(kVertex, fragment, {"aPos", "aUV", "aColour"}, error);
    viewProj = id ? glGetUniformLocation(id, "uViewProj") : -1;
    tex = id ? glGetUniformLocation(id, "uTex") : -1;
    return id != 0;
}

void SceneRenderer::Program::Use(const Mat4& viewProjection) const {
    glUseProgram(id);
    glUniformMatrix4fv(viewProj, 1, GL_FALSE, viewProjection.m);
    glUniform1i(tex, 0);
}

bool SceneRenderer::Init(std::string& error) {
    return cutOut_.Build(kCutOutFragment.c_str(), error) && solid_.Build(kSolidFragment.c_str(), error) &&
           flat_.Build(kFlatFragment.c_str(), error) && layer_.Init(error);
}

// A ball is rejected only when it lies wholly behind one plane, so some just outside a corner
// still pass, but none that shows is lost.
bool SceneRenderer::InView(Vec3 c, float r) const {
    for (const auto& p : planes_)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
    return true;
}

// A model's height on the screen from its height in the world, at its distance: the matrix's
// second row is the projection's vertical scale times a row of unit length.
float SceneRenderer::PixelsTall(Vec3 p, float height) const {
    const float sy = std::sqrt(viewProj_.at(1, 0) * viewProj_.at(1, 0) + viewProj_.at(1, 1) * viewProj_.at(1, 1) +
                               viewProj_.at(1, 2) * viewProj_.at(1, 2));
    const float w = Depth(p);
    return w > 0 ? height * sy * float(viewH_) / (2 * w) : 1e9f;
}

int SceneRenderer::CutAt(Vec3 foot, float height) const { return int(content::CutFor(PixelsTall(foot, height))); }

// Clip-space w grows with the distance from the camera.
float SceneRenderer::Depth(Vec3 p) const {
    return viewProj_.at(3, 0) * p.x + viewProj_.at(3, 1) * p.y + viewProj_.at(3, 2) * p.z + viewProj_.at(3, 3);
}

// Looks in the atlas first, then for a texture of its own, wrapped in a slot kept per texture. The
// slot's address enters the item's signature, so a name has to give the same address every frame
// or still batches would be remade.
const AtlasSlot* SceneRenderer::SlotFor(const std::string& name, GpuCache& cache) {
    if (name.empty()) return nullptr;
    if (const AtlasSlot* s = atlas_->Find(name)) return s;
    const GLuint t = cache.Texture(name);
    if (!t) return nullptr;
    AtlasSlot& s = whole_[t];
    s.texture = t;
    return &s;
}

// For a tree, keyed by its fine cut: the fine cut's reach and a ball holding every cut.
const MeshBounds& SceneRenderer::Bounds(const content::Mesh* m, const BatchItem::Cuts* cuts) {
    auto it = bounds_.find(m);
    if (it != bounds_.end()) return it->second;
    MeshBounds b = BoundsOf(*m);
    if (cuts)
        for (const content::Mesh* c : *cuts) {
            const MeshBounds o = BoundsOf(*c);
            b.radius = std::max(b.radius, Length(o.centre - b.centre) + o.radius);
        }
    return bounds_.emplace(m, b).first->second;
}

void SceneRenderer::Collect(const SceneObject& obj, GpuCache& cache) {
    if (!obj.activeSelf()) return;
    content::Detail version = content::Detail::Standard;
    if (obj.visual && obj.visual->enabled && !obj.visual->mesh.empty() && content::ModelShown(obj, *detail_, version)) {
        const Visual& v = *obj.visual;
        BatchItem it;
        it.obj = &obj;
        it.mesh = content::FindMeshAt(v.mesh, version);
        it.position = obj.WorldPosition();
        it.foliage = v.mesh == "tree";
        if (it.foliage) {
            for (int k = 0; k < content::kCutCount; ++k) it.cuts[size_t(k)] = content::FindMeshAt(v.mesh, version, content::Cut(k));
            it.height = Bounds(it.cuts[0], &it.cuts).reach * obj.scale.y;
            it.mesh = it.cuts[size_t(CutAt(it.position, it.height))];
        }
        // Without a picture of its own a model wears its kind's, most often the colour palette.
        it.slot = SlotFor(v.texture, cache);
        if (!it.slot) it.slot = SlotFor(v.mesh, cache);
        if (!it.slot) it.slot = &atlas_->White();
        it.flat = it.foliage && palette_ && it.slot->texture == palette_->texture && it.slot->u0 == palette_->u0 &&
                  it.slot->v0 == palette_->v0;
        it.rotation = obj.rotation;
        it.scale = obj.scale;
        it.tint = v.tint;
        it.above = v.mesh == "counter" || v.mesh == "base" || v.mesh == "base_square" || v.mesh == "badge";
        it.closed = v.mesh == "hex";
        const MeshBounds& b = it.foliage ? Bounds(it.cuts[0], &it.cuts) : Bounds(it.mesh);
        it.centre = TransformPoint(ObjectMatrix(it.position, it.rotation, it.scale), b.centre);
        it.radius = b.radius * std::max({std::fabs(obj.scale.x), std::fabs(obj.scale.y), std::fabs(obj.scale.z)});
        if (!it.mesh->indices.empty()) {
            if (v.tint.a < 0.999f) {
                if (InView(it.centre, it.radius)) blended_.push_back(it);
            } else {
                planner_.Add(it);
            }
        }
    }
    obj.ForEachChild([&](const SceneObject& c) { Collect(c, cache); });
}

void SceneRenderer::Upload(const Chunk& c, GpuChunk& g, GLenum usage) {
    if (!g.vbo) glGenBuffers(1, &g.vbo);
    if (!g.ibo) glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(c.verts.size() * sizeof(BatchVertex)), c.verts.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(c.indices.size() * sizeof(uint16_t)), c.indices.data(), usage);
    g.count = GLsizei(c.indices.size());
    g.centre = c.Centre();
    g.radius = c.Radius();
}

// The GPU's copies follow the planner's static batches: remade ones are sent again, gone ones freed.
void SceneRenderer::SyncStill() {
    const auto& plan = planner_.Static();
    for (auto it = still_.begin(); it != still_.end();) {
        if (plan.count(it->first)) {
            ++it;
            continue;
        }
        for (GpuChunk& c : it->second.chunks) Drop(c.vbo), Drop(c.ibo);
        it = still_.erase(it);
    }
    for (const auto& [key, b] : plan) {
        GpuBatch& g = still_[key];
        if (g.version == b.version) continue;
        g.version = b.version;
        g.stamp = ++uploads_;
        g.texture = b.texture;
        while (g.chunks.size() > b.chunks.size()) {
            Drop(g.chunks.back().vbo);
            Drop(g.chunks.back().ibo);
            g.chunks.pop_back();
        }
        g.chunks.resize(b.chunks.size());
        for (size_t i = 0; i < b.chunks.size(); ++i) Upload(b.chunks[i], g.chunks[i], GL_STATIC_DRAW);
    }
    for (const auto& [key, b] : plan) {
        GpuBatch& g = still_[key];
        for (size_t i = 0; i < b.chunks.size(); ++i) g.chunks[i].source = &b.chunks[i];
    }
    planner_.ReleaseVertices();
}

// The chunk's own indices, or `count` others in `ibo`.
void SceneRenderer::DrawChunk(const GpuChunk& c, GLuint texture, GLuint ibo, GLsizei count) {
    if (!ibo) ibo = c.ibo, count = c.count;
    if (!count) return;
    if (texture != boundTexture_) BindTexture(*counts_, boundTexture_ = texture);
    glBindBuffer(GL_ARRAY_BUFFER, c.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const GLsizei stride = sizeof(BatchVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    DrawTriangles(*counts_, count, true);
}

// A still chunk draws only its models in view: the software vertex path costs by the vertex, in
// view or not.
void SceneRenderer::DrawStill(const GpuChunk& c, GLuint texture) {
    if (!c.source) return DrawChunk(c, texture);
    const auto choose = [this](const Piece& p) {
        if (!InView(p.centre, p.radius)) return -1;
        return p.runs > 1 ? CutAt(p.foot, p.height) : 0;
    };
    const size_t kept = KeptIndices(*c.source, choose, kept_);
    if (kept == c.source->pieces.size() && !c.source->cutsApart) return DrawChunk(c, texture);
    if (kept == 0) return;
    if (keptUsed_ == keptIbos_.size()) glGenBuffers(1, &keptIbos_.emplace_back(0));
    const GLuint ibo = keptIbos_[keptUsed_++];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(kept_.size() * sizeof(uint16_t)), kept_.data(), GL_STREAM_DRAW);
    DrawChunk(c, texture, ibo, GLsizei(kept_.size()));
}

// Batches made this frame, drawn in their order through buffers kept from frame to frame.
void SceneRenderer::DrawStream(const std::vector<Batch>& batches) {
    for (const Batch& b : batches)
        for (const Chunk& c : b.chunks) {
            // streamUsed_ runs on through both calls in a frame: if moving models took three
            // buffers, blended ones start at the fourth instead of overwriting them.
            if (streamUsed_ == stream_.size()) stream_.emplace_back();
            GpuChunk& g = stream_[streamUsed_++];
            Upload(c, g, GL_STREAM_DRAW);
            DrawChunk(g, b.texture);
        }
}

void SceneRenderer::FindPlanes() {
    // The six sides of the view from the rows of the matrix, facing inwards, of unit length.
    for (int i = 0; i < 6; ++i) {
        // Rows 0, 1 and 2 give two planes each, w + x >= 0 and w - x >= 0 for the first: left,
        // right, bottom, top, near, far.
        const int row = i / 2;
        const float sign = i % 2 ? -1.0f : 1.0f;
        float len = 0;
        for (int c = 0; c < 4; ++c) {
            planes_[i][c] = viewProj_.at(3, c) + sign * viewProj_.at(row, c);
            // Only the normal's three parts make up the length, but all four are divided by it, so
            // InView gets distances in world units to compare with a radius.
            if (c < 3) len += planes_[i][c] * planes_[i][c];
        }
        len = std::sqrt(len);
        for (int c = 0; c < 4 && len > 0; ++c) planes_[i][c] /= len;
    }
}

// Moving solid models near to far, so hidden surfaces fail the depth test before they are
// shaded; blended ones far to near, so they cover correctly.
void SceneRenderer::Plan(Scene& scene, GpuCache& cache) {
    blended_.clear();
    palette_ = atlas_->Find("palette");
    planner_.Begin();
    scene.Root().ForEachChild([&](const SceneObject& top) { Collect(top, cache); });
    std::vector<BatchItem>& moving = planner_.MovingItems();
    moving.erase(std::remove_if(moving.begin(), moving.end(),
                                [&](const BatchItem& it) { return !InView(it.centre, it.radius); }),
                 moving.end());
    std::stable_sort(moving.begin(), moving.end(),
                     [&](const BatchItem& a, const BatchItem& b) { return Depth(a.position) < Depth(b.position); });
    std::stable_sort(blended_.begin(), blended_.end(),
                     [&](const BatchItem& a, const BatchItem& b) { return Depth(a.position) > Depth(b.position); });
    planner_.End();
    SyncStill();
}

void SceneRenderer::Prepare(Scene& scene, GpuCache& cache, TextureAtlas& atlas, int w, int h,
                            const content::DetailLevel& detail, DrawCounts& counts) {
    counts_ = &counts;
    atlas_ = &atlas;
    detail_ = &detail;
    viewW_ = w;
    viewH_ = h;
    use_ = StillRule::Use::Draw;
    SceneObject* cam = ui::ViewingCamera(scene);
    viewed_ = cam && cam->camera && w > 0 && h > 0;
    if (!viewed_) return;
    viewProj_ = ViewProjection(CameraViewOf(*cam, w, h));
    FindPlanes();
    Plan(scene, cache);
    // Moving solid models write depth among the still ones: no picture serves them.
    use_ = rule_.Next(ViewNow(), planner_.Moving().empty());
}

StillView SceneRenderer::ViewNow() const {
    StillView v;
    v.viewProj = viewProj_;
    v.w = viewW_;
    v.h = viewH_;
    v.detail = detail_;
    for (const auto& [key, b] : still_)
        if (std::get<0>(key) != BatchPlanner::kAbove) v.batches.push_back(b.stamp);
    return v;
}

// Still batches in view: the solid ground near to far, then the alpha-tested foliage near to
// far, then the counters: the sort puts the layers in that order.
std::vector<SceneRenderer::Drawn> SceneRenderer::StillInView() const {
    std::vector<Drawn> order;
    for (const auto& [key, b] : still_) {
        const int layer = std::get<0>(key);
        for (const GpuChunk& c : b.chunks)
            if (InView(c.centre, c.radius))
                order.push_back({&c, b.texture, float(layer) * 1e6f + Depth(c.centre),
                                 layer == BatchPlanner::kFoliage || layer == BatchPlanner::kFlatFoliage,
                                 layer == BatchPlanner::kFlatFoliage, layer == BatchPlanner::kAbove,
                                 layer != BatchPlanner::kGround && layer != BatchPlanner::kAbove});
    }
    std::sort(order.begin(), order.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
    return order;
}

void SceneRenderer::SetUpState() {
    boundTexture_ = 0;
    streamUsed_ = keptUsed_ = 0;
    cutOut_.Use(viewProj_);
    glActiveTexture(GL_TEXTURE0);
    for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Into the bound framebuffer, cleared first. Trees and tiles are closed, and the scene's
// left-handed view shows their outsides wound clockwise: their back faces never show, and culling
// them halves what the rasteriser sets up.
void SceneRenderer::DrawScenery(std::vector<Drawn>::const_iterator begin, std::vector<Drawn>::const_iterator end) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (auto d = begin; d != end; ++d) {
        if (d == begin || d[-1].closed != d->closed) {
            if (d->closed) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
        }
        if (d->foliage && (d == begin || d[-1].flat != d->flat || !d[-1].foliage))
            (d->flat ? flat_ : solid_).Use(viewProj_);
        DrawStill(*d->chunk, d->texture);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

StillRule::Use SceneRenderer::LayStill(StillRule::Use use, const OffscreenTarget* frame,
                                       const std::vector<Drawn>& order, std::vector<Drawn>::const_iterator above) {
    if (use == StillRule::Use::Keep) {
        GLint bound = 0;
        if (!frame) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        if (layer_.BeginKeep(viewW_, viewH_))
            DrawScenery(order.begin(), above);
        else
            use = StillRule::Use::Draw;
        if (!frame) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    }
    if (use != StillRule::Use::Draw &&
        (frame ? layer_.Lay(*frame, *counts_) : layer_.LayBare(viewW_, viewH_, *counts_))) {
        boundTexture_ = 0;
        glEnable(GL_DEPTH_TEST);
        return use;
    }
    if (frame) glBindFramebuffer(GL_FRAMEBUFFER, frame->fbo);
    if (use != StillRule::Use::Draw) rule_.Forget();
    DrawScenery(order.begin(), above);
    return StillRule::Use::Draw;
}

void SceneRenderer::Draw(const OffscreenTarget* frame) {
    glViewport(0, 0, viewW_, viewH_);
    glClearColor(kSky.r, kSky.g, kSky.b, kSky.a);
    if (!viewed_) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    if (!frame && use_ != StillRule::Use::Draw && !StillLaysBare()) rule_.Forget();
    const std::vector<Drawn> order = StillInView();
    const auto above = std::find_if(order.begin(), order.end(), [](const Drawn& d) { return d.above; });
    SetUpState();
    const StillRule::Use use =
        LayStill(frame || StillLaysBare() ? use_ : StillRule::Use::Draw, frame, order, above);
    cutOut_.Use(viewProj_);
    DrawStream(planner_.Moving());
    // Blended models test against the still scenery's depth but never write it, so a kept depth
    // stays as drawn.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    BakeInOrder(blended_, blendedBatches_);
    DrawStream(blendedBatches_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (use != StillRule::Use::Draw && frame) layer_.Leave(*frame);
    // Counters over everything drawn so far, trees above all, and in depth among themselves.
    glClear(GL_DEPTH_BUFFER_BIT);
    for (auto d = above; d != order.end(); ++d) DrawStill(*d->chunk, d->texture);
    DrawStream(planner_.MovingAbove());
    glDisable(GL_DEPTH_TEST);
}

}  // namespace tf::gl
