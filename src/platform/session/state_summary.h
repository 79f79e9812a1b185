#pragma once
// A one-line JSON summary of the battle for scripted sessions to check and steer by: the battle's
// state, every unit, the hexes the selected unit may move to, and where on the window (in window
// coordinates) the units, those hexes and the shown buttons and selectors are: a point [x, y] for a
// unit or hex, [x, y, w, h, interactable] for a control, x and y its top-left corner.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/widgets.h"
#include "platform/vec.h"

namespace tf {
class Host;
}

namespace tf::desktop {

struct WindowView {
    // A world point to window coordinates; false when off the view.
    std::function<bool(Vec3, float&, float&)> project;
    const std::vector<ui::Widget>* widgets = nullptr;
    float toWindow = 1;  // framebuffer pixels to window coordinates
    const SceneObject* hovered = nullptr;  // the interface element under the pointer
    // What the last frame asked of the GPU; calls < 0 where nothing was drawn.
    struct Draws {
        int calls = -1;
        long triangles = 0;
        int textureBinds = 0;
        int frames = 0;  // drawn since the start
    } draws;
    const std::string* tip = nullptr;  // the tooltip on screen, if any
    // The cell a press at a window point would go to, counters first; -1 for none.
    std::function<int(float, float)> cellAt;
    // The widgets' state, for the open list's shown rows.
    const ui::WidgetLayer* layer = nullptr;
};

std::string StateSummary(Host& host, const WindowView& view);
// Replaces the file whole, so a reader never sees half a line, through the store's own safe
// temporary file. Anything at the path but a plain file is refused; errno says why on false.
bool WriteStateFile(const std::string& path, Host& host, const WindowView& view);

}  // namespace tf::desktop
