#include "platform/gl/world_labels.h"

#include <algorithm>
#include <cmath>

#include "platform/projection.h"
#include "platform/ui/look.h"
#include "platform/ui/viewing_camera.h"

namespace tf::gl {

namespace {
// A label's height as a share of one world unit seen where it stands, and its bounds in pixels.
constexpr float kShareOfUnit = 0.34f;
constexpr float kLeast = 11, kMost = 40;
constexpr Colour kText{0.98f, 0.97f, 0.90f, 0.92f};
}  // namespace

void PaintWorldLabels(QuadBatch& q, Font& font, Scene& scene, int w, int h, float uiScale) {
    if (scene.labels.empty() || w <= 0 || h <= 0) return;
    SceneObject* cam = ui::ViewingCamera(scene);
    if (!cam || !cam->camera) return;
    const CameraView view = CameraViewOf(*cam, w, h);
    // One size for all, from the label nearest the middle of the view: the map is seen nearly
    // from above, so the sizes differ little.
    const Vec3 mid = WorldToViewport(view, scene.labels[scene.labels.size() / 2].at);
    const Vec3 next = WorldToViewport(view, scene.labels[scene.labels.size() / 2].at + Vec3{1, 0, 0});
    if (!(mid.z > 0) || !(next.z > 0)) return;
    const float unit = std::hypot((next.x - mid.x) * float(w), (next.y - mid.y) * float(h));
    const float pixels = std::min(kMost * uiScale, unit * kShareOfUnit);
    if (pixels < kLeast * uiScale) return;
    const FontFace* face = font.At(int(std::lround(pixels)));
    if (!face) return;
    const float halfWidth = face->Width("0000") / 2;
    for (const WorldLabel& l : scene.labels) {
        const Vec3 v = WorldToViewport(view, l.at);
        if (!(v.z > 0) || v.x < -0.05f || v.x > 1.05f || v.y < -0.05f || v.y > 1.05f) continue;
        const float x = std::round(v.x * float(w) - halfWidth), base = std::round((1 - v.y) * float(h) + face->ascent / 2);
        q.Text(*face, l.text, x + 1, base + 1, ui::kLook.shadow);
        q.Text(*face, l.text, x, base, kText);
    }
}

}  // namespace tf::gl
