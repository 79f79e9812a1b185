#pragma once
// The scene's pictures packed into a few large textures, so that objects wearing different
// pictures share one texture and one draw call. Each picture keeps a border of its own edge
// pixels, so filtering at its edge reads what clamping would have read from the picture alone.

#include <map>
#include <string>
#include <vector>

#include "content/textures.h"
#include "platform/gl/gl.h"

namespace tf::gl {

// Where a picture lies: the texture holding it and its corners there (v = 0 at its top row).
struct AtlasSlot {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Shelf packing of pictures into square pages `side` pixels wide: the tallest first, each with
// a border of `pad` pixels. Pure arithmetic, so it can be checked without a GPU.
struct AtlasPlan {
    struct Place {
        std::string name;
        int page, x, y, w, h;  // the picture itself, inside its border
    };
    std::vector<Place> places;
    int pages = 0;
};
AtlasPlan PlanAtlas(const std::vector<std::pair<std::string, const content::TextureImage*>>& pictures, int side, int pad);
// The picture's pixels copied into the page, its edge rows and columns repeated into the border.
void CopyIntoPage(const content::TextureImage& img, const AtlasPlan::Place& at, int side, int pad,
                  std::vector<unsigned char>& page);

class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Packs every picture of the content no larger than kMaxPicture into pages, once; needs a
    // current GL context. A white square comes first, for models without a picture.
    void Build();
    // The slot of the picture `name` shows; null for a name without a picture or one too large.
    const AtlasSlot* Find(const std::string& name);
    // A white square, for models without a picture.
    const AtlasSlot& White() const { return white_; }

    static constexpr int kMaxPicture = 512;
    static constexpr int kPad = 2;

private:
    std::vector<GLuint> pages_;
    std::map<std::string, AtlasSlot> byKey_;   // by the picture's own name
    std::map<std::string, const AtlasSlot*> byName_;  // every name asked for
    AtlasSlot white_;
    bool built_ = false;
};

}  // namespace tf::gl
