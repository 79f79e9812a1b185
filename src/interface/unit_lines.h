#pragma once
// What the unit panel says of a unit, as data: the panel shows it, and the long-press card on a
// touch screen reads the same lines.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace tf {

struct PanelLine {
    std::string text;
    std::optional<Colour> colour;  // none: the line keeps the colour it has
};

struct UnitLines {
    bool shown = false;  // an enemy out of sight leaves the panel as it was
    int picture = -1;    // the weapon index whose picture shows
    // Name, class, status, attack, grenades and mine, then ammunition.
    std::vector<PanelLine> lines;
};

UnitLines UnitLinesOf(int udx);
// The ammunition line: rounds left of the full load for the player's units; of the enemy only
// whether it has run dry, as its attack line already tells.
PanelLine AmmoLine(int udx);

}  // namespace tf
