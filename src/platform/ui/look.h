#pragma once
// The interface's colours, GL-free so that a test can measure the contrast the player sees.
// Every fill a label sits on is opaque, so the pair's contrast does not hang on the map behind.

#include "platform/vec.h"

namespace tf::ui {

struct Look {
    Colour panel{0.07f, 0.09f, 0.06f, 0.86f};
    Colour panelEdge{0.42f, 0.47f, 0.30f, 0.95f};
    Colour button{0.24f, 0.30f, 0.18f, 1};
    Colour buttonHover{0.34f, 0.42f, 0.24f, 1};
    Colour buttonDown{0.15f, 0.19f, 0.11f, 1};
    Colour buttonOff{0.17f, 0.18f, 0.16f, 1};
    Colour edge{0.55f, 0.62f, 0.40f, 1};
    Colour edgeOff{0.36f, 0.37f, 0.33f, 1};
    Colour label{0.95f, 0.94f, 0.86f, 1};
    // Plainly duller than a live label, yet as readable as large text must be.
    Colour labelOff{0.62f, 0.62f, 0.58f, 1};
    Colour listRow{0.10f, 0.13f, 0.08f, 1};  // opaque: the map must not show through an open list
    Colour listHover{0.34f, 0.42f, 0.24f, 1};
    Colour shadow{0, 0, 0, 0.65f};
    Colour tipPanel{0.04f, 0.05f, 0.03f, 1};
    Colour tipEdge{0.78f, 0.72f, 0.42f, 1};
    Colour tipText{0.98f, 0.96f, 0.86f, 1};
    // A slider: the filled share of its track and the handle at the value.
    Colour sliderFill{0.34f, 0.44f, 0.21f, 1};
    Colour sliderFillOff{0.30f, 0.31f, 0.28f, 1};
    Colour sliderHandle{0.92f, 0.86f, 0.55f, 1};
};
inline constexpr Look kLook{};

}  // namespace tf::ui
