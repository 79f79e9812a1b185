#pragma once
// An effect that burns out once it has played: put on a template, every copy made from it stops
// showing that many seconds after it appears. The blasts need it, since nothing else removes
// them; the object itself stays until whoever owns it clears it.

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
