#pragma once
// The Interface size setting, 85 % to 150 % in steps, kept under TF_InterfaceSize as a percentage.
// Every panel, button and text scales with it, as far as the screen's layouts still fit.

#include "platform/platform.h"

namespace tf {

class InterfaceSizeSetting : public Component {
public:
    explicit InterfaceSizeSetting(Platform& pf) : pf_(pf) {}

    SceneRef button;  // labelled with the size; a press moves on to the next

    void Start() override;
    void Next();
    int Percent() const;

private:
    void Apply();

    Platform& pf_;
    int choice_ = 1;
};

}  // namespace tf
