#pragma once
// The pointer on the map: turns where the pointer is into the hex cells' pointer events. The hex
// under the pointer is entered, rested over every frame and left; a primary click goes to it when
// the button comes up (a finger's tap when it lifts), and only if the pointer did not travel while
// down: a drag pans and presses nothing. Presses again at one spot where counters overlap go to
// each of them in turn. While the pointer is over the interface no hex is under it.

#include <vector>

#include "interface/counter_cycle.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace tf {
class GameManagerCS;
}

namespace tf::ui {

// The cell under a framebuffer pixel, seen through the camera the map is drawn with; -1 for none.
int CellUnderPointer(Scene& scene, float px, float py, int fbW, int fbH);
// The cells of the counters under a framebuffer pixel, nearest first.
std::vector<int> CountersUnderPointer(Scene& scene, float px, float py, int fbW, int fbH);

class HexPointer {
public:
    void Update(GameManagerCS& gm, Scene& scene, const Input& in);
    int Current() const { return current_; }

private:
    int current_ = -1;
    CounterCycle cycle_;
    // The button or finger down now: where it went down, and whether its release may still press
    // a hex. It may not once it travels, nor when it went down on the interface or put a long
    // press's card away.
    bool down_ = false;
    bool mayPress_ = false;
    float x0_ = 0, y0_ = 0;
    SceneRef card_;

    bool Clicked(Scene& scene, const Input& in);
    bool CardUp(Scene& scene);
};

}  // namespace tf::ui
