#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/textures.h"
#include "platform/gl/gpu_cache.h"

namespace tf::gl {
namespace {

// Stands in for the GPU: remembers what was uploaded and what was deleted.
struct FakeGpu {
    std::map<GLuint, size_t> live;
    int uploads = 0, removals = 0;
    // Both callbacks capture this, so the FakeGpu has to outlive the cache that uses them.
    TextureUploader Uploader() {
        return {[this](const content::TextureImage& img) {
                    // Counting up first makes the handles start at 1, leaving 0 free as the answer
                    // for a name with no picture.
                    const GLuint t = GLuint(++uploads);
                    live[t] = img.rgba.size();
                    return t;
                },
                [this](GLuint t) {
                    ++removals;
                    live.erase(t);
                }};
    }
};

TEST(GpuCache, PicturesSharedByNamesGoUpOnceAndTheirPixelsAreLetGo) {
    FakeGpu gpu;
    {
        GpuCache cache(gpu.Uploader());
        const content::TextureImage* clear = content::FindTexture("ter_clear");
        const content::TextureImage* palette = content::FindTexture("palette");
        // Read before the first request, since uploading empties both pictures.
        const size_t bytes = clear->rgba.size() + palette->rgba.size();
        ASSERT_GT(bytes, 0u);
        const GLuint hex = cache.Texture("hex");
        EXPECT_NE(hex, 0u);
        EXPECT_EQ(cache.Texture("ter_clear"), hex);
        const GLuint tree = cache.Texture("tree");
        for (const char* kind : {"rain", "huey", "palette", "fx_blood"}) EXPECT_EQ(cache.Texture(kind), tree) << kind;
        EXPECT_NE(tree, hex);
        // Seven names were asked for, but they lead to only two pictures.
        EXPECT_EQ(gpu.uploads, 2);
        EXPECT_EQ(cache.UploadedBytes(), bytes);
        // The content's pixels are gone once the GPU holds them.
        EXPECT_TRUE(clear->rgba.empty());
        EXPECT_TRUE(palette->rgba.empty());
        EXPECT_EQ(cache.Texture("no such picture"), 0u);
        EXPECT_EQ(cache.Texture(""), 0u);
        EXPECT_EQ(gpu.uploads, 2);
    }
    EXPECT_EQ(gpu.removals, 2);
    EXPECT_TRUE(gpu.live.empty());
}

// A cache for a new context finds every picture again, painted the same.
TEST(GpuCache, ANewCacheUploadsThePictureAgain) {
    std::vector<uint8_t> pixels;
    const TextureUploader keep = {[&pixels](const content::TextureImage& img) {
                                      pixels = img.rgba;
                                      return GLuint(7);
                                  },
                                  [](GLuint) {}};
    {
        GpuCache cache(keep);
        ASSERT_EQ(cache.Texture("face_m60"), 7u);
    }
    const std::vector<uint8_t> once = pixels;
    // Cleared so that the second cache has to upload for the comparison to succeed; leftover
    // pixels would match by themselves.
    pixels.clear();
    {
        GpuCache cache(keep);
        ASSERT_EQ(cache.Texture("face_m60"), 7u);
    }
    ASSERT_FALSE(once.empty());
    EXPECT_TRUE(pixels == once);
}

}  // namespace
}  // namespace tf::gl
