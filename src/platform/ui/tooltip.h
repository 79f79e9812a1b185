#pragma once
// When and where the hovered element's tooltip shows: after the pointer has rested on it for a
// moment of real time, in a small panel beside the pointer that stays inside the screen.

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/screen_layout.h"

namespace tf::ui {

class Tooltip {
public:
    static constexpr float kRestSeconds = 0.5f;
    // Pointer travel (framebuffer pixels) that still counts as resting: a hand is never quite still.
    static constexpr float kStillPixels = 6;

    // Once a frame, with the element under the pointer (null for none), the pointer, whether a
    // button or a finger went down this frame, and the frame's real duration. A press hides the
    // tooltip until the pointer leaves the element: the player has found what it does.
    void Update(SceneObject* hovered, float px, float py, bool pressed, float dt);
    void Hide();
    // A tap on a closed button shows its tooltip at once, where the finger lifted, and keeps it
    // until the next press or touch: a touch screen has no hover to rest with.
    void Pin(SceneObject& obj, float px, float py);

    // The text to show this frame; null while nothing shows. Read afresh, so a price that changes
    // while the tooltip is up shows at once.
    const std::string* Text() const;
    // Real seconds until the hovered element's tooltip shows if the pointer stays; infinity when
    // none is on its way.
    float DueIn() const;
    // Where the pointer was when the tooltip appeared, in the same pixels as Update's pointer.
    float AnchorX() const { return anchorX_; }
    float AnchorY() const { return anchorY_; }

private:
    SceneRef over_, pinned_;
    // A pinned tooltip (a finger's) as shown, without the key letters, and the text it came from.
    mutable std::string touchText_, touchSource_;
    float restX_ = 0, restY_ = 0, anchorX_ = 0, anchorY_ = 0;
    float rested_ = 0;
    bool shown_ = false, spent_ = false;
};

// A tooltip as a touch screen shows it: without the keys in brackets ("Attack [A] - 1 pt" reads
// "Attack - 1 pt"), which a finger has none of.
std::string WithoutKeys(const std::string& tip);

// The tooltip of an element, or empty: buttons and sliders carry one.
const std::string& TooltipOf(const SceneObject& obj);

// Text size of tooltips in framebuffer pixels at an interface scale; never so small it cannot be read.
float TooltipTextPixels(float scale);
// The widest a tooltip panel may grow before its text wraps.
float TooltipMaxWidth(float scale, float screenW);

// The panel of w x h for the pointer at (px, py): below and right of the pointer, clear of the
// cursor; on the other side of the pointer where that runs off the screen; then pulled inside the
// screen (top-left first when it is larger than the screen).
Rect PlaceTooltip(float px, float py, float w, float h, float screenW, float screenH, float scale);

// The panel of w x h for the hovered element at `owner`, the pointer at (px, py): beside the element
// (above it, below, left, right, in that order, lined up with the pointer), on the first side where
// it fits inside the screen clear of `controls`; else on the side that needs the shortest step
// outwards past the controls in the way, so a column's tooltip stands beside the column; failing
// that, wherever of the four sides and the pointer's own place it covers the least of them.
Rect PlaceTooltipBeside(const Rect& owner, float px, float py, float w, float h, const std::vector<Rect>& controls,
                        float screenW, float screenH, float scale);

struct Widget;
// The controls a tooltip for `owner` should leave clear: every other control shown, save those
// whose middle lies under a panel drawn over them.
std::vector<Rect> NeighbourControls(const std::vector<Widget>& shown, const SceneObject* owner);

}  // namespace tf::ui
