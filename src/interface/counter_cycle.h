#pragma once
// Counters that overlap on the screen: repeated presses at one spot step through them, front to
// back and round again, so each can be picked.

#include <cstddef>
#include <vector>

namespace tf::ui {

class CounterCycle {
public:
    // The cell a press at (x, y) goes to, or -1 when no counter is there; `stack` lists the cells
    // of the counters under the pointer, nearest first. A press within `slop` pixels of the last
    // one, over the same counters, goes to the next of them.
    int Press(const std::vector<int>& stack, float x, float y, float slop);
    // The cell last pressed while the pointer stays on it, else -1.
    int Held(const std::vector<int>& stack, float x, float y, float slop) const;

private:
    bool Same(const std::vector<int>& stack, float x, float y, float slop) const;

    std::vector<int> stack_;
    float x_ = 0, y_ = 0;
    size_t index_ = 0;
};

}  // namespace tf::ui
