#pragma once
// Glides scene objects to a position over time on the clock's frames.

#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/scene.h"

namespace tf {

class Tweener {
public:
    explicit Tweener(Clock& clock);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Linear glide of the object's world position; `done` runs when it arrives. A new glide of the
    // same object replaces the old one (whose callback then never runs). A destroyed object's
    // glide ends silently. The glide lands exactly on the target on the frame its time is up.
    void MoveTo(SceneRef obj, Vec3 target, float seconds, std::function<void()> done = nullptr);
    size_t Active() const { return glides_.size(); }

private:
    struct Glide {
        SceneRef obj;
        Vec3 from, to;
        double seconds, elapsed;
        std::function<void()> done;
    };
    Clock& clock_;
    int frameId_;
    std::vector<Glide> glides_;
    void Tick(float dt);
};

}  // namespace tf
