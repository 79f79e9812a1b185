/*
 * A timer started in Clone destroys the copy's owner, looked up only when it fires.
 */
#include "content/burn_out.h"

namespace tf::content {

BurnOut::BurnOut(Platform& pf, float seconds)
    : pf_(&pf), seconds_(seconds), self_(std::make_shared<BurnOut*>(this)) {}

BurnOut::~BurnOut() { *self_ = nullptr; }

std::unique_ptr<Component> BurnOut::Clone() const {
    auto copy = std::make_unique<BurnOut>(*pf_, seconds_);
    // Capturing the shared cell, not the raw copy, lets the destructor's null reach the timer.
    pf_->Time().Invoke(
        [self = copy->self_] {
            BurnOut* b = *self;
            if (!b || !b->owner || b->owner->Destroyed()) return;
            b->pf_->Scn().Destroy(b->owner);
        },
        seconds_);
    return copy;
}

}  // namespace tf::content
