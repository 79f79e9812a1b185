#pragma once
// The pictures and sounds made on a few threads of their own while the window and the renderer
// start, so the first frame finds them ready. Anything not yet made when the game asks for it is
// made there and then, the same as ahead; where there are no threads this does nothing.

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tf::content {

class PaintAhead {
public:
    PaintAhead();
    // Stops after the piece each thread is on and waits for it.
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // Waits until every piece is made: for tests and for measuring.
    void Finish();

private:
    void Work();
    const std::vector<std::pair<std::string, int>> pieces_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stop_{false};
    size_t painters_ = 0;  // set before the first thread starts
    std::atomic<size_t> finished_{0};
    std::vector<std::thread> threads_;
};

}  // namespace tf::content
