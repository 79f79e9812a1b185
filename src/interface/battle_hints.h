#pragma once
// The first battle's hints: select a unit, press a hex twice to move, mark an enemy and attack,
// end the turn. Each shows until the player has done it; "Hide hints" or the last step ends them
// for good (kept under TF_HintsOff).

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace tf {

class BattleHints : public Component {
public:
    explicit BattleHints(Platform& pf) : pf_(pf) { showsOnly = true; }

    SceneRef panel, text;

    void Update(float dt) override;
    void Dismiss();
    int Step() const { return step_; }

private:
    void Begin();
    bool Done() const;

    Platform& pf_;
    uint64_t seen_ = ~uint64_t{0};  // the clock's count of changes when the hints last looked
    int step_ = 0;
    bool begun_ = false;
    int firstUnit_ = -1, turn_ = 0, contact_ = 0;
    std::vector<int> cells_;  // where the platoon stood when the step began
};

}  // namespace tf
