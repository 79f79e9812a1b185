/*
 * Pins down when the clock runs routines, delayed calls and frame callbacks, in what order, and
 * what becomes of them after an error or when the clock is destroyed. Time moves only through
 * Advance and Step, and the expected numbers rest on 60 frames a second. A wait ends on the first
 * frame at or after its time, at the earliest the next one. The helper routines record their
 * progress in variables owned by the test, which must outlive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace tf {
namespace {

// The clock and the log are held by reference across the wait and must outlive the routine. The
// name is taken by value, so it is stored with the suspended routine and a temporary will do.
Routine WaitThenNote(Clock& clock, float seconds, std::vector<std::string>& log, std::string name) {
    log.push_back(name + " began");
    co_await clock.Wait(seconds);
    log.push_back(name + " resumed");
}

Routine NoteFrameAfter(Clock& clock, float seconds, uint64_t& frame) {
    co_await clock.Wait(seconds);
    frame = clock.FrameCount();
}

TEST(PlatformClock, ARoutineRunsAtOnceUpToItsFirstWait) {
    Clock clock;
    std::vector<std::string> log;
    clock.Start(WaitThenNote(clock, 1, log, "r"));
    EXPECT_EQ(log, (std::vector<std::string>{"r began"}));
    EXPECT_EQ(clock.PendingRoutines(), 1u);
    clock.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r began", "r resumed"}));
    EXPECT_EQ(clock.PendingRoutines(), 0u);
}

TEST(PlatformClock, WaitsEndOnTheFrameTheirTimeIsUp) {
    struct Case {
        float wait;
        uint64_t frame;
    };
    // 1.75 s is 105 frames. A wait shorter than a frame is rounded up to one, and zero or negative
    // waits also end on frame 1, not at once.
    const Case cases[] = {{2.0f, 120}, {1.75f, 105}, {0.5f, 30}, {1.0f / 60, 1}, {0.001f, 1}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        Clock clock;
        uint64_t frame = 0;
        clock.Start(NoteFrameAfter(clock, c.wait, frame));
        clock.Advance(3);
        EXPECT_EQ(frame, c.frame) << "wait " << c.wait;
    }
}

TEST(PlatformClock, ALongWaitLateInABattleStillEndsOnTime) {
    Clock clock;
    // An hour is 216000 frames. A float near 3600 moves in steps of about 0.00024 s, so time
    // summed in floats would drift, yet the wait must still take exactly 120 frames.
    clock.Advance(3600);
    const uint64_t start = clock.FrameCount();
    uint64_t frame = 0;
    clock.Start(NoteFrameAfter(clock, 2, frame));
    clock.Advance(3);
    EXPECT_EQ(frame - start, 120u);
}

// Has no end of its own. If NextFrame could resume within the same frame, this would loop forever.
Routine EveryFrame(Clock& clock, int& passes) {
    while (true) {
        ++passes;
        co_await clock.NextFrame();
    }
}

TEST(PlatformClock, AZeroWaitBegunDuringAFrameEndsNextFrame) {
    Clock clock;
    uint64_t frame = 0;
    int passes = 0;
    int id = clock.OnFrame([&](float) {
        // Frame 3 is already under way when this zero wait begins, so it may not end before frame
        // 4.
        if (clock.FrameCount() == 3) clock.Start(NoteFrameAfter(clock, 0, frame));
    });
    // A call with delay 0 runs in frame 1, so the first pass is counted there.
    clock.Invoke([&] { clock.Start(EveryFrame(clock, passes)); }, 0);
    clock.Advance(3.0f / 60);
    EXPECT_EQ(frame, 0u);
    EXPECT_EQ(passes, 3);  // one pass per frame: frames 1, 2 and 3
    clock.Step(clock.FrameSeconds());
    EXPECT_EQ(frame, 4u);
    EXPECT_EQ(passes, 4);
    clock.RemoveFrame(id);
}

Routine StartLater(Clock& clock, float delay, float wait, std::vector<std::string>& log, std::string name) {
    // A delay of 0 must skip this wait, because even a zero wait costs a frame and would make the
    // next one begin late.
    if (delay > 0) co_await clock.Wait(delay);
    co_await clock.Wait(wait);
    log.push_back(name);
}

TEST(PlatformClock, RoutinesDueInTheSameFrameResumeInTheOrderTheirWaitsBegan) {
    Clock clock;
    std::vector<std::string> log;
    // A waits 1 s from 0; B begins at 0.5 s a wait that is due a little before A's, in the same frame.
    clock.Start(StartLater(clock, 0, 1.0f, log, "A"));
    // B's second wait begins on frame 30 and is due at 0.995 s, after frame 59 (0.983 s) and so on
    // frame 60 with the others. It still comes last, as the order goes by when a wait or call was
    // begun, not by when it is due.
    clock.Start(StartLater(clock, 0.5f, 0.495f, log, "B"));
    clock.Start(StartLater(clock, 0, 1.0f, log, "C"));
    clock.Invoke([&] { log.push_back("call"); }, 1.0f);
    clock.Advance(59.0f / 60);
    EXPECT_TRUE(log.empty());
    clock.Step(clock.FrameSeconds());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "C", "call", "B"}));
}

TEST(PlatformClock, InvokeCallsOnceAfterTheDelay) {
    Clock clock;
    std::vector<uint64_t> frames;
    clock.Invoke([&] { frames.push_back(clock.FrameCount()); }, 0.25f);
    clock.Invoke([&] { frames.push_back(clock.FrameCount()); }, -1);
    // An empty function is dropped when handed in, which leaves two calls pending.
    clock.Invoke(nullptr, 0);
    EXPECT_EQ(clock.PendingCalls(), 2u);
    clock.Advance(2);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 15}));
    EXPECT_EQ(clock.PendingCalls(), 0u);
}

TEST(PlatformClock, FrameCallbacksRemovedDuringAFrameStopAtOnceAndAddedOnesStartNextFrame) {
    Clock clock;
    std::vector<std::string> log;
    int second = 0, added = 0, once = 0;
    clock.OnFrame([&](float) {
        log.push_back("first");
        if (clock.FrameCount() == 1) {
            // The id is read by reference, so it is the one assigned further down. That callback's
            // turn is still to come in this frame and must be skipped, while the one added here
            // waits for frame 2.
            clock.RemoveFrame(second);
            added = clock.OnFrame([&](float) { log.push_back("added"); });
        }
    });
    second = clock.OnFrame([&](float) { log.push_back("second"); });
    once = clock.OnFrame([&](float) {
        log.push_back("once");
        clock.RemoveFrame(once);
    });
    clock.Step(0.1f);
    clock.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "once", "first", "added"}));
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
    EXPECT_NEAR(clock.TimeExact(), 0.2, 1e-6);
}

Routine FailAfter(Clock& clock, float seconds) {
    co_await clock.Wait(seconds);
    throw std::runtime_error("routine failed");
}

Routine FailAtOnce() {
    throw std::runtime_error("failed before waiting");
    // Not reached, but a co_ keyword in the body is what makes this function a coroutine.
    co_return;
}

TEST(PlatformClock, AnErrorInARoutinePropagatesAndTheClockGoesOn) {
    Clock clock;
    std::vector<std::string> log;
    EXPECT_THROW(clock.Start(FailAtOnce()), std::runtime_error);
    clock.Start(FailAfter(clock, 0.5f));
    clock.Start(WaitThenNote(clock, 1, log, "other"));
    // The error leaves Advance at 0.5 s and cuts the rest of the 2 s short, so the other routine,
    // due at 1 s, is still pending. The next Advance carries on from there.
    EXPECT_THROW(clock.Advance(2), std::runtime_error);
    EXPECT_EQ(clock.PendingRoutines(), 1u);
    clock.Advance(1);
    EXPECT_EQ(log.back(), "other resumed");

    clock.Start(FailAfter(clock, 0));
    EXPECT_THROW(clock.Step(clock.FrameSeconds()), std::runtime_error);
}

// Flags its end: a routine's locals must be destroyed whether it finishes or is dropped.
struct Guard {
    int& ends;
    explicit Guard(int& e) : ends(e) {}
    ~Guard() { ++ends; }
};

Routine HoldGuard(Clock& clock, int& ends, float seconds) {
    // Lives in the suspended coroutine, so the count rises only when the routine finishes or is
    // destroyed.
    auto guard = std::make_unique<Guard>(ends);
    co_await clock.Wait(seconds);
    co_await clock.Wait(seconds);
}

TEST(PlatformClock, RoutinesStillWaitingWhenTheClockGoesAreFreed) {
    // Declared outside the block, since the guards write to it while the clock is being destroyed.
    int ends = 0;
    {
        Clock clock;
        clock.Start(HoldGuard(clock, ends, 5));
        clock.Start(HoldGuard(clock, ends, 1));
        clock.Invoke([] {}, 9);
        // The 1 s routine is now in its second wait and the 5 s one still in its first, so both
        // points of suspension are covered.
        clock.Advance(1);
        EXPECT_EQ(ends, 0);
    }
    EXPECT_EQ(ends, 2);
}

TEST(PlatformClock, ARoutineObjectKeptPastItsEndIsSafe) {
    int ends = 0;
    Clock clock;
    // Runs to its end without being handed to Start: the call itself runs the body to its first
    // wait, and that wait is enough for the clock to resume it.
    Routine kept = HoldGuard(clock, ends, 0.1f);
    clock.Advance(1);
    EXPECT_EQ(ends, 1);
    // Starting a finished routine must do no harm. The final count of 2 is one end for each
    // routine.
    clock.Start(std::move(kept));
    Routine dropped = HoldGuard(clock, ends, 0.1f);
    clock.Start(std::move(dropped));
    clock.Advance(1);
    EXPECT_EQ(ends, 2);
}

// Views redo their work only when the count moved: a rule's step or a call moves it, a fade's
// steps do not.
TEST(PlatformClock, ChangesCountRoutineStepsCallsAndTouchesButNotLookOnlySteps) {
    Clock clock;
    std::vector<std::string> log;
    const uint64_t start = clock.Changes();
    clock.StartLook(WaitThenNote(clock, 0.5f, log, "fade"));
    clock.Advance(1);
    // Proves that the fade did resume, so the unchanged count does not come from a step that
    // failed to happen.
    EXPECT_EQ(log.back(), "fade resumed");
    EXPECT_EQ(clock.Changes(), start);
    clock.Start(WaitThenNote(clock, 0.5f, log, "rule"));
    clock.Advance(1);
    EXPECT_EQ(log.back(), "rule resumed");
    // One for the whole routine, although it ran both before and after its wait.
    EXPECT_EQ(clock.Changes(), start + 1);
    clock.Invoke([] {}, 0.1f);
    clock.Advance(1);
    // Booking the call and making it add one between them.
    EXPECT_EQ(clock.Changes(), start + 2);
    clock.Touch();
    EXPECT_EQ(clock.Changes(), start + 3);
}

}  // namespace
}  // namespace tf
