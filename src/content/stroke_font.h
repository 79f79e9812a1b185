#pragma once
// Our own lettering: capitals, digits and a few signs drawn as strokes on a 4 x 6 grid, the way
// stencilled letters are laid out. Scales to any size without a font file.

#include <string>
#include <vector>

#include "content/canvas.h"

namespace tf::content {

inline constexpr float kGlyphW = 4, kGlyphH = 6, kGlyphAdvance = 5.5f;

// The strokes of a character as polylines in grid units (x right, y down); empty for a blank or a
// character we do not letter.
const std::vector<std::vector<P2>>& GlyphStrokes(char c);

}  // namespace tf::content
