/*
 * Puts meshes and pictures on the GPU the first time they are asked for and answers later requests
 * from maps. Each request goes through two steps, from the name to the shared mesh or picture key
 * and from there to the GPU object, so different names can end at one upload. The destructor
 * therefore frees by shared object and not by name. It calls OpenGL, so the context must still be
 * current when the cache goes.
 */
#include "platform/gl/gpu_cache.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "content/detail_levels.h"
#include "content/textures.h"

namespace tf::gl {

GLuint UploadTexture(int w, int h, const unsigned char* pixels, GLenum format) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed, while OpenGL by default expects each to start on a multiple of four
    // bytes. A one-byte format three pixels wide would otherwise be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Filters first: a driver that sees the default mipmapped filter may make room for a whole chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 treats a texture whose sides are not powers of two as incomplete if it
    // repeats, so the wrap mode must be clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    return t;
}

TextureUploader GlTextures() {
    return {[](const content::TextureImage& img) { return UploadTexture(img.w, img.h, img.rgba.data()); },
            [](GLuint t) { glDeleteTextures(1, &t); }};
}

GpuCache::~GpuCache() {
    for (auto& [mesh, m] : uploads_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    // Several names may hold the same texture.
    std::set<GLuint> textures;
    for (auto& [name, t] : textures_)
        if (t) textures.insert(t);
    for (GLuint t : textures) gpuTextures_.remove(t);
    if (white_) glDeleteTextures(1, &white_);
}

namespace {

GpuMesh Upload(const content::Mesh& m) {
    GpuMesh g;
    const size_t n = m.positions.size() / 3;
    std::vector<float> v;
    v.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        const float* p = &m.positions[i * 3];
        // The farthest vertex from the origin sets the radius: one at (3, 4, 0) makes it at least
        // 5.
        g.radius = std::max(g.radius, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]));
        for (int a = 0; a < 3; ++a) v.push_back(p[a]);
        // Missing normals and texture coordinates become zeros, so each vertex keeps the eight
        // floats kStride promises.
        for (int a = 0; a < 3; ++a) v.push_back(i * 3 + a < m.normals.size() ? m.normals[i * 3 + a] : 0.0f);
        for (int a = 0; a < 2; ++a) v.push_back(i * 2 + a < m.uvs.size() ? m.uvs[i * 2 + a] : 0.0f);
    }
    // An index past the vertices would read beyond the buffer on some drivers.
    std::vector<uint16_t> idx;
    for (uint16_t i : m.indices)
        if (i < n) idx.push_back(i);
    idx.resize(idx.size() / 3 * 3);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint16_t)), idx.data(), GL_STATIC_DRAW);
    g.indexCount = GLsizei(idx.size());
    return g;
}

}  // namespace

// The slots in kinds_ point into uploads_. That is sound because a std::map never moves its
// elements, so the returned reference also holds as long as the cache lives.
const GpuMesh& GpuCache::Mesh(const std::string& kind, content::Detail version) {
    const int k = std::clamp(int(version), 0, content::kDetailCount - 1);
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) it = kinds_.emplace(kind, std::array<const GpuMesh*, content::kDetailCount>{}).first;
    const GpuMesh*& slot = it->second[k];
    if (!slot) {
        const content::Mesh* m = content::FindMeshAt(kind, content::Detail(k));
        auto up = uploads_.find(m);
        if (up == uploads_.end()) up = uploads_.emplace(m, Upload(*m)).first;
        slot = &up->second;
    }
    return *slot;
}

GLuint GpuCache::Texture(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // Names that show the same picture share one texture.
    const std::string key = content::TextureKey(name);
    auto shared = key.empty() ? textures_.end() : textures_.find(key);
    GLuint t = shared != textures_.end() ? shared->second : 0;
    if (shared == textures_.end() && !key.empty()) {
        const content::TextureImage* img = content::FindTexture(key);
        // A picture with fewer bytes than its size calls for is not uploaded, as OpenGL would read
        // past its end: 2 x 2 needs 16.
        if (img && img->w > 0 && img->h > 0 && img->rgba.size() >= size_t(img->w) * img->h * 4) {
            t = gpuTextures_.upload(*img);
            // The size is taken before ReleaseTexture lets the pixels go; img must not be used
            // after that call.
            uploadedBytes_ += img->rgba.size();
        }
        // The GPU holds the picture from here on; the pixels would only take room.
        content::ReleaseTexture(key);
        textures_[key] = t;
    }
    // A 0 is remembered too, so a name without a picture is looked up in the content only once.
    textures_[name] = t;
    return t;
}

// Made directly with UploadTexture, not through gpuTextures_, which is why the destructor deletes
// it directly as well.
GLuint GpuCache::White() {
    if (!white_) {
        const unsigned char px[4] = {255, 255, 255, 255};
        white_ = UploadTexture(1, 1, px);
    }
    return white_;
}

}  // namespace tf::gl
