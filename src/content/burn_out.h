#pragma once
// An effect that burns out once it has played: put on a template, every copy made from it removes
// itself that many seconds after it appears. The blasts need it, since the rules leave their copies
// in the scene, and a long run would otherwise pile them up.

#include <memory>

#include "platform/platform.h"
#include "platform/scene.h"

namespace tf::content {

class BurnOut : public Component {
public:
    BurnOut(Platform& pf, float seconds);
    ~BurnOut() override;
    BurnOut(const BurnOut&) = delete;
    BurnOut& operator=(const BurnOut&) = delete;

    std::unique_ptr<Component> Clone() const override;
    float Seconds() const { return seconds_; }

private:
    Platform* pf_;
    float seconds_;
    // Points at this copy while it lives, so a timer that outlives it does nothing.
    std::shared_ptr<BurnOut*> self_;
};

}  // namespace tf::content
