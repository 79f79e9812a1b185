#pragma once
// Procedural meshes, built by our own code on first use: one per visual mesh kind. Positions,
// normals (3 floats a vertex, unit length) and texture coordinates (2 floats a vertex, v = 0 at
// the picture's top row) in the object's own space. Each model is built for the rotation the
// scene gives its objects (hex tiles, move markers and mines -90, 90, 0; unit counters
// 0, 90, 0; the tunnel -90, -90, 0; the helicopter any turn about the vertical; everything else
// unturned), so that it stands upright on the map; a
// parent's rotation does not turn its children. Most models take their colours from a palette
// picture, which the texture of the same name as the kind provides.

#include <cstdint>
#include <string>
#include <vector>

namespace tf::content {

struct Mesh {
    std::vector<float> positions, normals, uvs;
    std::vector<uint16_t> indices;
};

// The mesh of a visual's mesh kind; never null, so an unknown kind still shows as something.
const Mesh* FindMesh(const std::string& kind);

}  // namespace tf::content
