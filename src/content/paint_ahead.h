#pragma once
// The pictures and sounds made on a few threads of their own while the window and the renderer
// start, so the first frame finds them ready; where there are no threads, one piece at a time
// between frames (Step). Anything not yet made when the game asks for it is made there and then,
// the same as ahead.

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tf::content {

class PaintAhead {
public:
    // Starts the threads, unless told not to or there are none.
    explicit PaintAhead(bool onThreads = true);
    // Stops after the piece each thread is on and waits for it.
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // Waits until every piece is made: for tests and for measuring.
    void Finish();
    // Makes the next piece on the calling thread, between frames; false once none is left.
    bool Step();

private:
    void Work();
    void Make(size_t piece);
    const std::vector<std::pair<std::string, int>> pieces_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stop_{false};
    [[maybe_unused]] size_t painters_ = 0;  // set before the first thread starts
    std::atomic<size_t> finished_{0};
    std::vector<std::thread> threads_;
};

}  // namespace tf::content
