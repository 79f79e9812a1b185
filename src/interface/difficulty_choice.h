#pragma once
// The start screen's Difficulty, kept under TF_Difficulty (Regular unless stored otherwise): a named
// difficulty sets the troop, fire-support and morale selectors together; a hand change to any of
// them turns it to Custom, which leaves them as the player sets them.

#include "platform/platform.h"

namespace tf {

class DifficultyChoice : public Component {
public:
    explicit DifficultyChoice(Platform& pf) : pf_(pf) {}

    SceneRef selector;  // the Difficulty selector

    void Start() override;
    // The player's pick, from the selector.
    void Choose(int index);
    // One of the five selectors it sets changed: by hand, unless the difficulty or the mission moved it.
    void SetterChanged();
    int Index() const { return index_; }

private:
    void Apply();
    void Show(int index);

    Platform& pf_;
    int index_ = 1;
    bool moving_ = false;  // the difficulty or the mission is moving the selectors
};

}  // namespace tf
