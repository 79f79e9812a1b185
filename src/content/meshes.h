#pragma once
// Procedural meshes, built by our own code on first use: one per visual mesh kind. Positions,
// normals (3 floats a vertex) and texture coordinates (2 floats a vertex) in the object's own space.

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
