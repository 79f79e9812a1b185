/*
 * Merges the models of a frame into textured batches of world-space triangles. Between Begin and
 * End, each added item is judged still or moving from its signature and the history kept for its
 * object. End groups the still ones by layer, region and texture and bakes again only the groups
 * whose combined signature changed, while the moving ones are baked every frame in the order they
 * stand in. Both paths end in Bake, which picks the chunk and the meshes and has Append write
 * vertices and indices.
 */
#include "platform/gl/scene_batches.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/palette.h"

namespace tf::gl {

namespace {

// An FNV-1a pass over raw bytes; passing the last result back in as h chains several values, and
// their order counts.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Floor, not truncation, keeps the regions either side of zero apart. With a side of 16, x = -20
// and z = 40 give -2 and 2, so 510 * 1024 + 514 = 522754. Numbers stay distinct while z lies
// within 512 regions of the origin.
int RegionOf(Vec3 p) {
    const int rx = int(std::floor(p.x / BatchPlanner::kRegion)), rz = int(std::floor(p.z / BatchPlanner::kRegion));
    return (rx + 512) * 1024 + (rz + 512);
}

// Rotation times inverse scale: normals stay at right angles to stretched surfaces.
Mat4 NormalMatrix(const BatchItem& it) {
    Mat4 n = RotationMatrix(it.rotation);
    const float s[3] = {it.scale.x, it.scale.y, it.scale.z};
    // Scaling the columns applies the inverse scale before the rotation. With y stretched by 2, a
    // normal (1, 1, 0) becomes (1, 0.5, 0); its length is not kept, so Append divides by it. A
    // flattened axis gives 0 instead of a division by zero.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) n.at(r, c) *= s[c] != 0 ? 1 / s[c] : 0;
    return n;
}

float Distance(const float* p, Vec3 c) {
    return std::sqrt((p[0] - c.x) * (p[0] - c.x) + (p[1] - c.y) * (p[1] - c.y) + (p[2] - c.z) * (p[2] - c.z));
}

}  // namespace

// Takes two passes, as the radius needs the finished box's centre. A thin pole from y = 0 to 10
// has reach 10 but centre 5 and radius 5. A mesh without vertices gets zeros.
MeshBounds BoundsOf(const content::Mesh& m) {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    MeshBounds b;
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        const float* p = &m.positions[i];
        b.reach = std::max(b.reach, Distance(p, {0, 0, 0}));
        lo = {std::min(lo.x, p[0]), std::min(lo.y, p[1]), std::min(lo.z, p[2])};
        hi = {std::max(hi.x, p[0]), std::max(hi.y, p[1]), std::max(hi.z, p[2])};
    }
    if (m.positions.size() < 3) return b;
    b.centre = (lo + hi) * 0.5f;
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) b.radius = std::max(b.radius, Distance(&m.positions[i], b.centre));
    return b;
}

// Hashes the mesh and slot by address and the floats by their bits, so even the smallest shift
// counts as a change.
uint64_t BatchItem::Signature() const {
    uint64_t h = 1469598103934665603ull;
    // A cut item's shape is its cuts, whichever one this frame has.
    if (cuts[0]) h = Mix(h, cuts.data(), sizeof cuts);
    else h = Mix(h, &mesh, sizeof mesh);
    h = Mix(h, &slot, sizeof slot);
    const float f[] = {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                       scale.x,    scale.y,    scale.z,    tint.r,     tint.g,     tint.b, tint.a};
    return Mix(h, f, sizeof f);
}

float Chunk::Radius() const {
    const Vec3 d = (hi - lo) * 0.5f;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

namespace {

// Appends one mesh of the item to the chunk, which has room for it.
Run Append(const BatchItem& item, const content::Mesh& m, Chunk& c) {
    const size_t n = m.positions.size() / 3;
    const Mat4 model = ObjectMatrix(item.position, item.rotation, item.scale);
    const Mat4 normal = NormalMatrix(item);
    const AtlasSlot& s = *item.slot;
    // Indices in the mesh start from 0, so they are moved on by the vertices already in the chunk.
    const size_t base = c.verts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = TransformPoint(model, {m.positions[i * 3], m.positions[i * 3 + 1], m.positions[i * 3 + 2]});
        Vec3 nv{0, 0, 0};
        if (i * 3 + 2 < m.normals.size())
            nv = TransformDirection(normal, {m.normals[i * 3], m.normals[i * 3 + 1], m.normals[i * 3 + 2]});
        const float len = std::sqrt(nv.x * nv.x + nv.y * nv.y + nv.z * nv.z);
        const float lit = len > 0 ? std::max((nv.x * kSun.x + nv.y * kSun.y + nv.z * kSun.z) / len, 0.0f) : 0.0f;
        // Light runs from 0.55 facing away from the sun, or without a normal, to about 1.05 facing
        // it. Halved below, it fits a byte and still leaves room above 1.
        const float light = 0.55f + 0.5f * lit;
        const float u = i * 2 + 1 < m.uvs.size() ? std::clamp(m.uvs[i * 2], 0.0f, 1.0f) : 0.0f;
        const float v = i * 2 + 1 < m.uvs.size() ? std::clamp(m.uvs[i * 2 + 1], 0.0f, 1.0f) : 0.0f;
        Colour k{light / 2, light / 2, light / 2, 1};
        if (item.flat) {
            const content::Rgb sw = content::PaletteColourAt(u, v);
            k = {k.r * sw.r / 255.0f, k.g * sw.g / 255.0f, k.b * sw.b / 255.0f, 1};
        }
        // The clamped coordinates are squeezed into the slot's part of the page, so they cannot
        // reach a neighbour's picture: u = 0.5 in a slot from 0.25 to 0.5 lands at 0.375.
        c.verts.push_back({p.x, p.y, p.z, s.u0 + u * (s.u1 - s.u0), s.v0 + v * (s.v1 - s.v0), Byte(item.tint.r * k.r),
                           Byte(item.tint.g * k.g), Byte(item.tint.b * k.b), Byte(item.tint.a)});
    }
    // An index past the vertices would read beyond the buffer on some drivers.
    const size_t whole = m.indices.size() / 3 * 3;
    const size_t first = c.indices.size();
    for (size_t i = 0; i < whole; i += 3) {
        if (m.indices[i] >= n || m.indices[i + 1] >= n || m.indices[i + 2] >= n) continue;
        for (int k = 0; k < 3; ++k) c.indices.push_back(uint16_t(base + m.indices[i + k]));
    }
    return {uint32_t(first), uint32_t(c.indices.size() - first)};
}

size_t VertexCount(const content::Mesh* m) { return m ? m->positions.size() / 3 : 0; }

}  // namespace

void Bake(const BatchItem& item, std::vector<Chunk>& chunks, bool cutsApart) {
    // The meshes to bake: every cut, each once, or the one mesh.
    std::array<const content::Mesh*, content::kCutCount> meshes{item.mesh};
    int count = 1;
    size_t n = VertexCount(item.mesh);
    if (cutsApart && item.cuts[0]) {
        meshes = item.cuts;
        count = content::kCutCount;
        n = 0;
        // Equal neighbouring cuts count once, matching the shared runs below.
        for (int k = 0; k < count; ++k)
            if (k == 0 || meshes[k] != meshes[k - 1]) n += VertexCount(meshes[k]);
    }
    // When the cuts together outgrow 16-bit indices, only this frame's mesh is baked.
    if (count > 1 && n > kIndexReach) {
        meshes = {item.mesh};
        count = 1;
        n = VertexCount(item.mesh);
    }
    // A null mesh counts as empty too, so Append never meets one.
    for (int k = 0; k < count; ++k)
        if (VertexCount(meshes[k]) == 0) return;
    if (n > kIndexReach) return;
    // With 60000 vertices held, a model of 6000 starts a new chunk, as 66000 passes 65535.
    if (chunks.empty() || (!chunks.back().verts.empty() && chunks.back().verts.size() + n > kChunkVertices))
        chunks.emplace_back();
    Chunk& c = chunks.back();
    Piece p{item.centre, item.radius, item.position, item.height, count, {}};
    for (int k = 0; k < count; ++k)
        p.run[size_t(k)] = k > 0 && meshes[k] == meshes[k - 1] ? p.run[size_t(k - 1)] : Append(item, *meshes[k], c);
    c.pieces.push_back(p);
    c.cutsApart = c.cutsApart || count > 1;
    const float r = item.radius;
    const Vec3 o = item.centre;
    // The box takes in the whole ball of each model, so culling by the chunk's bounds cannot lose
    // a model in view.
    c.lo = {std::min(c.lo.x, o.x - r), std::min(c.lo.y, o.y - r), std::min(c.lo.z, o.z - r)};
    c.hi = {std::max(c.hi.x, o.x + r), std::max(c.hi.y, o.y + r), std::max(c.hi.z, o.z + r)};
}

void BakeInOrder(const std::vector<BatchItem>& items, std::vector<Batch>& out) {
    out.clear();
    for (const BatchItem& it : items) {
        if (out.empty() || out.back().texture != it.slot->texture) {
            out.emplace_back();
            out.back().texture = it.slot->texture;
        }
        Bake(it, out.back().chunks);
    }
}

void BatchPlanner::ReleaseVertices() {
    // Swapping with an empty vector gives the memory back, which clear() would not.
    for (auto& [key, b] : static_)
        for (Chunk& c : b.chunks) std::vector<BatchVertex>().swap(c.verts);
}

void BatchPlanner::Begin() {
    ++frame_;
    stillItems_.clear();
    movingItems_.clear();
}

bool BatchPlanner::Moving(const BatchItem& item) {
    const uint64_t sig = item.Signature();
    // A new object is entered as changed long ago, so it counts as still from its first frame. One
    // that changes in frame 100 is moving through frame 129 and still again in 130.
    auto [it, fresh] = history_.try_emplace(item.obj, Seen{sig, -kSettleFrames, frame_});
    Seen& s = it->second;
    if (!fresh && s.signature != sig) {
        s.signature = sig;
        s.changed = frame_;
    }
    s.seen = frame_;
    return frame_ - s.changed < kSettleFrames;
}

void BatchPlanner::Add(const BatchItem& item) { (Moving(item) ? movingItems_ : stillItems_).push_back(item); }

void BatchPlanner::End() {
    std::map<Key, Pending> pending;
    for (const BatchItem& it : stillItems_) {
        // The first match wins: a counter goes above whatever else it is, and flat foliage is kept
        // from the textured kind because another shader draws it.
        const int layer = it.above   ? kAbove
                          : it.flat    ? kFlatFoliage
                          : it.foliage ? kFoliage
                          : it.closed  ? kClosedGround
                                       : kGround;
        Pending& p = pending[Key{layer, RegionOf(it.position), it.slot->texture}];
        p.items.push_back(&it);
        const uint64_t sig = it.Signature();
        // The order of the items counts, so the same models added in another order remake the
        // batch.
        p.signature = Mix(p.signature, &sig, sizeof sig);
    }
    for (auto it = static_.begin(); it != static_.end();)
        it = pending.count(it->first) ? std::next(it) : static_.erase(it);
    for (auto& [key, p] : pending) {
        Batch& b = static_[key];
        if (b.version > 0 && b.signature == p.signature) continue;
        b.texture = std::get<2>(key);
        b.signature = p.signature;
        b.chunks.clear();
        for (const BatchItem* it : p.items) Bake(*it, b.chunks, true);
        ++b.version;
        ++remakes_;
    }
    std::vector<BatchItem> below, above;
    // Moving models are drawn reading their pictures.
    for (BatchItem it : movingItems_) {
        // Left flat, the palette colour would be multiplied in twice, once in the vertices and
        // once from the picture.
        it.flat = false;
        (it.above ? above : below).push_back(it);
    }
    BakeInOrder(below, moving_);
    BakeInOrder(above, movingAbove_);
    // Objects gone from the scene leave the history, so a new object at an old address starts afresh.
    for (auto it = history_.begin(); it != history_.end();)
        it = it->second.seen == frame_ ? std::next(it) : history_.erase(it);
}

}  // namespace tf::gl
