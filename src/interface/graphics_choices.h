#pragma once
// The graphics choices a player can make during a battle too: the quality, the render scale and
// the battery saver, each a button in the settings panel that steps to the next choice. The render
// scale and the battery saver are stored under keys of their own; the platform applies them.

#include <string>

#include "platform/platform.h"

namespace tf {

class UIManagerCS;

inline constexpr const char* kRenderScaleKey = "TF_RS";
inline constexpr const char* kBatterySaverKey = "TF_BS";

// "Full", "Balanced", "Fast"; a choice out of range reads as Balanced.
const char* RenderScaleName(int choice);
// The share of the framebuffer's width and height the map is drawn at, with `devicePerCss`
// framebuffer pixels to a window or CSS pixel: Full 1; Balanced at most 2 pixels to the CSS pixel;
// Fast half that, never more than one pixel to the CSS pixel. The interface is always drawn at
// the framebuffer's own resolution.
float SceneScaleFor(int choice, float devicePerCss);
// Whether to draw at half rate while only ambience moves: the stored choice, else on in a
// browser on a touch screen (a phone's or a tablet's) and off elsewhere.
bool BatterySaverOn(const Platform& pf);

// Reads both stored choices into the platform; a damaged value reads as unchosen and is removed.
void LoadGraphicsChoices(Platform& pf);

// The buttons' labels, e.g. "Render scale: Balanced", from the current choices.
std::string QualityLabel();
std::string RenderScaleLabel(const Platform& pf);
std::string BatterySaverLabel(const Platform& pf);

// One step of each button: the quality applied at once (as far as the context allows: the
// smoothing of edges follows at the next start), the others stored and applied from the next frame.
void NextQuality(UIManagerCS& ui);
void NextRenderScale(Platform& pf);
void ToggleBatterySaver(Platform& pf);

}  // namespace tf

namespace tf {

// On the settings panel: reads the stored choices at start-up and keeps the three buttons'
// labels true while the panel is shown.
class GraphicsButtons : public Component {
public:
    explicit GraphicsButtons(Platform& pf) : pf_(pf) {}
    void Start() override;
    void Update(float dt) override;

private:
    Platform& pf_;
};

}  // namespace tf
