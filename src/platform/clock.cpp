#include "platform/clock.h"

#include <cmath>

namespace tf {

namespace {
// Frame steps accumulate rounding; a wait of 2 s at 60 frames a second must end on frame 120.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Routine::~Routine() {
    if (h_ && h_.done()) h_.destroy();
}

Clock::Clock(float frameSeconds) : frame_(frameSeconds) {}

Clock::~Clock() {
    for (auto& [due, w] : waiting_)
        if (w.routine) w.routine.destroy();
}

void Clock::Start(Routine r) {
    auto h = r.h_;
    if (h && h.done() && h.promise().error) {
        auto err = h.promise().error;
        std::rethrow_exception(err);  // r's destructor frees the frame
    }
}

void Clock::WaitAwaiter::await_suspend(co::coroutine_handle<Routine::promise_type> h) {
    clock.Schedule(seconds, Waiter{h, nullptr});
}

void Clock::Schedule(double delay, Waiter w) {
    waiting_.emplace(Due{time_ + delay, seq_++}, std::move(w));
}

void Clock::Invoke(std::function<void()> fn, float delay) {
    Schedule(delay < 0 ? 0.0 : delay, Waiter{nullptr, std::move(fn)});
}

int Clock::OnFrame(std::function<void(float)> fn) {
    int id = nextFrameId_++;
    frameFns_.emplace(id, std::move(fn));
    return id;
}

void Clock::RemoveFrame(int id) { frameFns_.erase(id); }

void Clock::Resume(Waiter& w) {
    if (w.call) {
        w.call();
        return;
    }
    auto h = w.routine;
    h.resume();
    if (h.done()) {
        auto err = h.promise().error;
        h.destroy();
        if (err) std::rethrow_exception(err);
    }
}

void Clock::Step(float dt) {
    dt_ = dt;
    time_ += dt;
    ++frames_;
    // Callbacks may add or remove callbacks: run a snapshot of the ids.
    std::vector<int> ids;
    for (auto& [id, fn] : frameFns_) ids.push_back(id);
    for (int id : ids) {
        auto it = frameFns_.find(id);
        if (it != frameFns_.end()) {
            auto fn = it->second;
            fn(dt);
        }
    }
    // Waits begun during this pass run next frame at the earliest, so a zero wait cannot spin.
    const uint64_t seqLimit = seq_;
    while (true) {
        auto it = waiting_.begin();
        while (it != waiting_.end() && it->first.seq >= seqLimit) ++it;
        if (it == waiting_.end() || it->first.at > time_ + kTimeSlack) break;
        Waiter w = std::move(it->second);
        waiting_.erase(it);
        Resume(w);
    }
}

void Clock::Advance(float seconds) {
    double end = time_ + seconds - kTimeSlack;
    while (time_ < end) Step(frame_);
}

size_t Clock::PendingRoutines() const {
    size_t n = 0;
    for (auto& [due, w] : waiting_) n += w.routine ? 1 : 0;
    return n;
}

size_t Clock::PendingCalls() const { return waiting_.size() - PendingRoutines(); }

}  // namespace tf
