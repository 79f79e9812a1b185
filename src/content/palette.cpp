/*
 * Lays the paints out as a grid of square cells, eight to a row in enum order, and serves both
 * single colours and the picture of the whole grid. PaintUV, PaletteColourAt and PaintPalette rest
 * on the same rule, index = row * 8 + column, so a change to the grid must suit all three.
 */
#include "content/palette.h"

#include <algorithm>

namespace tf::content {

namespace {

constexpr int kColumns = 8, kCell = 4;
// Rounds up so a part-filled last row still counts: 48 paints give (48 + 7) / 8 = 6 rows, a
// picture of 32 x 24 pixels.
constexpr int kRows = (int(Paint::Count) + kColumns - 1) / kColumns;

// In the order of Paint.
constexpr Rgb kSwatches[] = {
    {240, 238, 228}, {22, 22, 20},    {112, 86, 56},   {70, 52, 34},    {92, 76, 52},    {196, 172, 120},
    {104, 76, 50},   {62, 44, 30},    {150, 112, 70},  {96, 68, 42},    {176, 160, 92},  {40, 34, 30},
    {120, 116, 110}, {62, 118, 44},   {34, 76, 30},    {110, 160, 64},  {80, 140, 52},   {150, 168, 82},
    {88, 104, 60},   {56, 68, 40},    {124, 138, 84},  {168, 150, 104}, {170, 152, 110}, {126, 110, 78},
    {128, 134, 138}, {70, 74, 78},    {30, 30, 32},    {120, 170, 190}, {246, 212, 60},  {236, 160, 40},
    {232, 110, 30},  {200, 40, 30},   {120, 20, 16},   {40, 70, 160},   {110, 220, 240}, {255, 120, 30},
    {250, 150, 40},  {255, 236, 150}, {150, 150, 146}, {70, 68, 66},    {164, 140, 100}, {90, 190, 90},
    {210, 70, 60},   {140, 14, 12},   {190, 206, 220}, {222, 120, 34},  {30, 24, 20},    {236, 228, 210},
};
// This checks the number only; swatches in the wrong order still compile and give paints each
// other's colours.
static_assert(sizeof(kSwatches) / sizeof(kSwatches[0]) == size_t(Paint::Count), "a colour for every paint");

}  // namespace

Rgb PaintColour(Paint p) { return kSwatches[int(p) % int(Paint::Count)]; }

void PaintUV(Paint p, float& u, float& v) {
    const int i = int(p) % int(Paint::Count);
    // The half puts the point mid-cell, two pixels from its edges, so filtering doesn't mix in a
    // neighbour. Leaf, index 13, is column 5 of row 1: u = 5.5 / 8 = 0.6875, v = 1.5 / 6 = 0.25.
    u = (float(i % kColumns) + 0.5f) / kColumns;
    v = (float(i / kColumns) + 0.5f) / kRows;
}

Rgb PaletteColourAt(float u, float v) {
    // At u = 1 the product is 8, one past the last column, so the clamp brings it back to 7.
    const int x = std::clamp(int(u * kColumns), 0, kColumns - 1), y = std::clamp(int(v * kRows), 0, kRows - 1);
    const int i = y * kColumns + x;
    return i < int(Paint::Count) ? kSwatches[i] : Rgb{255, 0, 255};
}

TextureImage PaintPalette() {
    TextureImage img;
    img.w = kColumns * kCell;
    img.h = kRows * kCell;
    // Filling with 255 also sets the alpha, which the loop below leaves alone.
    img.rgba.assign(size_t(img.w) * img.h * 4, 255);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const int i = (y / kCell) * kColumns + x / kCell;
            const Rgb c = i < int(Paint::Count) ? kSwatches[i] : Rgb{255, 0, 255};
            uint8_t* px = &img.rgba[(size_t(y) * img.w + x) * 4];
            px[0] = c.r, px[1] = c.g, px[2] = c.b;
        }
    return img;
}

}  // namespace tf::content
