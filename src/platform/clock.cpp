#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

namespace {
// Frame steps accumulate rounding; a wait of 2 s at 60 frames a second must end on frame 120.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Routine::Routine(Handle h) : h_(h) { h_.promise().owner = this; }

Routine::Routine(Routine&& o) noexcept : h_(o.h_) {
    o.h_ = nullptr;
    if (h_) h_.promise().owner = this;
}

Routine::~Routine() {
    if (!h_) return;
    if (h_.done())
        h_.destroy();
    else
        h_.promise().owner = nullptr;  // suspended: the clock holds it
}

Clock::Clock(float frameSeconds) : frame_(frameSeconds > 0 ? frameSeconds : 1.0f / 60.0f) {}

Clock::~Clock() {
    // A routine's locals are destroyed with it and may touch the clock: empty the queue first.
    while (!waiting_.empty()) {
        auto pending = std::move(waiting_);
        waiting_.clear();
        for (auto& [seq, w] : pending)
            if (w.routine) Free(w.routine);
    }
}

void Clock::Free(Routine::Handle h) {
    if (Routine* r = h.promise().owner) r->h_ = nullptr;
    h.destroy();
}

void Clock::Start(Routine r) {
    auto h = r.h_;
    if (h && h.done() && h.promise().error) {
        auto err = h.promise().error;
        std::rethrow_exception(err);  // r's destructor frees the frame
    }
}

void Clock::StartLook(Routine r) {
    if (r.h_) r.h_.promise().lookOnly = true;
    Start(std::move(r));
}

void Clock::WaitAwaiter::await_suspend(Routine::Handle h) { clock.Schedule(seconds, Waiter{0, h, nullptr}); }

void Clock::Schedule(double delay, Waiter w) {
    w.at = time_ + delay;
    waiting_.emplace(seq_++, std::move(w));
}

void Clock::Invoke(std::function<void()> fn, float delay) {
    if (!fn) return;
    Schedule(delay > 0 ? double(delay) : 0.0, Waiter{0, nullptr, std::move(fn)});
}

int Clock::OnFrame(std::function<void(float)> fn) {
    int id = nextFrameId_++;
    if (fn) frameFns_.emplace(id, std::move(fn));
    return id;
}

void Clock::RemoveFrame(int id) { frameFns_.erase(id); }

void Clock::Resume(Waiter& w) {
    if (w.call || !w.routine.promise().lookOnly) ++changes_;
    if (w.call) {
        w.call();
        return;
    }
    auto h = w.routine;
    h.resume();
    if (h.done()) {
        auto err = h.promise().error;
        Free(h);
        if (err) std::rethrow_exception(err);
    }
}

void Clock::SetSpeed(float speed) {
    if (speed > 0 && std::isfinite(speed)) speed_ = speed;
}

void Clock::Step(float dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    dt *= speed_;
    // Only waits begun before this frame may end in it, so a zero wait cannot spin.
    const uint64_t seqLimit = seq_;
    dt_ = dt;
    time_ += dt;
    ++frames_;
    // Callbacks may add or remove callbacks: run a snapshot of the ids.
    std::vector<int> ids;
    for (auto& [id, fn] : frameFns_) ids.push_back(id);
    inCallbacks_ = true;
    try {
        for (int id : ids) {
            auto it = frameFns_.find(id);
            if (it != frameFns_.end()) {
                auto fn = it->second;  // the callback may remove itself
                fn(dt);
            }
        }
    } catch (...) {
        inCallbacks_ = false;
        throw;
    }
    inCallbacks_ = false;
    uint64_t next = 0;
    while (true) {
        auto it = waiting_.lower_bound(next);
        while (it != waiting_.end() && it->first < seqLimit && it->second.at > time_ + kTimeSlack) ++it;
        if (it == waiting_.end() || it->first >= seqLimit) break;
        next = it->first + 1;
        Waiter w = std::move(it->second);
        waiting_.erase(it);
        Resume(w);
    }
}

void Clock::Advance(float seconds) {
    if (!std::isfinite(seconds)) return;
    const double end = time_ + seconds - kTimeSlack;
    while (time_ < end) Step(frame_);
}

size_t Clock::PendingRoutines() const {
    size_t n = 0;
    for (auto& [seq, w] : waiting_) n += w.routine ? 1 : 0;
    return n;
}

double Clock::NextDueIn() const {
    double at = std::numeric_limits<double>::infinity();
    for (auto& [seq, w] : waiting_) at = std::min(at, w.at);
    return std::max(0.0, at - time_);
}

size_t Clock::PendingCalls() const { return waiting_.size() - PendingRoutines(); }

}  // namespace tf
