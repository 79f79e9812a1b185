#pragma once
// Keeps the previews on screen in step with the battle: each frame it reads what the selected
// unit's commands would do and shows it beside a marker on the unit they would strike, the path
// and price of a marked move, why a pressed hex cannot be reached, and, after the Grenade or Fire
// Support key is pressed without a target hex, a request for one. On a wide screen the panel
// stands beside the counter struck, following it as the camera moves.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interface/attack_preview.h"
#include "platform/platform.h"
#include "platform/ui/screen_layout.h"

namespace tf {

class UIManagerCS;

class PreviewPanel : public Component {
public:
    PreviewPanel(Platform& pf, UIManagerCS& ui) : pf_(pf), ui_(ui) { showsOnly = true; }

    SceneRef panel, text, aim;    // the panel, its lines and the marker on the unit struck
    std::vector<SceneRef> steps;  // the marks along a marked move's path
    Layout home;                  // the panel's own place on a wide screen
    std::vector<std::string> clearOf;  // the elements it never covers when it stands beside a counter

    void Update(float dt) override;
    // What the panel shows now: the move, the attack, then a grenade or fire support at the action hex.
    std::string Lines() const;
    // The hex struck, or -1, and the unit struck there.
    int AimedHex(int& unit) const;

private:
    void TakeAimingKeys();
    void ShowPath();
    void Place(int unit);
    void PlaceInStrip(int unit);
    std::optional<ui::Rect> Beside(int unit, float w, float h);
    std::vector<ui::Rect> ClearRects();
    using PlaceKey = std::array<float, 21>;
    PlaceKey PlacedBy(int unit);

    Platform& pf_;
    UIManagerCS& ui_;
    int aiming_ = -1;   // the command waiting for a target hex
    int unit_ = -1;     // the selected unit the requests were made for
    std::vector<SceneRef> clear_;  // clearOf, found once
    bool found_ = false;
    uint64_t seen_ = ~uint64_t{0};  // the clock's count of changes when the panel last looked
    int aimedUnit_ = -1;
    PlaceKey placedBy_{};
    float stripH_ = 0;  // the tallest the panel may be upright
};

}  // namespace tf
