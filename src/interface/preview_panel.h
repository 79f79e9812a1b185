#pragma once
// Keeps the attack preview on screen in step with the battle: each frame it reads what the selected
// unit's commands would do and shows it beside a marker on the unit they would strike.

#include <string>

#include "interface/attack_preview.h"
#include "platform/platform.h"

namespace tf {

class PreviewPanel : public Component {
public:
    explicit PreviewPanel(Platform& pf) : pf_(pf) {}

    SceneRef panel, text, aim;  // the panel, its lines and the marker on the unit struck

    void Update(float dt) override;
    // What the panel shows now: the attack first, then a grenade or fire support at the action hex.
    std::string Lines() const;
    int AimedHex() const;

private:
    Platform& pf_;
};

}  // namespace tf
