#pragma once
// The interface toolkit's input side: which element the pointer is over, button clicks and the
// drop-down lists. GL-free, so the desktop and the web front ends share it and tests drive it.

#include <vector>

#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui/open_list.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/slider_input.h"
#include "platform/ui/tooltip.h"

namespace tf::ui {

struct Widget {
    SceneObject* obj = nullptr;
    Rect rect;
};

// Every interface element shown this frame (active in hierarchy, with a Layout), parents before
// their children and earlier siblings first: the order they are drawn in.
std::vector<Widget> CollectWidgets(Scene& scene, int fbW, int fbH, float pixelRatio = 1, float uiSize = 1);
// The same for the screen and interface size the input reports.
std::vector<Widget> CollectWidgets(Scene& scene, const Input& input);

// Elements that catch the pointer: a shown picture or panel, a button, a drop-down, a slider. Texts do not,
// so the report line floating over the map never swallows a press meant for a hex.
bool CatchesPointer(const SceneObject& obj);
// Elements the player works: buttons, drop-downs and sliders.
bool IsControl(const SceneObject& obj);

class WidgetLayer {
public:
    // The interface's share of one frame's input, run before the game's frame: hover, presses and
    // releases on buttons and drop-downs. Sets input.pointerOverUI. `realSeconds` is the frame's
    // wall-clock duration, which times the tooltips.
    void Update(Scene& scene, Input& input, float realSeconds = 0);

    const std::vector<Widget>& Widgets() const { return widgets_; }
    // The pixel ratio of the latest frame, which the painter scales the interface by as well.
    float PixelRatio() const { return pixelRatio_; }
    float InterfaceSize() const { return uiSize_; }
    SceneObject* Hovered() const { return hovered_.get(); }
    SceneObject* Pressed() const { return pressed_.get(); }
    SceneObject* OpenDropdown() const { return open_.get(); }
    SceneObject* HeldSlider() const { return sliders_.Held(); }
    // The open list's lit row: under the pointer, or stepped to by the keys.
    int HoveredOption() const { return open_ ? list_.Lit() : -1; }
    const Tooltip& Tip() const { return tooltip_; }
    // Row i of the open drop-down's list; only the list's shown rows are on the screen.
    Rect OptionRect(int i) const { return list_.Row(i); }
    const OpenList& List() const { return list_; }

private:
    std::vector<Widget> widgets_;
    float pixelRatio_ = 1, uiSize_ = 1;
    SceneRef hovered_, pressed_, open_;
    OpenList list_;
    Tooltip tooltip_;
    SliderInput sliders_;

    void UpdateOpenList(Input& input);
    // Typing into the text field being edited, if one is shown; true when there is one.
    bool UpdateEditing(Input& input);
    void Close();
};

}  // namespace tf::ui
