// Draws fixed scenes with the real renderer off screen at a small size and compares them with the
// pictures kept in tests/desktop/look/, or records those pictures afresh.
//   look check DIR OUT   each scene against DIR/<scene>.png; what it drew goes to OUT/<scene>.png
//   look record DIR      each scene written to DIR/<scene>.png
// Needs a display (xvfb-run): the GL context comes from a hidden window.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "camera/zcam.h"
#include "core/host.h"
#include "platform/gl/renderer.h"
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

// The platoon-against-platoon battle in dense jungle at the stored quality (0 Low, 2 High), at
// turn 1 in side 1's first pulse, seen from one fixed place.
void SetUpBattle(tf::sim::BattleRunner& battle, int quality) {
    battle.GetHost().Prefs().SetInt("TF_GQ", quality);
    battle.SetUp();
    battle.GetHost().Advance(3);
    if (tf::ZCam* cam = tf::ZCam::OnMainCamera(battle.GetHost().GetScene())) cam->SetCameraPosition(6, -40);
}

bool Draw(tf::gl::Renderer& renderer, tf::Host& host, Picture& out) {
    renderer.SetQualityLevel(host.Pf().qualityLevel);
    tf::ui::WidgetLayer layer;
    tf::Input none;
    none.pointerX = none.pointerY = -1000;  // over nothing
    layer.Update(host.GetScene(), none, 0);
    return renderer.Capture(host.GetScene(), layer, kW, kH, 1, out.w, out.h, out.rgba);
}

struct Scene {
    const char* name;
    int quality;  // -1: the start screen at the default quality
};

const Scene kScenes[] = {{"start_screen", -1}, {"battle_high", 2}, {"battle_low", 0}};

bool Render(tf::gl::Renderer& renderer, const Scene& s, Picture& out) {
    tf::sim::SimArgs choices;
    choices.usTroops = choices.vcTroops = 1;
    choices.jungle = 2;
    tf::sim::BattleRunner battle(choices, kSeed);
    if (s.quality < 0) {
        battle.GetHost().Start();
        battle.GetHost().Advance(3);
    } else {
        SetUpBattle(battle, s.quality);
    }
    return Draw(renderer, battle.GetHost(), out);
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
    return mode == "check" ? Check(renderer, argv[2], argv[3]) : Record(renderer, argv[2]);
}
