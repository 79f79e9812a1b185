// Draws fixed scenes with the real renderer off screen at a small size and compares them with the
// pictures kept in tests/desktop/look/, or records those pictures afresh.
//   look check DIR OUT   each scene against DIR/<scene>.png; what it drew goes to OUT/<scene>.png
//   look record DIR      each scene written to DIR/<scene>.png
// Needs a display (xvfb-run): the GL context comes from a hidden window.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "camera/zcam.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "core/host.h"
#include "content/meshes.h"
#include "platform/gl/renderer.h"
#include "platform/projection.h"
#include "platform/ui/viewing_camera.h"
#include "platform/glfw/window.h"
#include "platform/ui/widgets.h"
#include "sim/battle_runner.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

constexpr int kW = 640, kH = 360;
constexpr uint64_t kSeed = 5;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A pixel counts as changed past this difference in any channel; the picture fails when more than
// this share of its pixels changed or the mean difference passes its bound. Both leave room for
// another rasteriser's edges and rounding, not for a moved or recoloured object.
constexpr int kPixelSlack = 48;
constexpr double kChangedShare = 0.02;
constexpr double kMeanSlack = 3.0;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// Every picture's battle: a platoon against a platoon in dense jungle.
tf::sim::SimArgs PlatoonsInDenseJungle() {
    tf::sim::SimArgs choices;
    choices.usTroops = choices.vcTroops = 1;
    choices.jungle = 2;
    return choices;
}

// The platoon-against-platoon battle in dense jungle at the stored quality (0 Low, 2 High), at
// turn 1 in side 1's first pulse, seen from one fixed place.
void SetUpBattle(tf::sim::BattleRunner& battle, int quality) {
    battle.GetHost().Prefs().SetInt("TF_GQ", quality);
    battle.SetUp();
    battle.GetHost().Advance(3);
    if (tf::ZCam* cam = tf::ZCam::OnMainCamera(battle.GetHost().GetScene())) cam->SetCameraPosition(6, -40);
}

bool Draw(tf::gl::Renderer& renderer, tf::Host& host, Picture& out, bool smooth = false) {
    renderer.SetQualityLevel(host.Pf().qualityLevel);
    tf::ui::WidgetLayer layer;
    tf::Input none;
    none.pointerX = none.pointerY = -1000;  // over nothing
    layer.Update(host.GetScene(), none, 0);
    return renderer.Capture(host.GetScene(), layer, kW, kH, 1, out.w, out.h, out.rgba, smooth);
}

// Enemies close to each other, known and in sight, seen from near with the panels put away.
std::vector<int> NearbyEnemies(size_t count) {
    std::vector<int> alive;
    for (size_t i = 0; i < tf::GameManagerCS::Units.size(); ++i) {
        const tf::UnitType& u = tf::GameManagerCS::Units[i];
        if (u.Side == 2 && u.Status > 0 && u.UntObj) alive.push_back(int(i));
    }
    if (alive.empty()) return alive;
    const tf::Vec3 at = tf::GameManagerCS::Units[alive[0]].UntObj->WorldPosition();
    auto away = [&at](int i) {
        const tf::Vec3 d = tf::GameManagerCS::Units[i].UntObj->WorldPosition() - at;
        return d.x * d.x + d.z * d.z;
    };
    std::stable_sort(alive.begin(), alive.end(), [&away](int a, int b) { return away(a) < away(b); });
    alive.resize(std::min(alive.size(), count));
    return alive;
}

// One enemy pinned, one panicked, one a leader, so their badges show where the counters stand.
void ShowEnemyBadges(tf::Host& host) {
    const std::vector<int> enemies = NearbyEnemies(3);
    tf::Vec3 sum;
    for (size_t k = 0; k < enemies.size(); ++k) {
        tf::UnitType& u = tf::GameManagerCS::Units[enemies[k]];
        u.IsKnown = u.Sighted = true;
        u.Status = k == 0 ? 3 : k == 1 ? 2 : 1;
        u.IsHQ = k == 2;
        host.UI().ShowUnitSighted(enemies[k], true);
        host.Game().SetUnitDisplay(enemies[k]);
        sum = sum + u.UntObj->WorldPosition();
    }
    host.GetScene().Root().ForEachChild([](tf::SceneObject& top) {
        if (top.name.rfind("UIPnl_", 0) == 0 || top.name.rfind("Txt_", 0) == 0 || top.name == "TurnFader")
            top.SetActive(false);
    });
    tf::ZCam* cam = tf::ZCam::OnMainCamera(host.GetScene());
    if (!cam || !cam->cam || enemies.empty()) return;
    // The map camera looks 50 degrees down from 25 above the ground: this centres the enemies.
    const tf::Vec3 mid = sum * (1.0f / float(enemies.size()));
    cam->SetCameraPosition(mid.x, mid.z - 25 / std::tan(50 * 3.14159265f / 180));
    cam->cam->fov = 12;
}

struct Scene {
    const char* name;
    int quality;  // -1: the start screen at the default quality
    bool badges = false;
    bool smooth = false;  // the map's edges smoothed as on a screen without multisampling
};

const Scene kScenes[] = {{"start_screen", -1},
                         {"battle_high", 2},
                         {"battle_low", 0},
                         {"enemy_badges", 1, true},
                         {"battle_medium", 1, false, true}};

bool Render(tf::gl::Renderer& renderer, const Scene& s, Picture& out) {
    tf::sim::BattleRunner battle(PlatoonsInDenseJungle(), kSeed);
    if (s.quality < 0) {
        battle.GetHost().Start();
        battle.GetHost().Advance(3);
    } else {
        SetUpBattle(battle, s.quality);
        if (s.badges) ShowEnemyBadges(battle.GetHost());
    }
    return Draw(renderer, battle.GetHost(), out, s.smooth);
}

// "changed share, mean difference" of two pictures of one size.
bool Compare(const Picture& got, const Picture& want, double& changed, double& mean) {
    if (got.w != want.w || got.h != want.h) return false;
    long over = 0;
    double sum = 0;
    const size_t n = size_t(got.w) * got.h;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int(got.rgba[i * 4 + c]) - int(want.rgba[i * 4 + c]));
            worst = std::max(worst, d);
            sum += d;
        }
        if (worst > kPixelSlack) ++over;
    }
    changed = double(over) / double(n);
    mean = sum / double(n * 3);
    return true;
}

bool Load(const std::string& file, Picture& p) {
    int n = 0;
    unsigned char* px = stbi_load(file.c_str(), &p.w, &p.h, &n, 4);
    if (!px) return false;
    p.rgba.assign(px, px + size_t(p.w) * p.h * 4);
    stbi_image_free(px);
    return true;
}

bool Save(const std::string& file, const Picture& p) {
    return stbi_write_png(file.c_str(), p.w, p.h, 4, p.rgba.data(), p.w * 4) != 0;
}

int Check(tf::gl::Renderer& renderer, const std::string& dir, const std::string& out) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int failures = 0;
    for (const Scene& s : kScenes) {
        Picture got, want;
        if (!Render(renderer, s, got)) {
            std::printf("%s: could not draw\n", s.name);
            ++failures;
            continue;
        }
        Save(out + "/" + s.name + ".png", got);
        double changed = 0, mean = 0;
        if (!Load(dir + "/" + s.name + ".png", want) || !Compare(got, want, changed, mean)) {
            std::printf("%s: no reference picture of %d x %d in %s\n", s.name, got.w, got.h, dir.c_str());
            ++failures;
            continue;
        }
        const bool ok = changed <= kChangedShare && mean <= kMeanSlack;
        std::printf("%s: %.2f%% of pixels changed, mean difference %.2f: %s\n", s.name, changed * 100, mean,
                    ok ? "same look" : "LOOKS DIFFERENT");
        failures += ok ? 0 : 1;
    }
    return failures ? 1 : 0;
}

// Every shown object of a mesh kind, its parents shown too.
void Shown(const tf::SceneObject& o, const std::string& kind, std::vector<const tf::SceneObject*>& out) {
    if (!o.activeSelf()) return;
    if (o.visual && o.visual->enabled && o.visual->mesh == kind) out.push_back(&o);
    o.ForEachChild([&](const tf::SceneObject& c) { Shown(c, kind, out); });
}

// Points spread over each shown counter's face, in the picture's pixels (top row 0).
std::vector<std::pair<int, int>> CounterPoints(tf::Scene& scene, const std::vector<const tf::SceneObject*>& counters) {
    std::vector<std::pair<int, int>> out;
    const tf::SceneObject* cam = tf::ui::ViewingCamera(scene);
    if (!cam) return out;
    const tf::CameraView view = tf::CameraViewOf(*cam, kW, kH);
    const tf::content::Mesh& m = *tf::content::FindMesh("counter");
    tf::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        lo = {std::min(lo.x, m.positions[i]), std::min(lo.y, m.positions[i + 1]), std::min(lo.z, m.positions[i + 2])};
        hi = {std::max(hi.x, m.positions[i]), std::max(hi.y, m.positions[i + 1]), std::max(hi.z, m.positions[i + 2])};
    }
    const tf::Vec3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    for (const tf::SceneObject* c : counters) {
        const tf::Mat4 model = tf::ObjectMatrix(c->WorldPosition(), c->rotation, c->scale);
        for (int corner = 0; corner < 9; ++corner) {
            // The middle and the eight corners of the box drawn in to 60 %: inside the face's edges.
            const float sx = corner == 8 ? 0 : (corner & 1 ? 0.6f : -0.6f), sy = corner == 8 ? 0 : (corner & 2 ? 0.6f : -0.6f),
                        sz = corner == 8 ? 0 : (corner & 4 ? 0.6f : -0.6f);
            const tf::Vec3 local{mid.x + half.x * sx, mid.y + half.y * sy, mid.z + half.z * sz};
            const tf::Vec3 vp = tf::WorldToViewport(view, tf::TransformPoint(model, local));
            if (!(vp.z > 0) || vp.x < 0 || vp.x >= 1 || vp.y <= 0 || vp.y > 1) continue;
            out.push_back({int(vp.x * kW), int((1 - vp.y) * kH)});
        }
    }
    return out;
}

// The seeded battle at High twice, with its trees and without them: every counter in view must
// look the same in both, so no tree covers any part of one.
int CheckCountersOverTrees(tf::gl::Renderer& renderer, const std::string& out) {
    tf::sim::BattleRunner battle(PlatoonsInDenseJungle(), kSeed);
    SetUpBattle(battle, 2);
    tf::Scene& scene = battle.GetHost().GetScene();
    std::vector<const tf::SceneObject*> counters, trees;
    Shown(scene.Root(), "counter", counters);
    Shown(scene.Root(), "tree", trees);
    const std::vector<std::pair<int, int>> points = CounterPoints(scene, counters);
    Picture with, without;
    if (!Draw(renderer, battle.GetHost(), with)) return 1;
    for (const tf::SceneObject* t : trees) const_cast<tf::SceneObject*>(t)->SetActive(false);
    if (!Draw(renderer, battle.GetHost(), without) || with.w != without.w || with.h != without.h) return 1;
    Save(out + "/counters_with_trees.png", with);
    Save(out + "/counters_without_trees.png", without);
    int covered = 0;
    for (const auto& [x, y] : points) {
        if (x < 0 || y < 0 || x >= with.w || y >= with.h) continue;
        const size_t i = (size_t(y) * with.w + x) * 4;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(with.rgba[i + c]) - int(without.rgba[i + c])) > kPixelSlack) {
                ++covered;
                break;
            }
    }
    const bool ok = counters.size() >= 10 && trees.size() >= 100 && points.size() >= counters.size() && covered == 0;
    std::printf("counters over trees: %zu counters, %zu trees, %d of %zu points on the counters covered: %s\n",
                counters.size(), trees.size(), covered, points.size(), ok ? "all clear" : "COUNTERS HIDDEN");
    return ok ? 0 : 1;
}

// How much brightness steps between neighbouring pixels, over the whole picture.
double Steps(const Picture& p) {
    double sum = 0;
    for (int y = 0; y + 1 < p.h; ++y)
        for (int x = 0; x + 1 < p.w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int v = p.rgba[(size_t(y) * p.w + x) * 4 + c];
                sum += std::abs(v - p.rgba[(size_t(y) * p.w + x + 1) * 4 + c]) +
                       std::abs(v - p.rgba[(size_t(y + 1) * p.w + x) * 4 + c]);
            }
    return sum;
}

// The seeded battle at Medium with its edges smoothed and without: the same look within the
// tolerance, yet softer steps between pixels.
int CheckSmoothing(tf::gl::Renderer& renderer, const std::string& out) {
    tf::sim::BattleRunner battle(PlatoonsInDenseJungle(), kSeed);
    SetUpBattle(battle, 1);
    Picture plain, smooth;
    if (!Draw(renderer, battle.GetHost(), plain) || !Draw(renderer, battle.GetHost(), smooth, true)) return 1;
    Save(out + "/medium_unsmoothed.png", plain);
    double changed = 0, mean = 0;
    if (!Compare(smooth, plain, changed, mean)) return 1;
    const double softer = 1 - Steps(smooth) / Steps(plain);
    const bool ok = changed <= kChangedShare && mean <= kMeanSlack && softer >= 0.05;
    std::printf("smoothed edges: %.2f%% of pixels changed, mean difference %.2f, steps %.1f%% softer: %s\n",
                changed * 100, mean, softer * 100, ok ? "same look, softer" : "NOT AS IT SHOULD BE");
    return ok ? 0 : 1;
}

// Pixels whose colour differs at all between two pictures of one size; -1 for pictures of other
// sizes. The screen shows no alpha.
long Differing(const Picture& a, const Picture& b) {
    if (a.w != b.w || a.h != b.h || a.rgba.size() != b.rgba.size()) return -1;
    long n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) n += !std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i]);
    return n;
}

// Three frames in a row, as a resting view shows them: each must be `want` to the pixel.
bool RestsAs(tf::gl::Renderer& renderer, tf::Host& host, bool smooth, const Picture& want, const char* what) {
    for (int frame = 0; frame < 3; ++frame) {
        Picture got;
        const long off = Draw(renderer, host, got, smooth) ? Differing(got, want) : -1;
        if (off == 0) continue;
        std::printf("still camera: %s, frame %d: %ld pixels differ from a fresh drawing\n", what, frame, off);
        return false;
    }
    return true;
}

// What a renderer that has drawn nothing yet draws of the host's scene.
bool Afresh(tf::Host& host, bool smooth, Picture& out) {
    tf::gl::Renderer fresh;
    std::string error;
    return fresh.Init(kFont, error) && Draw(fresh, host, out, smooth);
}

// While the view rests the still scenery comes from the picture kept of it: the frames look as
// drawn afresh, pixel for pixel, and send fewer triangles; a view moved or a scenery changed while
// the camera rests is drawn as a renderer that never saw the scene before draws it.
int CheckStillCamera() {
    int failures = 0;
    for (const auto& [quality, smooth] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        tf::sim::BattleRunner battle(PlatoonsInDenseJungle(), kSeed);
        SetUpBattle(battle, quality);
        tf::Host& host = battle.GetHost();
        // Rain blends among the trees: the kept depth must hide it behind them as a fresh one does.
        if (host.Game().TheRain) host.Game().TheRain->SetActive(true);
        tf::gl::Renderer kept;
        std::string error;
        Picture first, want;
        bool ok = kept.Init(kFont, error) && Draw(kept, host, first, smooth);
        const long sent = kept.Counts().triangles;
        ok = ok && RestsAs(kept, host, smooth, first, "resting");
        const long resent = kept.Counts().triangles;
        if (ok && resent >= sent) std::printf("still camera: %ld triangles sent at rest, %ld at first\n", resent, sent);
        ok = ok && resent < sent;
        if (tf::ZCam* cam = tf::ZCam::OnMainCamera(host.GetScene())) cam->SetCameraPosition(6.5f, -40);
        ok = ok && Afresh(host, smooth, want) && RestsAs(kept, host, smooth, want, "view moved");
        std::vector<const tf::SceneObject*> trees;
        Shown(host.GetScene().Root(), "tree", trees);
        for (size_t i = 0; i < trees.size(); i += 3) const_cast<tf::SceneObject*>(trees[i])->SetActive(false);
        ok = ok && !trees.empty() && Afresh(host, smooth, want) && RestsAs(kept, host, smooth, want, "trees felled");
        std::printf("still camera at quality %d: %s\n", quality, ok ? "as drawn afresh" : "NOT AS DRAWN AFRESH");
        failures += ok ? 0 : 1;
    }
    return failures ? 1 : 0;
}

int Record(tf::gl::Renderer& renderer, const std::string& dir) {
    for (const Scene& s : kScenes) {
        Picture got;
        if (!Render(renderer, s, got) || !Save(dir + "/" + s.name + ".png", got)) {
            std::printf("%s: could not draw or write it\n", s.name);
            return 1;
        }
        std::printf("recorded %s/%s.png\n", dir.c_str(), s.name);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "check" && argc == 4) || (mode == "record" && argc == 3))) {
        std::fprintf(stderr, "usage: look check DIR OUT | look record DIR\n");
        return 2;
    }
    tf::desktop::Window window;
    std::string error;
    tf::gl::Renderer renderer;
    if (!window.Open(kW, kH, "look", error) || !renderer.Init(kFont, error)) {
        std::fprintf(stderr, "look: %s\n", error.c_str());
        return 1;
    }
    if (mode == "record") return Record(renderer, argv[2]);
    const int looks = Check(renderer, argv[2], argv[3]);
    const int counters = CheckCountersOverTrees(renderer, argv[3]);
    const int still = CheckStillCamera();
    return CheckSmoothing(renderer, argv[3]) || counters || looks || still;
}
