#pragma once
// Paints the interface over the map: panels, pictures, texts, buttons in their states and the
// drop-downs, with an open drop-down's list and then the tooltip on top of everything.

#include <string>
#include <vector>

#include "platform/gl/font.h"
#include "platform/gl/gpu_cache.h"
#include "platform/gl/quad_batch.h"
#include "platform/gl/texture_atlas.h"
#include "platform/ui/widgets.h"

namespace tf::gl {

// A tooltip's text broken into lines, kept from frame to frame while it stays the same.
struct TooltipLines {
    std::string text;
    int pixels = 0;
    float maxWidth = 0;
    std::vector<std::string> lines;
    float width = 0;  // of the longest line
};

struct InterfaceFrame {
    const std::vector<ui::Widget>* widgets = nullptr;  // laid out for the target size
    const ui::WidgetLayer* state = nullptr;            // hover, press and the open list
    float scale = 1;                                   // reference pixels to target pixels
    float stateScale = 1;                              // the state's pixels to target pixels
    float screenW = 0, screenH = 0;                    // the target, in pixels
    TooltipLines* tip = nullptr;                       // null: no tooltip drawn
    // Panels whose fill was blended in with the map already: only their edges are left to draw.
    const std::vector<const ui::Widget*>* filledPanels = nullptr;
};

// How a panel is filled: the content's panel picture where it has one, else our own shade
// (with `texture` 0).
struct PanelFill {
    GLuint texture = 0;
    AtlasSlot where;
    Colour tint;
};
PanelFill PanelFillOf(GpuCache& cache, TextureAtlas& atlas);

// Pictures come from the atlas where it holds them, else from the cache.
void PaintInterface(QuadBatch& q, Font& font, GpuCache& cache, TextureAtlas& atlas, const InterfaceFrame& f);

}  // namespace tf::gl
