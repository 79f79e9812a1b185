#include "content/textures.h"

namespace tf::content {

const TextureImage* FindTexture(const std::string& name) {
    static const TextureImage grey{2, 2, std::vector<uint8_t>(2 * 2 * 4, 160)};
    if (name.empty()) return nullptr;
    return &grey;
}

}  // namespace tf::content
