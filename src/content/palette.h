#pragma once
// The shared colour swatches of the models: most meshes take their colours from one small palette
// picture, each vertex pointing at the centre of its swatch.

#include <cstdint>

#include "content/textures.h"

namespace tf::content {

enum class Paint : uint8_t {
    White, Black, Earth, EarthDark, Mud, Sand, Bark, BarkDark,
    Wood, WoodDark, Bamboo, Charred, Ash, Leaf, LeafDark, LeafLight,
    Palm, Grass, Olive, OliveDark, OliveLight, Khaki, Sandbag, SandbagDark,
    Steel, SteelDark, Rubber, Glass, Yellow, Amber, Orange, Red,
    RedDark, Blue, Cyan, Signal, Fire, FireHot, Smoke, SmokeDark,
    Dust, SmokeGreen, SmokeRed, Blood, Rain, TigerOrange, TigerBlack, TigerWhite,
    Count
};

struct Rgb {
    uint8_t r, g, b;
};

Rgb PaintColour(Paint p);

// Texture coordinates of the centre of a swatch in the palette picture.
void PaintUV(Paint p, float& u, float& v);
// The colour of the palette picture at texture coordinates (clamped into it).
Rgb PaletteColourAt(float u, float v);

// The palette picture itself.
TextureImage PaintPalette();

}  // namespace tf::content
