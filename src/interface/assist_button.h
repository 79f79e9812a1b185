#pragma once
// Keeps the Assist button saying what a press would do: start assist, or, while it runs, stop it.

#include "platform/platform.h"

namespace tf {

class AssistButton : public Component {
public:
    explicit AssistButton(SceneRef button) : button_(std::move(button)) {}
    void Update(float dt) override;

private:
    SceneRef button_;
    int shown_ = -1;  // the state the label shows: -1 none yet, else whether assist runs
};

}  // namespace tf
