#pragma once
// Procedural textures, painted by our own code on first use: RGBA, 8 bits a channel, rows top down.

#include <cstdint>
#include <string>
#include <vector>

namespace tf::content {

struct TextureImage {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// The picture of that name; null for a name we have no picture for. Besides the pictures the
// scene names, every mesh kind has a picture of its own name (most share the colour palette).
// The pointer stays good for the run; after ReleaseTexture its pixels are painted again on the
// next FindTexture.
const TextureImage* FindTexture(const std::string& name);

// The name of the picture that `name` shows (names that share a picture share a key); empty for a
// name we have no picture for.
std::string TextureKey(const std::string& name);

// Lets go of a picture's pixels once the renderer holds its own copy.
void ReleaseTexture(const std::string& name);

// Paints a picture ahead of its first use, unless it is painted already or was let go; safe to
// call from another thread while the game asks for pictures.
void PaintTextureAhead(const std::string& name);

// Every picture's own name (not the names that only show another picture).
std::vector<std::string> TextureNames();

// The picture of a hex tile for a terrain code as the terrain rules number them: 0 clear,
// 1 jungle, 2 trail, 3 stream, 4 tall grass, 5 dense jungle; any other code shows as clear.
std::string TerrainTextureName(int terCode);

}  // namespace tf::content
