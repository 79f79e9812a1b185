/*
 * Reads a TrueType file, rasterises a fixed set of characters into one atlas texture per pixel
 * size, and measures and breaks UTF-8 text with the results. Load keeps the file's bytes, and At
 * looks for a face of the wanted size before it has Build pack and upload a new one. Each face is
 * stamped with the frame counter when it is asked for, so DropStale can tell the faces in use from
 * those left behind. Width and Wrap both work on the code points DecodeUtf8 yields, through Glyph.
 * Building and releasing faces call OpenGL, so its context must be current, also when a Font is
 * destroyed.
 */
#include "platform/gl/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "platform/gl/gpu_cache.h"

namespace tf::gl {

namespace {

// Window resizes and screenshots leave sizes behind; a frame that needs more keeps them all.
constexpr size_t kMaxFaces = 16;

// The list must stay in ascending order, because Glyph searches it by halves, and must contain
// '?', which Build looks up as the fallback. Add new characters in their sorted place.
std::vector<int> Repertoire() {
    std::vector<int> cps;
    for (int c = 32; c < 127; ++c) cps.push_back(c);
    for (int c = 160; c < 256; ++c) cps.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x2190, 0x2191, 0x2192, 0x2193,
                  0x25B2, 0x25BC, 0x2713})
        cps.push_back(c);
    return cps;
}

}  // namespace

// The lead byte gives the length and the first bits, and each following byte adds six more. The
// bytes E2 9C 93 start with 2, grow to 0x9C and end as 0x2713.
std::vector<int> DecodeUtf8(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        int cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char d = s[i + k];
            ok = (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(ok ? cp : '?');
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is still read. A text cut off after E2 9C gives two '?'.
        i += ok ? len : 1;
    }
    return out;
}

// codepoints_ and glyphs_ run in parallel, so a position found in one is the index into the other.
const GlyphQuad& FontFace::Glyph(int cp) const {
    auto it = std::lower_bound(codepoints_.begin(), codepoints_.end(), cp);
    if (it == codepoints_.end() || *it != cp) return glyphs_[fallback_];
    return glyphs_[it - codepoints_.begin()];
}

float FontFace::Width(const std::string& utf8) const {
    float w = 0;
    for (int cp : DecodeUtf8(utf8)) w += Glyph(cp).advance;
    return w;
}

// Fills lines greedily, one paragraph at a time. Empty text gives one empty line, and "a\n" gives
// "a" and an empty line, since the outer loop also runs when start equals the size.
std::vector<std::string> FontFace::Wrap(const std::string& text, float maxWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        const std::string para = text.substr(start, nl - start);
        std::string line;
        size_t p = 0;
        while (p < para.size()) {
            size_t sp = para.find(' ', p);
            if (sp == std::string::npos) sp = para.size();
            std::string word = para.substr(p, sp - p);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (Width(candidate) <= maxWidth || (line.empty() && Width(word) <= maxWidth)) {
                line = candidate;
            } else {
                if (!line.empty()) lines.push_back(line);
                line.clear();
                // A word wider than the line is cut where it overflows.
                while (Width(word) > maxWidth && word.size() > 1) {
                    // Tries ever shorter prefixes until one fits, then moves back off UTF-8
                    // continuation bytes. Both searches stop at 1, so each piece takes at least a
                    // byte and the loop ends.
                    size_t cut = word.size() - 1;
                    while (cut > 1 && Width(word.substr(0, cut)) > maxWidth) --cut;
                    while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
                    lines.push_back(word.substr(0, cut));
                    word = word.substr(cut);
                }
                // What is left of a cut word opens the next line, and later words may still join
                // it.
                line = word;
            }
            p = sp + 1;
        }
        lines.push_back(line);
        start = nl + 1;
    }
    return lines;
}

Font::Font() = default;
Font::~Font() { Release(); }

void Font::Release() {
    for (Sized& f : faces_)
        if (f.face->texture) glDeleteTextures(1, &f.face->texture);
    faces_.clear();
}

// Moves the kept entries to the front and erases the rest. The faces themselves sit on the heap,
// so pointers handed out by At survive the move.
void Font::DropStale() {
    auto keep = faces_.begin();
    for (auto it = faces_.begin(); it != faces_.end(); ++it) {
        if (it->lastUse != frame_) {
            if (it->face->texture) glDeleteTextures(1, &it->face->texture);
            continue;
        }
        if (keep != it) *keep = std::move(*it);
        ++keep;
    }
    faces_.erase(keep, faces_.end());
}

bool Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        return false;
    // The old faces go only once the new bytes have passed the test, so a failed load leaves the
    // former font working. After a successful one, pointers from At are dead.
    Release();
    ttf_ = std::move(bytes);
    return true;
}

const FontFace* Font::At(int pixels) {
    if (ttf_.empty()) return nullptr;
    // Requests outside the range share the face at its end: 300 and 256 both give the 256 pixel
    // face.
    pixels = std::clamp(pixels, 6, 256);
    for (Sized& f : faces_)
        if (f.pixels == pixels) {
            f.lastUse = frame_;
            return f.face.get();
        }
    // The limit is soft: when all the faces were used this frame, none is dropped and the list
    // grows past it.
    if (faces_.size() >= kMaxFaces) DropStale();
    auto face = Build(pixels);
    if (!face) return nullptr;
    faces_.push_back({pixels, std::move(face), frame_});
    return faces_.back().face.get();
}

std::unique_ptr<FontFace> Font::Build(int pixels) const {
    auto face = std::make_unique<FontFace>();
    face->codepoints_ = Repertoire();
    std::vector<stbtt_packedchar> packed(face->codepoints_.size());
    stbtt_pack_range range{};
    // STBTT_POINT_SIZE makes the size count pixels to the em rather than from ascent to descent,
    // which matches the scale used for the vertical metrics below.
    range.font_size = STBTT_POINT_SIZE(float(pixels));
    range.array_of_unicode_codepoints = face->codepoints_.data();
    range.num_chars = int(face->codepoints_.size());
    range.chardata_for_range = packed.data();

    // The smallest square atlas the glyphs fit in.
    std::vector<unsigned char> bitmap;
    int side = 256;
    for (;; side *= 2) {
        if (side > 4096) return nullptr;
        // Cleared on each try, since a failed packing may leave glyphs behind.
        bitmap.assign(size_t(side) * side, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, bitmap.data(), side, side, 0, 1, nullptr)) return nullptr;
        stbtt_PackSetSkipMissingCodepoints(&pc, 1);
        const int ok = stbtt_PackFontRanges(&pc, ttf_.data(), 0, &range, 1);
        stbtt_PackEnd(&pc);
        if (ok) break;
    }

    stbtt_fontinfo info;
    stbtt_InitFont(&info, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0));
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, float(pixels));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    face->ascent = asc * scale;
    face->descent = desc * scale;
    // The descent is negative, so subtracting it adds its depth: 16 above, -4 below and no gap
    // make 20.
    face->lineHeight = (asc - desc + gap) * scale;

    for (const stbtt_packedchar& p : packed) {
        const float inv = 1.0f / side;
        // Atlas pixels become texture coordinates by dividing by the side: pixel 64 of 256 is
        // 0.25.
        face->glyphs_.push_back({p.xoff, p.yoff, p.xoff2, p.yoff2, p.x0 * inv, p.y0 * inv, p.x1 * inv, p.y1 * inv,
                                 p.xadvance});
    }
    face->fallback_ = int(std::find(face->codepoints_.begin(), face->codepoints_.end(), '?') - face->codepoints_.begin());
    face->texture = UploadTexture(side, side, bitmap.data(), GL_ALPHA);
    return face;
}

}  // namespace tf::gl
