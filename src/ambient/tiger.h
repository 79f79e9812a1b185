#pragma once
// The tiger that now and then pads across the map at the start of a battle.

#include <string>

#include "platform/platform.h"

namespace tf {

class TigerCntrl : public Component {
public:
    explicit TigerCntrl(Platform& pf) : pf_(pf) {}

    SceneRef _GmManager;
    Animator* anim = nullptr;
    std::string state = "idle";
    Vec3 StartPos;

    void Start() override;
    void Update(float dt) override;

    // true: walk from the start position to the west edge; false: hide.
    void Activate(bool status);
    void MovementComplete();

    // The tiger's controller on the scene object, if it has one.
    static TigerCntrl* On(const SceneRef& tiger);

private:
    Platform& pf_;
};

}  // namespace tf
