/*
 * Packs the content's pictures into square texture pages and answers lookups by name with a page's
 * texture and the picture's rectangle in it. Build has PlanAtlas choose the places, makes the
 * pages, then fills them picture by picture through CopyIntoPage and records the slots. Find reads
 * those slots and remembers its answers, misses included, so Build must run before the first Find.
 */
#include "platform/gl/texture_atlas.h"

#include <algorithm>

#include "platform/gl/gpu_cache.h"

namespace tf::gl {

// Fills rows from left to right, tallest pictures first, so that little height is wasted in a row.
// With side 64 and pad 2, pictures of 28 x 28 take 32 x 32 each: four land at (2,2), (34,2),
// (2,34) and (34,34), and a fifth opens page 1. The places returned leave the border out.
AtlasPlan PlanAtlas(const std::vector<std::pair<std::string, const content::TextureImage*>>& pictures, int side,
                    int pad) {
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a].second->h > pictures[b].second->h; });
    AtlasPlan plan;
    int page = -1, x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = pictures[i].second->w + 2 * pad, h = pictures[i].second->h + 2 * pad;
        // A picture too large for a page gets no place and leaves the current row as it was.
        if (w > side || h > side) continue;
        if (page >= 0 && x + w > side) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // Tested after the row break, which may have moved y past the bottom of the page.
        if (page < 0 || y + h > side) {
            ++page;
            x = y = shelf = 0;
        }
        plan.places.push_back({pictures[i].first, page, x + pad, y + pad, w - 2 * pad, h - 2 * pad});
        x += w;
        shelf = std::max(shelf, h);
    }
    plan.pages = page + 1;
    return plan;
}

// Clamping repeats the outermost texels through the border, so a sample just beyond an edge meets
// the picture's own colour and not a neighbour's. `side` is the width of a row in `page`, which
// may be a tile smaller than a real page. The picture must not be empty.
void CopyIntoPage(const content::TextureImage& img, const AtlasPlan::Place& at, int side, int pad,
                  std::vector<unsigned char>& page) {
    for (int y = -pad; y < at.h + pad; ++y)
        for (int x = -pad; x < at.w + pad; ++x) {
            const int sx = std::clamp(x, 0, img.w - 1), sy = std::clamp(y, 0, img.h - 1);
            const unsigned char* src = &img.rgba[(size_t(sy) * img.w + sx) * 4];
            unsigned char* dst = &page[(size_t(at.y + y) * side + (at.x + x)) * 4];
            std::copy_n(src, 4, dst);
        }
}

TextureAtlas::~TextureAtlas() {
    for (GLuint t : pages_) glDeleteTextures(1, &t);
}

void TextureAtlas::Build() {
    if (built_) return;
    built_ = true;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int side = std::min<int>(2048, std::max<int>(maxSize, 64));
    content::TextureImage white;
    white.w = white.h = 4;
    white.rgba.assign(4 * 4 * 4, 255);
    std::vector<std::pair<std::string, const content::TextureImage*>> pictures{{"", &white}};
    for (const std::string& name : content::TextureNames()) {
        const content::TextureImage* img = content::FindTexture(name);
        // The byte count is checked because CopyIntoPage reads by width and height alone.
        if (img && img->w > 0 && img->h > 0 && img->w <= kMaxPicture && img->h <= kMaxPicture &&
            img->rgba.size() >= size_t(img->w) * img->h * 4)
            pictures.push_back({name, img});
    }
    const AtlasPlan plan = PlanAtlas(pictures, side, kPad);
    for (int page = 0; page < plan.pages; ++page) pages_.push_back(UploadTexture(side, side, nullptr));
    // Each picture goes into its page with its border on its own, and is let go at once: no page
    // is ever whole in memory, nor are all the pictures at the same time.
    std::vector<unsigned char> tile;
    for (const AtlasPlan::Place& p : plan.places) {
        const int tw = p.w + 2 * kPad, th = p.h + 2 * kPad;
        // The tile serves as a small page of its own, hence the place at (kPad, kPad) and tw as
        // the row width below.
        tile.assign(size_t(tw) * th * 4, 0);
        for (const auto& [name, img] : pictures)
            if (name == p.name) CopyIntoPage(*img, {p.name, 0, kPad, kPad, p.w, p.h}, tw, kPad, tile);
        glBindTexture(GL_TEXTURE_2D, pages_[size_t(p.page)]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, p.x - kPad, p.y - kPad, tw, th, GL_RGBA, GL_UNSIGNED_BYTE, tile.data());
        if (!p.name.empty()) content::ReleaseTexture(p.name);
        // Turns texels into texture coordinates: on a side of 2048, a picture 256 wide at x = 512
        // runs from 0.25 to 0.375.
        const float k = 1.0f / float(side);
        (p.name.empty() ? white_ : byKey_[p.name]) = {GLuint(p.page), p.x * k, p.y * k, (p.x + p.w) * k, (p.y + p.h) * k};
    }
    // Page numbers become the pages' textures.
    white_.texture = pages_.empty() ? 0 : pages_[white_.texture];
    // Until here `texture` held a page index, so this step may run only once per slot.
    for (auto& [name, slot] : byKey_) slot.texture = pages_[slot.texture];
}

const AtlasSlot* TextureAtlas::Find(const std::string& name) {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    const std::string key = content::TextureKey(name);
    auto k = key.empty() ? byKey_.end() : byKey_.find(key);
    // Several names may share one key; each gets its own entry, null where the atlas has no such
    // picture.
    return byName_[name] = k != byKey_.end() ? &k->second : nullptr;
}

}  // namespace tf::gl
