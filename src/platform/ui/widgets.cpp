/*
 * Turns the scene tree and one frame's input into hover, clicks, typing and list picks.
 * WidgetLayer::Update collects the shown widgets, then serves the edited text field, an open list,
 * and otherwise the tooltip, the sliders and the buttons, in that order; an open list ends the
 * frame's work early. What the interface uses up is marked in the Input for whoever reads it next.
 * Hover, press and open list are kept as scene handles, since a handler may destroy the element.
 */
#include "platform/ui/widgets.h"

#include "platform/key_codes.h"

namespace tf::ui {

namespace {

// An inactive object hides its whole subtree. One without a layout is not listed itself, but hands
// its parent's rectangle on to its children.
void Collect(SceneObject& obj, const Rect& parent, float scale, std::vector<Widget>& out) {
    if (!obj.activeSelf()) return;
    const Rect r = obj.layout ? Resolve(*obj.layout, parent, scale) : parent;
    if (obj.layout) out.push_back({&obj, r});
    obj.ForEachChild([&](SceneObject& child) { Collect(child, r, scale, out); });
}

}  // namespace

std::vector<Widget> CollectWidgets(Scene& scene, int fbW, int fbH, float pixelRatio, float uiSize) {
    std::vector<Widget> out;
    const Rect screen{0, 0, float(fbW), float(fbH)};
    const float scale = Scale(fbW, fbH, pixelRatio, uiSize);
    scene.Root().ForEachChild([&](SceneObject& top) { Collect(top, screen, scale, out); });
    return out;
}

std::vector<Widget> CollectWidgets(Scene& scene, const Input& input) {
    return CollectWidgets(scene, input.screenW, input.screenH, input.pixelRatio, input.interfaceSize);
}

bool CatchesPointer(const SceneObject& obj) {
    return (obj.image && obj.image->shown && obj.image->catchesPointer) || IsControl(obj);
}

bool IsControl(const SceneObject& obj) { return obj.button || obj.dropdown || obj.slider || obj.field; }

namespace {

// Removes a whole UTF-8 character: for an e with an acute accent, bytes C3 A9, the loop drops the
// continuation byte A9 and the last line drops C3.
void DropLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

size_t Characters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

bool WidgetLayer::UpdateEditing(Input& input) {
    // If several fields are being edited, the last one in drawing order gets the typing.
    TextField* f = nullptr;
    for (const Widget& w : widgets_)
        if (w.obj->field && w.obj->field->editing) f = w.obj->field.get();
    if (!f) return false;
    input.keysTaken = true;
    for (size_t i = 0; i < input.typed.size();) {
        // n spans one whole UTF-8 character, so a full field drops it entirely and never keeps
        // half of one.
        size_t n = 1;
        while (i + n < input.typed.size() && (static_cast<unsigned char>(input.typed[i + n]) & 0xC0) == 0x80) ++n;
        if (Characters(f->text) < f->maxChars) f->text += input.typed.substr(i, n);
        i += n;
    }
    // Keys act after the typed text, so Enter hands over characters typed in the same frame.
    for (int key : input.keysPressed) {
        if (key == keys::Backspace) DropLastCharacter(f->text);
        if (key == keys::Enter || key == keys::KeypadEnter || key == keys::Escape) {
            f->editing = false;
            // The handlers may destroy the field.
            if (key == keys::Escape) {
                if (auto cancel = f->onCancel) cancel();
            } else if (auto done = f->onDone) {
                done(f->text);
            }
            // Later keys of the frame are dropped, as f may no longer exist.
            break;
        }
    }
    return true;
}

void WidgetLayer::Close() { open_ = nullptr; }

void WidgetLayer::Update(Scene& scene, Input& input, float realSeconds) {
    pixelRatio_ = input.pixelRatio;
    uiSize_ = input.interfaceSize;
    widgets_ = CollectWidgets(scene, input);
    SceneObject* open = open_.get();
    // UpdateOpenList dereferences open_ and its dropdown unchecked, so a list whose owner is
    // hidden or no longer interactable is shut first.
    if (open && (!open->ActiveInHierarchy() || !open->dropdown || !open->dropdown->interactable)) Close();
    // An open list is the one thing the keyboard may be meant for; the map and shortcuts stay still.
    input.keysTaken = bool(open_);
    // Must follow the assignment above, which would otherwise wipe the keysTaken set in here.
    UpdateEditing(input);
    if (open_) {
        // While a list is open it takes every press: a press off the list just closes it.
        hovered_ = nullptr;
        tooltip_.Update(nullptr, input.pointerX, input.pointerY, false, realSeconds);
        input.pointerOverUI = true;
        UpdateOpenList(input);
        return;
    }

    hovered_ = nullptr;
    // Backwards through the drawing order, so the topmost element wins and hides those beneath.
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it)
        if (CatchesPointer(*it->obj) && it->rect.Contains(input.pointerX, input.pointerY)) {
            hovered_ = it->obj->Ref();
            break;
        }
    input.pointerOverUI = bool(hovered_);
    // A finger on the glass is no resting pointer: touch screens show no tooltips.
    const bool pressed = input.mousePressed[0] || input.mousePressed[1] || input.mousePressed[2] ||
                         !input.touches.empty();
    tooltip_.Update(hovered_.get(), input.pointerX, input.pointerY, pressed, realSeconds);
    sliders_.Update(widgets_, input, hovered_.get());

    SceneObject* over = hovered_.get();
    if (input.mousePressed[0]) pressed_ = (over && (over->button || over->dropdown)) ? hovered_ : SceneRef();
    if (!input.mouseReleased[0]) {
        // With the button neither down, pressed nor released, a remembered press has lost its
        // release; forgetting it keeps a later release from clicking.
        if (!input.mouseDown[0] && !input.mousePressed[0]) pressed_ = nullptr;
        return;
    }
    SceneObject* target = pressed_.get();
    pressed_ = nullptr;
    // A click needs press and release on the same element; sliding off before letting go cancels
    // it.
    if (!target || target != over) return;
    if (target->button && !target->button->interactable && !input.touches.empty()) {
        tooltip_.Pin(*target, input.pointerX, input.pointerY);
    } else if (target->button && target->button->interactable && target->button->onClick) {
        auto onClick = target->button->onClick;  // the handler may destroy its own button
        onClick();
    } else if (target->dropdown && target->dropdown->interactable && !target->dropdown->options.empty()) {
        for (const Widget& w : widgets_)
            if (w.obj == target)
                list_.Open(w.rect, int(target->dropdown->options.size()), target->dropdown->value, float(input.screenH));
        open_ = hovered_;
    }
}

void WidgetLayer::UpdateOpenList(Input& input) {
    Dropdown& dd = *open_->dropdown;
    const OpenList::Outcome out = list_.Update(input);
    // The list's wheel is not the map's zoom.
    input.wheel = 0;
    if (!out.close) return;
    Close();
    // A pick outside the options, such as -1, closes the list without choosing.
    if (out.pick >= 0 && out.pick < int(dd.options.size())) dd.Choose(out.pick);
}

}  // namespace tf::ui
