#pragma once
// CPU time per frame, kept for a summary at the end of the run.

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
    // "frames N, median X ms, 99th percentile Y ms".
    std::string Summary() const;

private:
    std::vector<double> samples_;
};

}  // namespace tf
