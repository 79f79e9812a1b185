#pragma once
// Building blocks of the procedural models: flat-shaded faces and boxes, smooth tubes and balls,
// every part painted from the shared palette. Models are built the way they stand in the world
// (x east, y up, z north) and then turned to fit the rotation the scene gives their objects.

#include <cstdint>
#include <initializer_list>

#include "content/meshes.h"
#include "content/palette.h"
#include "platform/vec.h"

namespace tf::content {

struct Mat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 operator*(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
    Mat3 operator*(const Mat3& o) const;
    Mat3 Transposed() const;
};

// Turned by `deg` degrees about a unit axis.
Mat3 AxisRotation(Vec3 axis, float deg);
// The scene's Euler rotation: about z, then x, then y.
Mat3 EulerRotation(Vec3 deg);

// Corner k (0 east, counting towards north) of a hex tile: radius 1 east-west and 0.85 to the
// flats north and south, so the tiles meet edge to edge at the map's spacing of 1.5 by 1.7.
Vec3 TileCorner(int k);

Vec3 Cross(Vec3 a, Vec3 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Normalised(Vec3 v);

class MeshBuilder {
public:
    Mesh m;

    uint16_t Vertex(Vec3 p, Vec3 n, float u, float v);
    uint16_t Vertex(Vec3 p, Vec3 n, Paint paint);
    size_t VertexCount() const { return m.positions.size() / 3; }
    void Tri(uint16_t a, uint16_t b, uint16_t c);
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d);

    // A flat convex polygon, its corners counter-clockwise seen from the side it faces.
    void Face(std::initializer_list<Vec3> corners, Paint paint);
    // A box of half sizes `half` about `centre`, turned by `r`.
    void Box(Vec3 centre, Vec3 half, Paint paint, const Mat3& r = Mat3{});
    // A smooth round tube from a to b, radius ra at a and rb at b (0 makes a cone), capped.
    void Tube(Vec3 a, Vec3 b, float ra, float rb, int sides, Paint paint);
    // A smooth ellipsoid; `lumpiness` > 0 dents it repeatably, for foliage, smoke and rocks.
    void Ball(Vec3 centre, Vec3 radii, int rings, int segments, Paint paint, float lumpiness = 0, uint32_t seed = 0);
    // A flat ring or disc (inner 0) lying in the plane y = height, facing up.
    void Ring(Vec3 centre, float inner, float outer, int sides, Paint paint, float startDeg = 0);

    // Every triangle from index `firstIndex` on also faces the other way.
    void BothSides(size_t firstIndex);
    // Points every vertex from `first` on at one spot of the picture.
    void SetUV(size_t first, float u, float v);
    // Turns and moves every vertex from `first` on.
    void Transform(size_t first, const Mat3& r, Vec3 offset);
    // Fits a model built as it stands in the world to an object that the scene turns by
    // `sceneEulerDeg`, and makes every normal unit length.
    // Also leaves out every triangle of (next to) no area, and merges vertices alike in every
    // attribute, so that each corner is transformed once.
    Mesh Finish(Vec3 sceneEulerDeg = {});

private:
    static constexpr float kFlatArea = 1e-6f;  // twice the area, in square model units: far below a pixel
    static constexpr float kSameSpot = 1e-5f;  // in model units, and in normal and picture coordinates
    void DropFlatTriangles();
    void MergeEqualVertices();
};

// The rotations the scene gives its objects.
inline constexpr Vec3 kLaidFlat{-90, 90, 0};       // hex tiles and the markers laid on them
inline constexpr Vec3 kCounterTurn{0, 90, 0};      // unit figures
inline constexpr Vec3 kTunnelTurn{-90, -90, 0};    // the tunnel entrance

}  // namespace tf::content
