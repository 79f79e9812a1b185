/*
 * Drives the game frame by frame on a surface, renderer and host handed in from outside. Run
 * measures the time since the last frame, has FrameRest bound it and passes it to Frame, which
 * polls input, updates widgets, map pointer and game in that order, and draws if the picture calls
 * for it. Run then either rests until something is due or paces itself to the display. The counts
 * behind resting and half rate advance once per frame, so NoteActivity and MustDraw must each run
 * exactly once in a frame.
 */
#include "platform/session/game_session.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

#include "core/game_manager.h"
#include "core/host.h"
#include "interface/graphics_choices.h"
#include "interface/ui_manager.h"
#include "platform/frame_pacing.h"
#include "platform/gl/renderer.h"
#include "platform/outside_file.h"
#include "platform/projection.h"
#include "platform/session/picture_digest.h"
#include "platform/ui/viewing_camera.h"

namespace tf::desktop {

namespace {

// How often a scripted session's state file is brought up to date.
constexpr int kStateEveryFrames = 10;

using SteadyClock = std::chrono::steady_clock;

double Ms(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

WindowView GameSession::View() {
    const int fbW = surface_.FramebufferWidth(), fbH = surface_.FramebufferHeight();
    // Framebuffer pixels to window units: at 2 framebuffer pixels per window unit this is 0.5, and
    // framebuffer x 200 becomes window x 100. A scale of zero or less falls back to 1, which
    // avoids a division by zero.
    const float toWindow = surface_.WindowToFramebuffer() > 0 ? 1 / surface_.WindowToFramebuffer() : 1;
    WindowView v{nullptr, &widgets_.Widgets(), toWindow, widgets_.Hovered(), {}, nullptr, {}};
    const gl::DrawCounts& d = renderer_.Counts();
    if (frames_ > 0) v.draws = {d.drawCalls, d.triangles, d.textureBinds, frames_};
    v.tip = widgets_.Tip().Text();
    v.layer = &widgets_;
    Scene& scene = host_.GetScene();
    // Takes window coordinates and divides by toWindow to get back to framebuffer pixels. The
    // scene is captured by reference, so the view must not outlive it.
    v.cellAt = [&scene, fbW, fbH, toWindow](float x, float y) {
        return ui::CellUnderPointer(scene, x / toWindow, y / toWindow, fbW, fbH);
    };
    SceneObject* cam = ui::ViewingCamera(host_.GetScene());
    // Without a viewing camera `project` stays empty, so a reader has to test it before calling.
    if (cam && cam->camera) {
        const CameraView cv = CameraViewOf(*cam, fbW, fbH);
        v.project = [cv, fbW, fbH, toWindow](Vec3 p, float& x, float& y) {
            const Vec3 vp = WorldToViewport(cv, p);
            // Points not in front of the camera are refused, NaN depth included. The y limits
            // mirror those of x because y is flipped below: vp.y = 1 lands on row 0 and is kept,
            // vp.y = 0 would land one past the last row.
            if (!(vp.z > 0) || vp.x < 0 || vp.x >= 1 || vp.y <= 0 || vp.y > 1) return false;
            x = vp.x * fbW * toWindow;
            y = (1 - vp.y) * fbH * toWindow;
            return true;
        };
    }
    return v;
}

void GameSession::WriteState() {
    if (!opts_.stateFile.empty() && !WriteStateFile(opts_.stateFile, host_, View()))
        std::cerr << "tanglefire: cannot write the state file " << opts_.stateFile << " (" << std::strerror(errno)
                  << ")\n";
}

bool GameSession::SaveShot(const std::string& file, int scale, std::string& why) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Stands as the reason when Capture fails, since Capture is given no `why` and KeepShot is
    // then not reached.
    why = "the picture could not be made";
    const bool ok = renderer_.Capture(host_.GetScene(), widgets_, surface_.FramebufferWidth(),
                                      surface_.FramebufferHeight(), scale, w, h, rgba) &&
                    services_.KeepShot(file, w, h, std::move(rgba), why);
    if (!ok) std::cerr << "tanglefire: cannot save the screenshot " << file << " (" << why << ")\n";
    return ok;
}

void GameSession::ImportPath(const std::string& path) {
    std::string name, bytes, why;
    if (ReadOutsideFile(path, name, bytes, why))
        host_.UI().ImportFile(name, bytes);
    else
        host_.UI().AddToReport(why, false);
}

// The fallback for a surface without an event wait of its own: it sleeps the full time, and input
// does not cut it short.
void GameSurface::WaitForEvents(Input&, double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A scripted run (--smoke) draws every frame: it measures and shows the drawing.
bool GameSession::MustDraw(bool active) {
    const int fbW = surface_.FramebufferWidth(), fbH = surface_.FramebufferHeight();
    const float toFb = surface_.WindowToFramebuffer();
    // Mixes in what changes the picture from outside the scene: a resize or a new quality level or
    // scale must count as a new picture. The scales are taken in thousandths, so 0.75 enters as
    // 750.
    uint64_t extra = uint64_t(uint32_t(fbW)) << 32 | uint32_t(fbH);
    extra ^= uint64_t(host_.Pf().qualityLevel) << 8 ^ uint64_t(host_.Pf().renderScale * 1000) << 16 ^
             uint64_t(toFb * 1000) << 40;
    const bool changed = rest_.Draw(PictureDigest(host_.GetScene(), widgets_, extra), active);
    // Asked on its own line rather than inside the return, where a changed picture would
    // short-circuit it. Invalidate comes after Draw, which sets the drawn mark again, so a damaged
    // frame is drawn and the one after it too.
    const bool damaged = surface_.TakeDamage();
    if (damaged) rest_.Invalidate();
    return changed || damaged || opts_.smokeFrames > 0;
}

void GameSession::DrawFrame(double cpu0) {
    Scene& scene = host_.GetScene();
    renderer_.SetQualityLevel(host_.Pf().qualityLevel);
    renderer_.SetSceneScale(SceneScaleFor(host_.Pf().renderScale, surface_.WindowToFramebuffer()));
    renderer_.Draw(scene, widgets_, surface_.FramebufferWidth(), surface_.FramebufferHeight());
    const gl::DrawCounts& drawn = renderer_.Counts();
    // The frame's own work ends here: screenshots and the state file are written for a test or
    // the player's keep, not drawn.
    if (opts_.frameStats) {
        stats_.AddDraws(drawn.drawCalls, drawn.triangles, drawn.textureBinds);
        stats_.Add(ThreadCpuMs() - cpu0);
    }
}

bool GameSession::Frame(float dt) {
    const double cpu0 = opts_.frameStats ? ThreadCpuMs() : 0;
    Input& in = host_.GetInput();
    surface_.Poll(in);
    for (const std::string& path : surface_.TakeDroppedFiles()) ImportPath(path);
    Scene& scene = host_.GetScene();
    widgets_.Update(scene, in, dt);
    hexes_.Update(host_.Game(), scene, in);
    host_.Frame(dt);
    // Steps after the game's frame and before the digest is taken, so this frame's picture shows
    // the move.
    if (opts_.smokePan)
        if (ZCam* cam = ZCam::OnMainCamera(scene)) sweep_.Step(*cam);
    const bool draw = MustDraw(NoteActivity(in));
    if (draw) DrawFrame(cpu0);
    std::string why;
    for (const ShotRequest& s : services_.TakeShots())
        host_.UI().ScreenshotKept(s.file, SaveShot(s.file, s.scale, why) ? "" : why);
    ++frames_;
    // A script reads the state file: at rest, every frame the loop wakes for brings it up to date.
    if (frames_ % kStateEveryFrames == 0 || !draw) WriteState();
    bool more = !surface_.ShouldClose() && !services_.QuitRequested();
    // The last smoke frame saves its shot before the swap and ends the run, whether or not the
    // save worked.
    if (opts_.smokeFrames > 0 && frames_ >= opts_.smokeFrames) {
        shotFailed_ = !SaveShot(opts_.shotPath, 1, why);
        more = false;
    }
    // An undrawn frame is not swapped, which leaves the last picture on the screen.
    if (draw) surface_.Swap();
    if (frames_ == 1 && opts_.frameStats) stats_.FirstFrame(MsSinceProcessStart());
    services_.AfterFrame();
    return more;
}

bool GameSession::NoteActivity(const Input& in) {
    const bool active = PlayerActive(in, lastX_, lastY_);
    // One active frame starts the count over, so HalfRate needs 60 quiet frames in a row, a second
    // at 60 Hz.
    quietFrames_ = active ? 0 : quietFrames_ + 1;
    return active;
}

double GameSession::RestSeconds() const {
    return rest_.RestSeconds(DueIn(host_.GetClock(), widgets_.Tip()));
}

// Only ambience moves: the player has been still for a second, and the game waits on the start
// screen or for the player's command with nothing of the last one still playing out.
bool GameSession::HalfRate() const {
    const GameStatsClass& g = GameManagerCS::GameStats;
    const bool waiting =
        g.Status == kStatusOptions || (g.Status == kStatusActive && g.HotSide == 1 && !host_.Game().plrPulsePending);
    return quietFrames_ >= kQuietFrames && waiting && BatterySaverOn(host_.Pf());
}

void GameSession::Run() {
    const FramePacer pacer(surface_.RefreshHz());
    auto last = SteadyClock::now();
    double rested = 0;
    for (bool more = true; more;) {
        const auto start = SteadyClock::now();
        // The rest chosen after the previous frame is passed along so that sleeping does not slow
        // the game: 0.26 s after a 0.25 s rest counts in full, while a 2 s stall with no rest
        // counts as 0.1 s.
        const float dt = float(FrameRest::FrameSeconds(Ms(start - last) / 1000.0, rested));
        last = start;
        more = Frame(dt);
        rested = more ? RestSeconds() : 0;
        // A rest takes the place of pacing, so the loop goes straight to the next frame on waking.
        if (rested > 0) {
            surface_.WaitForEvents(host_.GetInput(), rested);
            continue;
        }
        // Where the swap waited for the display already, nothing is left to wait.
        const double wait = pacer.WaitMs(0, Ms(SteadyClock::now() - start), HalfRate());
        if (more && wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    }
}

}  // namespace tf::desktop
