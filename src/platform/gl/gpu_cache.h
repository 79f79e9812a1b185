#pragma once
// GPU copies of the content's meshes and textures, made on first use and kept for the run:
// one vertex and index buffer per mesh (kinds and versions that share a mesh share its buffers),
// one texture per picture (names that show the same picture share it). The content lets go of a
// picture's pixels once they are uploaded and paints them again if a new cache asks.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "content/detail_levels.h"
#include "content/textures.h"
#include "platform/gl/gl.h"

namespace tf::gl {

struct GpuMesh {
    GLuint vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    float radius = 0;  // of a ball round the model's origin that holds all of it
};

// How pictures reach the GPU and leave it; tests put a counter in the GPU's place.
struct TextureUploader {
    std::function<GLuint(const content::TextureImage&)> upload;
    std::function<void(GLuint)> remove;
};
TextureUploader GlTextures();

class GpuCache {
public:
    explicit GpuCache(TextureUploader textures = GlTextures()) : gpuTextures_(std::move(textures)) {}
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    // Interleaved position (3), normal (3), texture coordinate (2) per vertex.
    static constexpr GLsizei kStride = 8 * sizeof(float);
    const GpuMesh& Mesh(const std::string& kind, content::Detail version = content::Detail::Standard);
    // The texture of that name; 0 when the content has no picture by that name.
    GLuint Texture(const std::string& name);
    // A 1 x 1 white texture, for untextured drawing.
    GLuint White();
    // Bytes of picture sent to the GPU so far, each shared picture once.
    size_t UploadedBytes() const { return uploadedBytes_; }

private:
    std::map<const content::Mesh*, GpuMesh> uploads_;
    std::map<std::string, std::array<const GpuMesh*, content::kDetailCount>> kinds_;
    TextureUploader gpuTextures_;
    std::map<std::string, GLuint> textures_;
    GLuint white_ = 0;
    size_t uploadedBytes_ = 0;
};

// Uploads RGBA pixels (rows top down) as a texture that needs no mipmaps and no power-of-two size.
GLuint UploadTexture(int w, int h, const unsigned char* rgba, GLenum format = GL_RGBA);

}  // namespace tf::gl
