#pragma once
// What the per-frame loop needs from a front end: a drawing surface that gathers the player's
// input, and the application services with the requests they collect during a frame.

#include <string>
#include <vector>

#include "platform/services.h"

namespace tf::desktop {

class GameSurface {
public:
    virtual ~GameSurface() = default;
    // Gathers everything since the last call into `in`, positions in framebuffer pixels.
    virtual void Poll(Input& in) = 0;
    virtual void Swap() = 0;
    virtual bool ShouldClose() const = 0;
    virtual int FramebufferWidth() const = 0;
    virtual int FramebufferHeight() const = 0;
    // Framebuffer pixels per window coordinate (2 on a typical high-DPI screen).
    virtual float WindowToFramebuffer() const = 0;
    // The display's refresh rate, which the frame loop keeps to where it has no vsync.
    virtual double RefreshHz() const { return 60; }
    // Paths of the files dropped on the surface since the last call.
    virtual std::vector<std::string> TakeDroppedFiles() { return {}; }
    // Sleeps until the player does something or `seconds` pass, gathering what happened into `in`
    // as Poll does. A surface that cannot wait for events just sleeps.
    virtual void WaitForEvents(Input& in, double seconds);
    // Whether the picture on the screen was lost since the last call (a window uncovered), so
    // the next frame must be drawn even if nothing changed.
    virtual bool TakeDamage() { return false; }
};

struct ShotRequest {
    std::string file;
    int scale = 1;
};

class SessionServices : public AppServices {
public:
    virtual bool QuitRequested() const = 0;
    virtual std::vector<ShotRequest> TakeShots() = 0;
    // Hands over a captured picture (RGBA rows top down); false, with `why` for the player, when it
    // could not be kept whole.
    virtual bool KeepShot(const std::string& file, int w, int h, std::vector<unsigned char> rgba, std::string& why) = 0;
    // Once a frame, after drawing: tidy up what earlier requests left behind.
    virtual void AfterFrame() {}
};

}  // namespace tf::desktop
