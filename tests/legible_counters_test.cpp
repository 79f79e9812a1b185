#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/meshes.h"
#include "content/texture_library.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "tanglefire.h"

// The start view of a battle, on a phone and on a desktop: the lettering on every counter in
// view and on every badge it can wear, measured from the counter's face as it is drawn, reads at
// arm's length.

namespace tf {
namespace {

using GM = GameManagerCS;

struct Screen {
    int w, h;
    float ratio;
};
// A phone upright and on its side (three pixels to the point), a laptop and full HD.
const Screen kScreens[] = {{390, 844, 3}, {844, 390, 3}, {1280, 720, 1}, {1920, 1080, 1}};

constexpr float kLegible = 12;  // CSS pixels

// The face's top and bottom edges, midway across, in the world: the counter mesh starts with
// the face's corners, top left, top right, bottom right, bottom left.
void FaceEdges(const SceneObject& fig, Vec3& top, Vec3& bottom) {
    const content::Mesh& m = *content::FindMesh(fig.visual->mesh);
    auto corner = [&m](int i) { return Vec3{m.positions[i * 3], m.positions[i * 3 + 1], m.positions[i * 3 + 2]}; };
    const Mat4 place = ObjectMatrix(fig.WorldPosition(), fig.rotation, fig.scale);
    top = TransformPoint(place, (corner(0) + corner(1)) * 0.5f);
    bottom = TransformPoint(place, (corner(2) + corner(3)) * 0.5f);
}

float LabelShare(const GameManagerCS& gm, const std::string& face) {
    const auto at = std::find(gm.ForceTextures.begin(), gm.ForceTextures.end(), face);
    return content::FaceLabelShare(int(at - gm.ForceTextures.begin()));
}

TEST(LegibleCounters, TheStartViewShowsEveryCountersLetteringAtLeast12CssPixelsTall) {
    for (const Screen& sc : kScreens) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h) + "@" + std::to_string(int(sc.ratio)));
        Host host{HostOptions{7, ""}};
        host.Start();
        const int fbW = int(sc.w * sc.ratio), fbH = int(sc.h * sc.ratio);
        host.GetInput().screenW = fbW;
        host.GetInput().screenH = fbH;
        host.GetInput().pixelRatio = sc.ratio;
        host.UI().StartBattle();
        host.Advance(0.2f);
        const CameraView view = CameraViewOf(*ui::ViewingCamera(host.GetScene()), fbW, fbH);
        int inView = 0;
        float smallest = 1e9f, smallestBadge = 1e9f;
        int badges = 0;
        for (const UnitType& u : GM::Units) {
            const SceneObject* fig = u.UntObj.get();
            if (u.Status <= 0 || !fig || !fig->ActiveInHierarchy() || !fig->visual || !fig->visual->enabled) continue;
            Vec3 top, bottom;
            FaceEdges(*fig, top, bottom);
            const Vec3 a = WorldToViewport(view, top), b = WorldToViewport(view, bottom);
            if (a.z <= 0 || a.x < 0 || a.x > 1 || a.y > 1 || b.y < 0) continue;
            ++inView;
            const float faceCss = (a.y - b.y) * sc.h;
            smallest = std::min(smallest, faceCss * LabelShare(host.Game(), fig->visual->texture));
            // A badge's sheet covers the face, so its lettering scales with the face's.
            for (const SceneRef& b : fig->Descendants())
                if (b && b->visual && b->visual->mesh == "badge") {
                    ++badges;
                    smallestBadge = std::min(smallestBadge, faceCss * content::BadgeLabelShare(b->name));
                }
        }
        ASSERT_GE(inView, 3);
        EXPECT_GE(smallest, kLegible);
        EXPECT_GE(badges, 5 * inView);
        EXPECT_GE(smallestBadge, kLegible);
    }
}

}  // namespace
}  // namespace tf
