#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/meshes.h"
#include "content/texture_library.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "tanglefire.h"

// The badges on the unit counters: painted clear of the face's lettering, and drawn flat on the
// face of the counter they belong to, whatever state the unit is in.

namespace tf {
namespace {

using content::TextureImage;
using GM = GameManagerCS;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalised(Vec3 v) { return v * (1 / std::sqrt(Dot(v, v))); }

float Alpha(const TextureImage& img, size_t px) { return img.rgba[px * 4 + 3] / 255.0f; }

// Where a sheet is painted at all, and where it is painted through.
constexpr float kTouched = 0.02f, kSolid = 0.99f;

// The lettering sheets must be the lettering the pictures wear, or the overlap test below would
// look at the wrong pixels.
void ExpectLetteringOf(const TextureImage& picture, const TextureImage& lettering, const std::string& what) {
    ASSERT_EQ(picture.rgba.size(), lettering.rgba.size()) << what;
    size_t solid = 0, differ = 0;
    for (size_t px = 0; px < lettering.rgba.size() / 4; ++px) {
        if (Alpha(lettering, px) < kSolid) continue;
        ++solid;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(picture.rgba[px * 4 + c]) - int(lettering.rgba[px * 4 + c])) > 2) {
                ++differ;
                break;
            }
    }
    EXPECT_GT(solid, 200u) << what << " has hardly any lettering";
    EXPECT_EQ(differ, 0u) << what << ": the lettering sheet is not where the picture letters";
}

TEST(CounterBadges, NoBadgeCoversAnyOfAFacesLettering) {
    std::vector<TextureImage> badges;
    for (const char* b : content::kBadgeNames) {
        badges.push_back(content::PaintBadge(b));
        ExpectLetteringOf(badges.back(), content::PaintBadgeLettering(b), std::string("badge ") + b);
    }
    for (int wpn = 0; wpn <= 10; ++wpn) {
        const TextureImage letters = content::PaintFaceLettering(wpn);
        ExpectLetteringOf(content::PaintFace(wpn), letters, "face " + std::to_string(wpn));
        for (size_t b = 0; b < badges.size(); ++b) {
            ASSERT_EQ(badges[b].rgba.size(), letters.rgba.size());
            size_t over = 0;
            for (size_t px = 0; px < letters.rgba.size() / 4; ++px)
                if (Alpha(letters, px) > kTouched && Alpha(badges[b], px) > kTouched) ++over;
            EXPECT_EQ(over, 0u) << "badge " << content::kBadgeNames[b] << " on face " << wpn;
        }
    }
}

// Each badge carries lettering, and none is so small that it cannot be read where a face's can.
TEST(CounterBadges, EveryBadgeLettersAsTallAsTheFacesSmallestLettering) {
    float face = 1;
    for (int wpn = 0; wpn <= 10; ++wpn) face = std::min(face, content::FaceLabelShare(wpn));
    for (const char* b : content::kBadgeNames) EXPECT_GE(content::BadgeLabelShare(b), face) << b;
    EXPECT_EQ(content::BadgeLabelShare("no such badge"), 0);
}

// The drawn corners of a part's front (the counter's face, the badge's sheet) on a 1280 x 720
// screen, and the way it faces: the meshes start with those four corners.
struct Front {
    Vec3 px[4];
    Vec3 normal, centre;
};

Front FrontOf(const SceneObject& part, const CameraView& view) {
    const content::Mesh& m = *content::FindMesh(part.visual->mesh);
    const Mat4 place = ObjectMatrix(part.WorldPosition(), part.rotation, part.scale);
    Front f;
    f.centre = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const Vec3 w = TransformPoint(place, {m.positions[i * 3], m.positions[i * 3 + 1], m.positions[i * 3 + 2]});
        const Vec3 vp = WorldToViewport(view, w);
        f.px[i] = {vp.x * 1280, (1 - vp.y) * 720, vp.z};
        f.centre = f.centre + w * 0.25f;
    }
    f.normal = Normalised(TransformDirection(RotationMatrix(part.rotation), {m.normals[0], m.normals[1], m.normals[2]}));
    return f;
}

// Twice the signed area of the corners as drawn, in square pixels.
float Area(const Front& f) {
    float a = 0;
    for (int i = 0; i < 4; ++i) a += f.px[i].x * f.px[(i + 1) % 4].y - f.px[(i + 1) % 4].x * f.px[i].y;
    return std::fabs(a);
}

float Span(const Front& f, int axis) {
    float lo = 1e9f, hi = -1e9f;
    for (const Vec3& p : f.px) lo = std::min(lo, axis ? p.y : p.x), hi = std::max(hi, axis ? p.y : p.x);
    return hi - lo;
}

struct UnitState {
    const char* what;
    int side, status;
    bool known, hq;
    std::set<std::string> badges;
};

const UnitState kStates[] = {
    {"a pinned, known enemy", 2, 3, true, false, {"PIN"}},
    {"a panicked, known enemy", 2, 2, true, false, {"PANIC"}},
    {"a pinned enemy leader", 2, 3, true, true, {"HQ", "PIN"}},
    {"a pinned enemy not yet known", 2, 3, false, false, {"XKNOWN"}},
    {"a ready enemy", 2, 1, true, false, {}},
    {"a panicked leader of ours", 1, 2, true, true, {"HQ", "PANIC"}},
};

// A unit of the side put in the state and shown as the rules show it once it is in sight.
int PutInState(Host& host, const UnitState& st) {
    for (size_t i = 0; i < GM::Units.size(); ++i) {
        UnitType& u = GM::Units[i];
        if (u.Side != st.side || u.Status <= 0 || !u.UntObj) continue;
        u.Status = st.status;
        u.IsKnown = st.known;
        u.IsHQ = st.hq;
        u.Sighted = true;
        host.UI().ShowUnitSighted(int(i), true);
        host.Game().SetUnitDisplay(int(i));
        return int(i);
    }
    return -1;
}

TEST(CounterBadges, EveryShownBadgeLiesFlatOnItsCountersFaceTowardsTheCamera) {
    for (const UnitState& st : kStates) {
        SCOPED_TRACE(st.what);
        Host host{HostOptions{7, ""}};
        host.Start();
        host.GetInput().screenW = 1280;
        host.GetInput().screenH = 720;
        host.UI().StartBattle();
        host.Advance(0.2f);
        const int udx = PutInState(host, st);
        ASSERT_GE(udx, 0);
        SceneObject* fig = GM::Units[udx].UntObj.get();
        ASSERT_TRUE(fig && fig->ActiveInHierarchy() && fig->visual && fig->visual->enabled);
        const CameraView view = CameraViewOf(*ui::ViewingCamera(host.GetScene()), 1280, 720);
        const Front face = FrontOf(*fig, view);
        const Vec3 toCamera = Normalised(view.position - face.centre);
        for (const Vec3& p : face.px) ASSERT_GT(p.z, 0) << "behind the camera";
        // Square on the screen within the lean and the perspective, and turned to the camera.
        EXPECT_GT(Dot(face.normal, toCamera), 0.8f);
        const float aspect = Span(face, 0) / Span(face, 1);
        EXPECT_GT(aspect, 0.7f);
        EXPECT_LT(aspect, 1.5f);
        std::set<std::string> shown;
        for (const SceneRef& part : fig->Descendants()) {
            if (!part || !part->ActiveInHierarchy() || !part->visual || !part->visual->enabled) continue;
            if (part->visual->mesh != "badge") continue;
            shown.insert(part->name);
            const Front b = FrontOf(*part, view);
            EXPECT_GT(Dot(b.normal, toCamera), 0.8f) << part->name;
            EXPECT_NEAR(Area(b), Area(face), 0.1f * Area(face)) << part->name;
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(b.px[i].x, face.px[i].x, 2.0f) << part->name << " corner " << i;
                EXPECT_NEAR(b.px[i].y, face.px[i].y, 2.0f) << part->name << " corner " << i;
                // In front of the face, never behind it.
                EXPECT_LT(b.px[i].z, face.px[i].z) << part->name << " corner " << i;
            }
        }
        EXPECT_EQ(shown, st.badges);
    }
}

}  // namespace
}  // namespace tf
