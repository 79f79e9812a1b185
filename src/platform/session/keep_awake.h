#pragma once
// When a phone's screen should stay on although nobody touches it: while the player watches the
// game play on its own. Anything else that plays by itself (a recorded battle played back) joins
// here, and the page holds the screen awake exactly while this says so.

namespace tf::desktop {

bool KeepScreenAwake();

}  // namespace tf::desktop
