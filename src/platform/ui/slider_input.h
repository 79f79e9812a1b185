#pragma once
// The sliders' share of a frame's input: a press or a finger on a slider holds it and its value
// follows the pointer or that finger until let go; the arrow keys, Home and End step the slider
// last pressed, or else the one under the pointer. GL-free, so tests drive it.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui/screen_layout.h"

namespace tf::ui {

struct Widget;

// The value at a pointer's x along a slider's track: 0 at its left edge, 1 at its right.
float SliderValueAt(const Rect& track, float px);

// A slider's label and value, "Ambience: 100 %", on one line where `room` pixels take it (as
// `width` measures), else the label above the value: the value is never broken across lines.
std::string SliderText(const Slider& s, float room, const std::function<float(const std::string&)>& width);

class SliderInput {
public:
    // After the hovered element is known; takes the keyboard (input.keysTaken) while it steps a slider.
    void Update(const std::vector<Widget>& widgets, Input& input, SceneObject* hovered);
    SceneObject* Held() const { return held_.get(); }

private:
    SceneRef held_, focus_;
    int finger_ = -1;  // the finger holding the slider; -1 for the mouse
    bool moved_ = false;

    void Grab(const std::vector<Widget>& widgets, const Input& input, SceneObject* hovered);
    void Follow(const std::vector<Widget>& widgets, const Input& input);
    void Keys(Input& input, SceneObject* hovered);
    void LetGo();
};

}  // namespace tf::ui
