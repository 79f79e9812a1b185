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

// The picture of that name; null for a name we have no picture for.
const TextureImage* FindTexture(const std::string& name);

}  // namespace tf::content
