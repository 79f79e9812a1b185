/*
 * Moves sliders by mouse, finger and keys. Update first drops a held or focused slider that can no
 * longer be used, then looks for a new press, follows the held slider, and handles keys last. Grab
 * sets the hold and the focus together; LetGo ends the hold alone, so keys go on moving the slider
 * last pressed. onDone runs when a hold that changed the value ends, or after a frame's keys
 * changed it.
 */
#include "platform/ui/slider_input.h"

#include <algorithm>
#include <cmath>

#include "platform/key_codes.h"
#include "platform/ui/widgets.h"

namespace tf::ui {

namespace {

bool Usable(const SceneObject* o) { return o && o->slider && o->slider->interactable && o->ActiveInHierarchy(); }

const Rect* RectOf(const std::vector<Widget>& widgets, const SceneObject* o) {
    for (const Widget& w : widgets)
        if (w.obj == o) return &w.rect;
    return nullptr;
}

const Touch* FingerOf(const Input& input, int finger) {
    for (const Touch& t : input.touches)
        if (t.finger == finger) return &t;
    return nullptr;
}

void Done(Slider& s) {
    if (s.onDone) s.onDone();
}

}  // namespace

std::string SliderText(const Slider& s, float room, const std::function<float(const std::string&)>& width) {
    const std::string value = std::to_string(int(std::lround(std::clamp(s.value, 0.0f, 1.0f) * 100))) + " %";
    const std::string line = s.label + ": " + value;
    // The value goes on a second line when the whole text is wider than `room`.
    return width(line) <= room ? line : s.label + "\n" + value;
}

// On a track 200 wide starting at 100, a pointer at 150 gives 0.25. Points past either end give 0
// or 1, and a track without width gives 0.
float SliderValueAt(const Rect& track, float px) {
    return track.w > 0 ? std::clamp((px - track.x) / track.w, 0.0f, 1.0f) : 0.0f;
}

void SliderInput::Update(const std::vector<Widget>& widgets, Input& input, SceneObject* hovered) {
    // This must come before Follow, which reaches through held_ to its slider. LetGo still reports
    // a change made earlier in the hold.
    if (held_ && !Usable(held_.get())) LetGo();
    if (!Usable(focus_.get())) focus_ = nullptr;
    if (!held_) Grab(widgets, input, hovered);
    if (held_) Follow(widgets, input);
    Keys(input, hovered);
}

void SliderInput::Grab(const std::vector<Widget>& widgets, const Input& input, SceneObject* hovered) {
    // A tap also arrives as a click where the finger lifted; the finger has set the value already.
    if (input.mousePressed[0] && input.touches.empty()) {
        // A press that is not on a usable slider clears the focus.
        focus_ = Usable(hovered) ? hovered->Ref() : SceneRef();
        if (focus_) {
            held_ = focus_;
            finger_ = -1;
        }
        return;
    }
    for (const Touch& t : input.touches) {
        if (t.phase != Touch::Began) continue;
        // Searched from the last widget back, so the topmost one under the finger takes the touch;
        // if it is no usable slider, nothing beneath it is grabbed.
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
            if (CatchesPointer(*it->obj) && it->rect.Contains(t.x, t.y)) {
                if (Usable(it->obj)) {
                    held_ = focus_ = it->obj->Ref();
                    finger_ = t.finger;
                }
                return;
            }
    }
}

void SliderInput::Follow(const std::vector<Widget>& widgets, const Input& input) {
    bool down = false;
    float x = input.pointerX;
    if (finger_ < 0) {
        down = input.mouseDown[0] && !input.mouseReleased[0];
    } else if (const Touch* t = FingerOf(input, finger_)) {
        down = t->phase != Touch::Ended && t->phase != Touch::Cancelled;
        x = t->x;
    }
    // A finger missing from the input has no position: the value stays as it is, and the hold ends
    // because `down` is still false.
    const bool seen = finger_ < 0 || FingerOf(input, finger_);
    // The value is set before the hold ends, so the position on the lifting frame counts too.
    if (const Rect* r = RectOf(widgets, held_.get()); r && seen)
        moved_ = held_->slider->Set(SliderValueAt(*r, x)) || moved_;
    if (!down) LetGo();
}

void SliderInput::LetGo() {
    SceneObject* o = held_.get();
    if (o && o->slider && moved_) Done(*o->slider);
    held_ = nullptr;
    finger_ = -1;
    moved_ = false;
}

void SliderInput::Keys(Input& input, SceneObject* hovered) {
    // The focused slider goes before the hovered one, and neither takes keys during a hold.
    SceneObject* target = focus_ ? focus_.get() : Usable(hovered) ? hovered : nullptr;
    if (!target || held_) return;
    Slider& s = *target->slider;
    const int stepping[] = {keys::Left, keys::Right, keys::Down, keys::Up, keys::Home, keys::End};
    bool changed = false, ours = false;
    // Keys still down from earlier frames count as ours, though the steps below come from this
    // frame's presses.
    for (int k : stepping) ours = ours || input.KeyDown(k) || input.KeyPressed(k);
    for (int k : input.keysPressed) {
        const float v = k == keys::Left || k == keys::Down ? s.value - s.step
                        : k == keys::Right || k == keys::Up ? s.value + s.step
                        : k == keys::Home                   ? 0.0f
                        : k == keys::End                    ? 1.0f
                                                            : s.value;
        changed = s.Set(v) || changed;
    }
    // The map does not pan under keys that move a slider.
    if (ours) input.keysTaken = true;
    if (changed) Done(s);
}

}  // namespace tf::ui
