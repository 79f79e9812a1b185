#pragma once
// The game in a web page: the shared frame loop driven by the browser's animation frames.

namespace tf::web {

// Sets everything up and hands the loop to the browser; returns only when the page cannot run
// the game (no WebGL, no font), after telling the page why. The status is then 1.
int RunWeb();

}  // namespace tf::web
