#pragma once
// Text from a TrueType font: glyphs rasterised at the exact pixel size they are drawn at, one
// atlas texture per size, so text is crisp from a phone to a 4K monitor.

#include <memory>
#include <string>
#include <vector>

#include "platform/gl/gl.h"

namespace tf::gl {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, relative to the pen on the baseline
    float u0, v0, u1, v1;
    float advance;
};

class FontFace {
public:
    GLuint texture = 0;
    float ascent = 0, descent = 0, lineHeight = 0;  // pixels; descent is negative

    // The glyph of a code point ('?' for one the atlas lacks).
    const GlyphQuad& Glyph(int codepoint) const;
    float Width(const std::string& utf8) const;
    // Lines of at most maxWidth pixels, broken between words (and inside a word longer than a
    // line); explicit line breaks kept.
    std::vector<std::string> Wrap(const std::string& utf8, float maxWidth) const;

private:
    friend class Font;
    std::vector<int> codepoints_;  // sorted
    std::vector<GlyphQuad> glyphs_;
    int fallback_ = 0;
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False when the file cannot be read or is not a font.
    bool Load(const std::string& path);
    // The face at this many pixels to the em; null without a loaded font. Valid until the next
    // NewFrame.
    const FontFace* At(int pixels);
    // A frame (or a screenshot) begins: faces it does not use may make room for new sizes.
    void NewFrame() { ++frame_; }

private:
    struct Sized {
        int pixels;
        std::unique_ptr<FontFace> face;
        unsigned lastUse;
    };
    std::vector<unsigned char> ttf_;
    std::vector<Sized> faces_;
    unsigned frame_ = 0;
    std::unique_ptr<FontFace> Build(int pixels) const;
    void Release();
    // Drops the faces not used this frame; text already queued with a face keeps its atlas.
    void DropStale();
};

// The code points of a UTF-8 text; a broken sequence reads as '?'.
std::vector<int> DecodeUtf8(const std::string& s);

}  // namespace tf::gl
