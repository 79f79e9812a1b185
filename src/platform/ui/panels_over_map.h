#pragma once
// Where the interface's panels lie straight over the map. A panel that nothing drawn before it
// overlaps can be shaded in the same pass that copies a reduced map up to the screen, instead of
// blending its fill over every one of those pixels a second time.

#include <vector>

#include "platform/ui/screen_layout.h"
#include "platform/ui/widgets.h"

namespace tf::ui {

// The widgets showing the panel picture that no earlier widget drawing anything overlaps, in
// drawing order.
std::vector<const Widget*> PanelsOverMap(const std::vector<Widget>& widgets);

// The boxes of the buttons, drop-downs and sliders: the interface fills them opaque, so whatever
// is drawn beneath them never shows.
std::vector<Rect> OpaqueBoxes(const std::vector<Widget>& widgets);

// Rectangles covering `area` outside the holes, every such point once and no point of a hole:
// bands between the holes' tops and bottoms, cut around the holes spanning them.
std::vector<Rect> RectsAround(const Rect& area, const std::vector<Rect>& holes);

}  // namespace tf::ui
