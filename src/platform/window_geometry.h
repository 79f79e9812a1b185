#pragma once
// Where the desktop window opens: the size and place it had when the player last quit, while that
// still makes sense on the monitors there are now; else the default size, centred.

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/prefs.h"

namespace tf {

// A monitor's work area (the desktop less its panels), in screen coordinates.
struct ScreenArea {
    int x = 0, y = 0, w = 0, h = 0;
};

// The window's content area in screen coordinates; when maximised, the size and place it returns
// to when the player restores it.
struct WindowGeometry {
    int x = 0, y = 0, w = 0, h = 0;
    bool maximised = false;
    bool positioned = true;  // false: no monitor is known, the window system places it
    bool exactSize = false;  // the size the window had before: not to be scaled for the monitor again
};

// The sides a window may have, as the command line allows them.
inline constexpr int kMinWindowSide = 64, kMaxWindowSide = 16384;

inline constexpr const char* kWinXKey = "TF_WinX";
inline constexpr const char* kWinYKey = "TF_WinY";
inline constexpr const char* kWinWKey = "TF_WinW";
inline constexpr const char* kWinHKey = "TF_WinH";
inline constexpr const char* kWinMaxKey = "TF_WinMax";

// The stored geometry, when every key is there and holds a whole number; nothing is judged yet.
std::optional<WindowGeometry> LoadWindowGeometry(const PrefStore& prefs);
// Sets the keys; committing is the caller's.
void StoreWindowGeometry(PrefStore& prefs, const WindowGeometry& g);

struct WindowRequest {
    int w = 1280, h = 720;   // the default size, or the command line's
    bool sizeGiven = false;  // the command line named the size: it wins over the stored one
};

// The longest side of a framebuffer the driver can draw into, from the limits it reports (a limit
// of 0 or less is not reported), and never more than the command line allows.
int DrawableSide(std::initializer_list<int> driverLimits);
// The longest window side, in window coordinates, whose framebuffer stays within `drawable` at
// `fbPerWindow` framebuffer pixels to the window coordinate.
int WindowSideFor(int drawable, float fbPerWindow);

// `monitors` lists the primary monitor first.
WindowGeometry ChooseWindowGeometry(const std::optional<WindowGeometry>& stored,
                                    const std::vector<ScreenArea>& monitors, const WindowRequest& req);

}  // namespace tf
