#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/look.h"

namespace tf {
namespace {

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(Colour c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Colour a, Colour b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(InterfaceContrast, WcagLuminanceMatchesKnownPairs) {
    EXPECT_NEAR(Contrast({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0, 1e-9);
    EXPECT_NEAR(Contrast({0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}), 3.98, 0.01);
    EXPECT_NEAR(Contrast({1, 0, 0, 1}, {1, 1, 1, 1}), 4.0, 0.01);
}

// Each label on every fill it is drawn on: live texts read as body text (4.5:1), a closed
// button's label and a closed slider's as large text (3:1), so a greyed command can still be read.
TEST(InterfaceContrast, EveryLabelStandsOutFromItsFill) {
    const ui::Look& k = ui::kLook;
    struct Pair {
        const char* what;
        Colour text, fill;
        double least;
    } pairs[] = {
        {"label on a button", k.label, k.button, 4.5},
        {"label on a hovered button", k.label, k.buttonHover, 4.5},
        {"label on a pressed button", k.label, k.buttonDown, 4.5},
        {"closed button's label", k.labelOff, k.buttonOff, 3},
        {"list row", k.label, k.listRow, 4.5},
        {"hovered list row", k.label, k.listHover, 4.5},
        {"tooltip", k.tipText, k.tipPanel, 4.5},
        {"slider label over its filled share", k.label, k.sliderFill, 4.5},
        {"closed slider's label over its filled share", k.labelOff, k.sliderFillOff, 3},
    };
    for (const Pair& p : pairs) {
        EXPECT_GE(Contrast(p.text, p.fill), p.least) << p.what;
        // A see-through fill would let the map behind decide the contrast.
        EXPECT_EQ(p.fill.a, 1.0f) << p.what;
    }
}

}  // namespace
}  // namespace tf
