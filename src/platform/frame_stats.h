#pragma once
// CPU time per frame, kept for a summary at the end of the run, and how long the first frame took
// to reach the screen after the process began.

#include <string>
#include <vector>

namespace tf {

class FrameStats {
public:
    void Add(double ms) { samples_.push_back(ms); }
    size_t Count() const { return samples_.size(); }
    // The nearest-rank percentile (0 < p <= 100) of the samples; 0 with none.
    double Percentile(double p) const;
    double Median() const { return Percentile(50); }
    // The first frame's arrival, in ms since the process began; later calls change nothing.
    void FirstFrame(double msSinceStart);
    double FirstFrameMs() const { return firstFrameMs_; }
    // "frames N, median X ms, 99th percentile Y ms", then ", first frame after Z ms" once known.
    std::string Summary() const;

private:
    std::vector<double> samples_;
    double firstFrameMs_ = -1;
};

// CPU time the calling thread has used, in ms; wall time where the system keeps no such clock.
// A frame's share of it leaves out the time the thread sleeps waiting for the display or the GPU.
double ThreadCpuMs();

// Milliseconds since this process began, by the kernel's record of its start (to a clock tick);
// -1 where that record cannot be read.
double MsSinceProcessStart();

}  // namespace tf
