#pragma once
// On an upright screen the unit panel and the command bar fold away, to give the map most of the
// screen, and come back at the press of the same button. The choice holds until pressed again,
// through the whole battle; the button shows only on an upright screen, where the fold applies.

#include <vector>

#include "platform/platform.h"

namespace tf {

class PanelFold : public Component {
public:
    explicit PanelFold(const Input* input) : input_(input) { showsOnly = true; }

    SceneRef button;                 // "Hide panels" / "Show panels"
    SceneRef shownWith;              // the panel the button stands in: shown while the battle is
    std::vector<SceneRef> folding;  // the panels folded away

    void Toggle();
    bool Folded() const { return folded_; }
    void Update(float) override;

private:
    const Input* input_;
    bool folded_ = false;
    bool hidden_ = false;  // the fold has the panels hidden now

    bool Upright() const;
};

}  // namespace tf
