#pragma once
// The desktop game: the headless host's game in a real window, with real input, drawing and
// application services, frame after frame until the player quits.

#include "platform/launch_options.h"

namespace tf::desktop {

// The process's exit status: 0 after a normal quit, 1 when no window or renderer could be had.
int RunDesktop(const LaunchOptions& opts);

}  // namespace tf::desktop
