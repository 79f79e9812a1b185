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
const TextureImage* FindTexture(const std::string& name);

// The picture of a hex tile for a terrain code as the terrain rules number them: 0 clear,
// 1 jungle, 2 trail, 3 stream, 4 tall grass, 5 dense jungle; any other code shows as clear.
std::string TerrainTextureName(int terCode);

}  // namespace tf::content
