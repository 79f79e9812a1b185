#pragma once
// Shows where the computer's sighted units act: a mark for a moment on the hex a unit left and on
// the hex it reached or acted on, a line in the battle log for each move, and, while Follow the
// action is on, the camera brought to it. It only watches the battle's records from frame to frame,
// so what the player cannot see, and the course of the battle, are left untouched.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tf {

class FollowActionSetting;
class LogPanel;
class UIManagerCS;

enum class ActionMark { LeftFrom = 0, Reached = 1, ActedAt = 2 };

class EnemyActionMarks : public Component {
public:
    EnemyActionMarks(Platform& pf, UIManagerCS& ui) : pf_(pf), ui_(ui) { showsOnly = true; }

    static constexpr float kShownSeconds = 2.0f;  // of game time, so the game speed scales it

    // The marks of each kind, by ActionMark; the oldest shown is reused when all are up.
    std::vector<SceneRef> marks[3];
    LogPanel* log = nullptr;
    FollowActionSetting* follow = nullptr;

    void Update(float dt) override;
    // The hexes now marked with a kind.
    std::vector<int> Marked(ActionMark kind) const;
    struct Placed {
        ActionMark kind;
        int cell;
        bool operator==(const Placed&) const = default;
    };
    // The marks put up by the last frame, in order.
    const std::vector<Placed>& LastPlaced() const { return placed_; }

private:
    struct Seen {
        const SceneObject* figure = nullptr;
        int cell = -1;
        bool acted = false, sighted = false;
    };
    struct Shown {
        int cell = -1;
        float left = 0;
    };

    void Watch(int udx, const Seen& before);
    void Mark(ActionMark kind, int cell);
    void Age(float dt);
    void Forget();
    static Seen Now(int udx);

    Platform& pf_;
    UIManagerCS& ui_;
    std::vector<Seen> seen_;
    std::vector<Shown> shown_[3];
    std::vector<Placed> placed_;
    int pulses_ = -1;
    uint64_t looked_ = ~uint64_t{0};  // the clock's count of changes when the units were last looked at
    int followTo_ = -1;
    bool lit_ = false;  // a mark is up
};

}  // namespace tf
