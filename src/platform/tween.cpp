#include "platform/tween.h"

#include <algorithm>

namespace tf {

namespace {
// Frame lengths are floats; their sum must not make a 1 s glide at 60 frames a second take 61.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tweener::Tweener(Clock& clock) : clock_(clock) {
    frameId_ = clock_.OnFrame([this](float dt) { Tick(dt); });
}

Tweener::~Tweener() { clock_.RemoveFrame(frameId_); }

void Tweener::MoveTo(SceneRef obj, Vec3 target, float seconds, std::function<void()> done) {
    if (!obj) return;
    glides_.erase(std::remove_if(glides_.begin(), glides_.end(), [&](auto& g) { return g.obj == obj; }),
                  glides_.end());
    glides_.push_back({obj, obj->WorldPosition(), target, seconds, 0, std::move(done)});
}

void Tweener::Tick(float dt) {
    std::vector<std::function<void()>> finished;
    for (auto it = glides_.begin(); it != glides_.end();) {
        if (!it->obj) {
            it = glides_.erase(it);
            continue;
        }
        it->elapsed += dt;
        const bool arrived = it->elapsed >= it->seconds - kTimeSlack;
        const float k = arrived ? 1.0f : float(it->elapsed / it->seconds);
        it->obj->SetWorldPosition(arrived ? it->to : it->from + (it->to - it->from) * k);
        if (arrived) {
            if (it->done) finished.push_back(std::move(it->done));
            it = glides_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the pass, so one may start a new glide.
    for (auto& f : finished) f();
}

}  // namespace tf
