#pragma once
// CPU time per frame, kept for a summary at the end of the run, how long the first frame took to
// reach the screen after the process began, and what each frame asked of the GPU.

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
    // One frame's draw calls, triangles and texture binds.
    void AddDraws(int drawCalls, long triangles, int textureBinds);
    // The median and the worst frame's draw calls; 0 with none.
    double MedianDrawCalls() const { return Rank(drawCalls_, 50); }
    double WorstDrawCalls() const { return Rank(drawCalls_, 100); }
    // "frames N, median X ms, 99th percentile Y ms", then ", first frame after Z ms" once known,
    // then ", median D draw calls (worst W), T triangles, B texture binds" once frames were drawn.
    std::string Summary() const;

private:
    std::vector<double> samples_;
    std::vector<double> drawCalls_, triangles_, binds_;
    double firstFrameMs_ = -1;

    static double Rank(const std::vector<double>& v, double p);
};

// CPU time the calling thread has used, in ms; wall time where the system keeps no such clock.
// A frame's share of it leaves out the time the thread sleeps waiting for the display or the GPU.
double ThreadCpuMs();

// Milliseconds since this process began, by the kernel's record of its start (to a clock tick);
// -1 where that record cannot be read.
double MsSinceProcessStart();

}  // namespace tf
