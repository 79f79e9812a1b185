#pragma once
// The Game speed setting: Slow (x0.5), Normal, Fast (x2) or Very fast (x4), kept under TF_GameSpeed.
// It scales the game clock as a whole, so every wait keeps its place and no outcome changes.

#include "platform/platform.h"

namespace tf {

class GameSpeedSetting : public Component {
public:
    explicit GameSpeedSetting(Platform& pf) : pf_(pf) {}

    SceneRef button;  // labelled with the speed; a press moves on to the next

    void Start() override;
    void Next();
    int Choice() const { return choice_; }

private:
    void Apply();

    Platform& pf_;
    int choice_ = 1;
};

}  // namespace tf
