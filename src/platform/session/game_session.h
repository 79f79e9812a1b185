#pragma once
// One frame of the game in a window, shared by the desktop and the browser: input, the interface
// widgets, the pointer on the map, the game's frame, drawing, screenshots and the state summary.

#include <string>

#include "camera/camera_sweep.h"
#include "platform/frame_stats.h"
#include "platform/session/frame_rest.h"
#include "platform/session/session_services.h"
#include "platform/session/state_summary.h"
#include "platform/launch_options.h"
#include "interface/hex_pointer.h"
#include "platform/ui/widgets.h"

namespace tf {
class Host;
namespace gl {
class Renderer;
}
}  // namespace tf

namespace tf::desktop {

class GameSession {
public:
    GameSession(const LaunchOptions& opts, GameSurface& surface, gl::Renderer& renderer, Host& host,
                SessionServices& services)
        : opts_(opts), surface_(surface), renderer_(renderer), host_(host), services_(services) {}

    // One frame of `dt` seconds, drawn only when its picture differs from the one on the screen;
    // false once the run should end.
    bool Frame(float dt);
    // After a frame: how long the loop may wait for the player before the next one (0: at once,
    // at the display's rate). Nonzero only once the picture has held with nothing moving.
    double RestSeconds() const;
    // Frames until the player quits, timed by the steady clock.
    void Run();

    // Where things are on the window, in window coordinates.
    WindowView View();
    std::string State() { return StateSummary(host_, View()); }
    void WriteState();
    // A file from outside into the game's saves; the player is told how it went.
    void ImportPath(const std::string& path);
    int Frames() const { return frames_; }
    const FrameRest& Rest() const { return rest_; }
    // Whether the battery saver has the next frames drawn at half rate.
    bool HalfRate() const;
    const FrameStats& Stats() const { return stats_; }
    // The screenshot the command line asked for could not be saved.
    bool ShotFailed() const { return shotFailed_; }

private:
    const LaunchOptions& opts_;
    GameSurface& surface_;
    gl::Renderer& renderer_;
    Host& host_;
    SessionServices& services_;
    ui::WidgetLayer widgets_;
    ui::HexPointer hexes_;
    FrameStats stats_;
    CameraSweep sweep_;
    FrameRest rest_;
    int frames_ = 0;
    // Frames in a row without the player's input, and where the pointer last stood.
    int quietFrames_ = 0;
    float lastX_ = 0, lastY_ = 0;
    static constexpr int kQuietFrames = 60;
    bool shotFailed_ = false;

    // Whether the player did anything this frame.
    bool NoteActivity(const Input& in);
    // Whether this frame's picture must go to the screen.
    bool MustDraw(bool active);
    void DrawFrame(double cpu0);

    // False, with `why` for the player, when the picture could not be kept whole.
    bool SaveShot(const std::string& file, int scale, std::string& why);
};

}  // namespace tf::desktop
