#include "content/meshes.h"

#include <cmath>
#include <map>

namespace tf::content {

namespace {

struct Builder {
    Mesh m;
    uint16_t Vertex(float x, float y, float z, float nx, float ny, float nz, float u, float v) {
        m.positions.insert(m.positions.end(), {x, y, z});
        m.normals.insert(m.normals.end(), {nx, ny, nz});
        m.uvs.insert(m.uvs.end(), {u, v});
        return static_cast<uint16_t>(m.positions.size() / 3 - 1);
    }
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) { m.indices.insert(m.indices.end(), {a, b, c, a, c, d}); }
};

// A tile of radius 1 modelled in its own x-y plane with its top towards +z; the hex cells are
// turned -90 about x and 90 about y, which lays it flat-topped on the ground.
Mesh HexTile() {
    Builder b;
    const float kPi = 3.14159265f, top = 0.1f;
    const uint16_t centre = b.Vertex(0, 0, top, 0, 0, 1, 0.5f, 0.5f);
    uint16_t first = 0;
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 2 + k * kPi / 3;
        const uint16_t v = b.Vertex(std::cos(a), std::sin(a), top, 0, 0, 1, 0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a));
        if (k == 0) first = v;
    }
    for (int k = 0; k < 6; ++k)
        b.m.indices.insert(b.m.indices.end(), {centre, uint16_t(first + k), uint16_t(first + (k + 1) % 6)});
    for (int k = 0; k < 6; ++k) {
        const float a0 = kPi / 2 + k * kPi / 3, a1 = a0 + kPi / 3, an = (a0 + a1) / 2;
        const float nx = std::cos(an), ny = std::sin(an);
        const uint16_t p = b.Vertex(std::cos(a0), std::sin(a0), top, nx, ny, 0, 0, 0);
        const uint16_t q = b.Vertex(std::cos(a1), std::sin(a1), top, nx, ny, 0, 1, 0);
        const uint16_t r = b.Vertex(std::cos(a1), std::sin(a1), 0, nx, ny, 0, 1, 1);
        const uint16_t s = b.Vertex(std::cos(a0), std::sin(a0), 0, nx, ny, 0, 0, 1);
        b.Quad(p, s, r, q);
    }
    return b.m;
}

// A unit cube centred on the origin, each face mapped to the whole texture.
Mesh Cube() {
    struct Face {
        float n[3], u[3], v[3];  // outward normal and two axes across it, u x v = n
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    Builder b;
    const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (const Face& f : faces) {
        uint16_t c[4];
        for (int i = 0; i < 4; ++i) {
            float p[3];
            for (int a = 0; a < 3; ++a) p[a] = 0.5f * (f.n[a] + su[i] * f.u[a] + sv[i] * f.v[a]);
            c[i] = b.Vertex(p[0], p[1], p[2], f.n[0], f.n[1], f.n[2], (su[i] + 1) / 2, (1 - sv[i]) / 2);
        }
        b.Quad(c[0], c[1], c[2], c[3]);
    }
    return b.m;
}

}  // namespace

const Mesh* FindMesh(const std::string& kind) {
    static const Mesh hex = HexTile();
    static const Mesh cube = Cube();
    return kind == "hex" ? &hex : &cube;
}

}  // namespace tf::content
