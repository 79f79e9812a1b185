#pragma once
// The Follow the action setting, kept under TF_FollowAction (on unless stored off): while on, the
// map camera goes to each enemy action the player sees.

#include "platform/platform.h"

namespace tf {

class FollowActionSetting : public Component {
public:
    explicit FollowActionSetting(Platform& pf) : pf_(pf) {}

    SceneRef button;  // labelled with the setting; a press turns it over

    void Start() override;
    void Toggle();
    bool On() const { return on_; }

private:
    void Label();

    Platform& pf_;
    bool on_ = true;
};

}  // namespace tf
