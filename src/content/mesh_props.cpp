#include <algorithm>
#include <cmath>

#include "content/mesh_builder.h"
#include "content/mesh_library.h"

namespace tf::content {

// The downed helicopter: cabin, glazed nose, tail boom with its rotor, skids and a main rotor with
// one blade drooping to the ground. Its object stands 0.35 above the ground, nose to local +z.
Mesh MakeHuey() {
    MeshBuilder b;
    b.Ball({0, 0.25f, 0.2f}, {0.42f, 0.38f, 0.8f}, 6, 12, Paint::Olive);
    b.Ball({0, 0.3f, 0.7f}, {0.34f, 0.26f, 0.32f}, 5, 10, Paint::Glass);
    for (float x : {-0.4f, 0.4f}) b.Box({x, 0.2f, 0.12f}, {0.03f, 0.2f, 0.28f}, Paint::Black);  // open doors
    b.Box({0, 0.64f, -0.08f}, {0.22f, 0.1f, 0.42f}, Paint::OliveDark);
    b.Tube({0, 0.42f, -0.45f}, {0, 0.56f, -2.1f}, 0.17f, 0.07f, 8, Paint::Olive);
    b.Tube({0, 0.465f, -1.15f}, {0, 0.48f, -1.3f}, 0.13f, 0.12f, 8, Paint::Yellow);
    b.Box({0, 0.8f, -2.05f}, {0.03f, 0.28f, 0.14f}, Paint::OliveDark, AxisRotation({1, 0, 0}, -18));
    b.Box({0, 0.52f, -1.55f}, {0.32f, 0.015f, 0.07f}, Paint::OliveDark);
    b.Box({0.07f, 0.86f, -2.1f}, {0.008f, 0.3f, 0.03f}, Paint::Black);
    b.Box({0.07f, 0.86f, -2.1f}, {0.008f, 0.03f, 0.3f}, Paint::Black);
    b.Tube({0, 0.72f, -0.05f}, {0, 0.95f, -0.05f}, 0.045f, 0.04f, 6, Paint::Steel);
    const Vec3 hub{0, 0.96f, -0.05f};
    const size_t blade = b.VertexCount();
    b.Box({1.2f, 0, 0}, {1.2f, 0.015f, 0.08f}, Paint::Black);
    b.Transform(blade, AxisRotation({0, 1, 0}, 32) * AxisRotation({0, 0, 1}, -3), hub);
    const size_t droop = b.VertexCount();
    b.Box({-1.2f, 0, 0}, {1.2f, 0.015f, 0.08f}, Paint::Black);
    b.Transform(droop, AxisRotation({0, 1, 0}, 32) * AxisRotation({0, 0, 1}, 16), hub);
    for (float x : {-0.4f, 0.4f}) {
        b.Tube({x, -0.33f, -0.6f}, {x, -0.33f, 0.75f}, 0.03f, 0.03f, 6, Paint::Steel);
        b.Tube({x, -0.33f, 0.75f}, {x, -0.24f, 0.9f}, 0.03f, 0.028f, 6, Paint::Steel);
        for (float z : {-0.35f, 0.45f}) b.Tube({x, -0.33f, z}, {x * 0.6f, -0.05f, z}, 0.022f, 0.022f, 5, Paint::Steel);
    }
    // It came down hard: nose low and rolled onto one skid.
    b.Transform(0, AxisRotation({0, 0, 1}, 6) * AxisRotation({1, 0, 0}, 5), {0, -0.04f, 0});
    return b.Finish();
}

// A tiger in mid stride, head to the west where its walk leads. Its picture is laid on from the
// side, so the stripes run round the body.
Mesh MakeTiger() {
    MeshBuilder b;
    b.Ball({0.05f, 0.56f, 0}, {0.62f, 0.24f, 0.22f}, 6, 12, Paint::TigerOrange);
    b.Ball({-0.4f, 0.57f, 0}, {0.3f, 0.26f, 0.23f}, 5, 10, Paint::TigerOrange);
    b.Ball({-0.8f, 0.74f, 0}, {0.2f, 0.17f, 0.17f}, 5, 10, Paint::TigerOrange);
    b.Ball({-0.97f, 0.67f, 0}, {0.1f, 0.08f, 0.1f}, 4, 8, Paint::TigerWhite);
    for (float z : {-0.1f, 0.1f}) b.Ball({-0.76f, 0.9f, z}, {0.05f, 0.05f, 0.035f}, 3, 6, Paint::TigerOrange);
    struct Leg {
        Vec3 hip, paw;
    };
    const Leg legs[] = {
        {{-0.42f, 0.48f, 0.13f}, {-0.62f, 0.03f, 0.13f}}, {{-0.42f, 0.48f, -0.13f}, {-0.3f, 0.03f, -0.13f}},
        {{0.45f, 0.5f, 0.13f}, {0.6f, 0.03f, 0.13f}},     {{0.45f, 0.5f, -0.13f}, {0.32f, 0.03f, -0.13f}},
    };
    for (const Leg& l : legs) {
        b.Tube(l.hip, l.paw, 0.075f, 0.055f, 7, Paint::TigerOrange);
        b.Ball(l.paw, {0.07f, 0.035f, 0.06f}, 3, 6, Paint::TigerWhite);
    }
    b.Tube({0.62f, 0.62f, 0}, {0.95f, 0.48f, 0.04f}, 0.045f, 0.04f, 6, Paint::TigerOrange);
    b.Tube({0.95f, 0.48f, 0.04f}, {1.2f, 0.62f, 0.06f}, 0.04f, 0.035f, 6, Paint::TigerOrange);
    // Side projection of the stripe picture.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (size_t i = 0; i < b.VertexCount(); ++i) {
        x0 = std::min(x0, b.m.positions[i * 3]), x1 = std::max(x1, b.m.positions[i * 3]);
        y0 = std::min(y0, b.m.positions[i * 3 + 1]), y1 = std::max(y1, b.m.positions[i * 3 + 1]);
    }
    for (size_t i = 0; i < b.VertexCount(); ++i) {
        b.m.uvs[i * 2] = (b.m.positions[i * 3] - x0) / (x1 - x0);
        b.m.uvs[i * 2 + 1] = (y1 - b.m.positions[i * 3 + 1]) / (y1 - y0);
    }
    return b.Finish();
}

}  // namespace tf::content
