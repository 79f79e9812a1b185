#include "platform/tween.h"

#include <algorithm>

namespace tf {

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
        float k = it->seconds <= 0 ? 1 : std::min(1.0f, it->elapsed / it->seconds);
        it->obj->SetWorldPosition(it->from + (it->to - it->from) * k);
        if (k >= 1) {
            if (it->done) finished.push_back(std::move(it->done));
            it = glides_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& f : finished) f();
}

}  // namespace tf
