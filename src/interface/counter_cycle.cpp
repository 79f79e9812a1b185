/*
 * Steps through overlapping counters: Press remembers the stack, the spot and the place reached,
 * and Held reads them without moving on.
 */
#include "interface/counter_cycle.h"

#include <cmath>

namespace tf::ui {

bool CounterCycle::Same(const std::vector<int>& stack, float x, float y, float slop) const {
    return !stack_.empty() && stack == stack_ && std::hypot(x - x_, y - y_) <= slop;
}

int CounterCycle::Press(const std::vector<int>& stack, float x, float y, float slop) {
    if (Same(stack, x, y, slop)) {
        // With three cells the index runs 0, 1, 2, 0. Same refuses an empty stack, so the modulo
        // never divides by zero.
        index_ = (index_ + 1) % stack_.size();
    } else {
        stack_ = stack;
        index_ = 0;
        // Set only when a new cycle starts, so slop is measured from that cycle's first press.
        x_ = x;
        y_ = y;
    }
    return stack_.empty() ? -1 : stack_[index_];
}

int CounterCycle::Held(const std::vector<int>& stack, float x, float y, float slop) const {
    return Same(stack, x, y, slop) ? stack_[index_] : -1;
}

}  // namespace tf::ui
