#pragma once
// Game time and resumable routines. Everything runs on the main thread: each frame runs the frame
// callbacks first, then every routine and delayed call that has come due, in the order their waits
// began. A wait begun during a frame never ends in that same frame.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "platform/coroutine_compat.h"

namespace tf {

class Clock;

// A resumable routine: a coroutine that runs at once up to its first wait and then continues from
// the clock. The clock owns a suspended routine; a routine that finished without waiting is freed
// by its Routine object. A routine may only wait on the clock (Wait, NextFrame).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct promise_type {
        std::exception_ptr error;
        Routine* owner = nullptr;  // the Routine object, while it lives
        bool lookOnly = false;     // its steps change only how things look

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_never initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Clock;
    explicit Routine(Handle h);
    Handle h_;
};

class Clock {
public:
    explicit Clock(float frameSeconds = 1.0f / 60.0f);
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    float Time() const { return static_cast<float>(time_); }
    double TimeExact() const { return time_; }
    float DeltaTime() const { return dt_; }
    float FrameSeconds() const { return frame_; }
    uint64_t FrameCount() const { return frames_; }

    // Hands a routine to the clock. A routine that failed before its first wait rethrows here.
    void Start(Routine r);
    // The same for a routine that changes only how things look (a fade): its later steps leave
    // Changes() as it is.
    void StartLook(Routine r);

    // Counts what may have changed the battle or what the player asked of it: each step of a
    // routine and each call the clock makes (look-only routines aside), and each Touch. A view
    // that shows only the battle's state redoes its work when the count has moved since it looked.
    uint64_t Changes() const { return changes_; }
    // Said by whoever changes the battle outside the clock's routines and calls.
    void Touch() { ++changes_; }

    struct WaitAwaiter {
        Clock& clock;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h);
        void await_resume() const noexcept {}
    };
    // co_await clock.Wait(s): resume at the first frame at least s seconds later (never this frame).
    WaitAwaiter Wait(float seconds) { return WaitAwaiter{*this, seconds > 0 ? double(seconds) : 0.0}; }
    WaitAwaiter NextFrame() { return WaitAwaiter{*this, 0.0}; }

    // Calls fn once, delay seconds from now (at the earliest next frame).
    void Invoke(std::function<void()> fn, float delay);
    // Calls fn(dt) every frame until removed; one added during a frame first runs the next frame.
    int OnFrame(std::function<void(float)> fn);
    void RemoveFrame(int id);

    // Game speed: each frame's seconds count this many times over, so every wait and every frame
    // callback's time scale together. Below or at 0, or not finite, is refused (the speed stays).
    void SetSpeed(float speed);
    float Speed() const { return speed_; }

    // One frame of dt seconds. An error thrown by a routine or callback propagates from here; what
    // had not run yet this frame stays pending.
    void Step(float dt);
    // Frames of FrameSeconds until at least `seconds` have passed.
    void Advance(float seconds);

    // True while a frame's callbacks run, before the routines and calls that came due in it: what
    // they do comes ahead of those, as if at the end of the frame before.
    bool InFrameCallbacks() const { return inCallbacks_; }

    size_t PendingRoutines() const;
    size_t PendingCalls() const;
    // Game seconds until the earliest routine or delayed call comes due (0 when one is due at the
    // next frame); infinity when none waits.
    double NextDueIn() const;

private:
    struct Waiter {
        double at;
        Routine::Handle routine;
        std::function<void()> call;
    };

    double time_ = 0;
    float dt_ = 0;
    float frame_;
    float speed_ = 1;
    uint64_t frames_ = 0;
    bool inCallbacks_ = false;
    uint64_t changes_ = 0;
    uint64_t seq_ = 0;
    int nextFrameId_ = 1;
    std::map<uint64_t, Waiter> waiting_;  // by the order the waits began
    std::map<int, std::function<void(float)>> frameFns_;

    void Schedule(double delay, Waiter w);
    void Resume(Waiter& w);
    static void Free(Routine::Handle h);
};

}  // namespace tf
