#include "platform/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tf {

double FrameStats::Percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> s = samples_;
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(s.size()));
    const size_t k = size_t(std::clamp(rank, 1.0, double(s.size()))) - 1;
    std::nth_element(s.begin(), s.begin() + k, s.end());
    return s[k];
}

std::string FrameStats::Summary() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "frames %zu, median %.2f ms, 99th percentile %.2f ms", Count(), Median(),
                  Percentile(99));
    return buf;
}

}  // namespace tf
