/*
 * Starts the desktop game and runs its loop until the window closes, the game asks to quit or a
 * smoke run has had its frames. RunDesktop opens the window, sets up the renderer on its GL
 * context, hangs services and audio on the host and starts it. Session then borrows these by
 * reference and passes input, game step, drawing and screenshots through Frame in a fixed order. A
 * window or renderer that cannot start ends the program with 1 before any host exists.
 */
#include "platform/glfw/desktop_game.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "core/host.h"
#include "platform/al/openal_audio.h"
#include "platform/file_prefs.h"
#include "platform/projection.h"
#include "platform/frame_stats.h"
#include "platform/gl/renderer.h"
#include "platform/glfw/desktop_services.h"
#include "platform/glfw/state_summary.h"
#include "platform/glfw/window.h"
#include "platform/ui/hex_pointer.h"
#include "platform/ui/viewing_camera.h"
#include "platform/ui/widgets.h"

namespace tf::desktop {

namespace {

constexpr const char* kTitle = "Tanglefire: VietNam";
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A long stall (a dragged window, a debugger) must not fast-forward the battle.
constexpr float kMaxFrameSeconds = 0.1f;
// How often a scripted session's state file is brought up to date.
constexpr int kStateEveryFrames = 10;

using SteadyClock = std::chrono::steady_clock;

double Ms(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Session {
    const LaunchOptions& opts;
    Window& window;
    gl::Renderer& renderer;
    Host& host;
    DesktopServices& services;
    ui::WidgetLayer widgets;
    ui::HexPointer hexes;
    FrameStats stats;
    int frames = 0;

    // What the window shows at the moment, in window coordinates. Without a viewing camera,
    // project stays null. The closure holds copies of the camera view and sizes, so it keeps
    // answering for this frame's camera.
    WindowView View() {
        const int fbW = window.FramebufferWidth(), fbH = window.FramebufferHeight();
        // A zero ratio, as a framebuffer of no width gives, falls back to 1 instead of dividing by
        // zero.
        const float toWindow = window.WindowToFramebuffer() > 0 ? 1 / window.WindowToFramebuffer() : 1;
        WindowView v{nullptr, &widgets.Widgets(), toWindow, widgets.Hovered()};
        SceneObject* cam = ui::ViewingCamera(host.GetScene());
        if (cam && cam->camera) {
            const CameraView cv = CameraViewOf(*cam, fbW, fbH);
            v.project = [cv, fbW, fbH, toWindow](Vec3 p, float& x, float& y) {
                const Vec3 vp = WorldToViewport(cv, p);
                // Points behind the camera or outside the view are refused. Viewport y runs
                // upwards, so its limits are reversed to keep the flipped y below the height. With
                // a 1600 x 1200 framebuffer and toWindow 0.5, the viewport point 0.25, 0.75
                // becomes 200, 150.
                if (!(vp.z > 0) || vp.x < 0 || vp.x >= 1 || vp.y <= 0 || vp.y > 1) return false;
                x = vp.x * fbW * toWindow;
                y = (1 - vp.y) * fbH * toWindow;
                return true;
            };
        }
        return v;
    }

    void WriteState() {
        if (!opts.stateFile.empty() && !WriteStateFile(opts.stateFile, host, View()))
            std::cerr << "tanglefire: cannot write the state file " << opts.stateFile << "\n";
    }

    bool SaveShot(const std::string& file, int scale) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        // Capture sets w, h and rgba, and the && makes sure it has done so before WritePng reads
        // them.
        const bool ok = renderer.Capture(host.GetScene(), widgets, window.FramebufferWidth(),
                                         window.FramebufferHeight(), scale, w, h, rgba) &&
                        WritePng(file, w, h, std::move(rgba));
        if (!ok) std::cerr << "tanglefire: cannot save the screenshot " << file << "\n";
        return ok;
    }

    // One frame; false once the run should end.
    bool Frame(float dt) {
        const auto t0 = SteadyClock::now();
        Input& in = host.GetInput();
        window.Poll(in);
        Scene& scene = host.GetScene();
        // Widgets and hexes take this frame's input before the game's step, so the step works with
        // the current pointer and not last frame's.
        widgets.Update(scene, in);
        hexes.Update(host.Game(), scene, in);
        host.Frame(dt);
        renderer.Draw(scene, widgets, window.FramebufferWidth(), window.FramebufferHeight());
        // Taking the requests empties the queue, so a shot that fails is reported once and not
        // tried again.
        for (const ShotRequest& s : services.TakeShots()) SaveShot(s.file, s.scale);
        ++frames;
        if (frames % kStateEveryFrames == 0) WriteState();
        bool more = !window.ShouldClose() && !services.QuitRequested();
        if (opts.smokeFrames > 0 && frames >= opts.smokeFrames) {
            SaveShot(opts.shotPath, 1);
            more = false;
        }
        // Measured before the swap, which can wait for the display; the figure is the frame's own
        // work.
        stats.Add(Ms(SteadyClock::now() - t0));
        window.Swap();
        services.Reap();
        return more;
    }

    void Run() {
        // Started just before the loop, so the first frame's dt is close to zero and leaves out
        // the loading time.
        auto last = SteadyClock::now();
        for (bool more = true; more;) {
            const auto now = SteadyClock::now();
            const float dt = std::clamp(float(Ms(now - last) / 1000.0), 0.0f, kMaxFrameSeconds);
            last = now;
            more = Frame(dt);
        }
    }
};

}  // namespace

int RunDesktop(const LaunchOptions& opts) {
    // Declared before the renderer and so destroyed after it: the GL context still exists while
    // the renderer goes.
    Window window;
    std::string error;
    if (!window.Open(opts.width, opts.height, kTitle, error)) {
        std::cerr << "tanglefire: " << error << "\n";
        return 1;
    }
    gl::Renderer renderer;
    if (!renderer.Init(kFontPath, error)) {
        std::cerr << "tanglefire: " << error << "\n";
        return 1;
    }
    Host host(HostOptions{opts.seed, opts.prefsPath.empty() ? FilePrefStore::DefaultPath() : opts.prefsPath});
    if (!host.PrefsWarning().empty()) std::cerr << "tanglefire: " << host.PrefsWarning() << "\n";
    DesktopServices services(&window);
    // Services and audio are set before Start, so the game finds them from its first step.
    host.Pf().app = &services;
    const std::unique_ptr<Audio> audio = MakeOpenALAudio();
    host.Pf().audio = audio.get();
    host.Start();

    Session session{opts, window, renderer, host, services, {}, {}, {}, 0};
    session.Run();
    // Brings the file up to the end: a run of 25 frames last wrote it at frame 20.
    session.WriteState();
    if (opts.frameStats) std::cout << session.stats.Summary() << "\n";
    return 0;
}

}  // namespace tf::desktop
