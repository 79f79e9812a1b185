/*
 * Collects frame times and draw counts and condenses them into percentiles and a one-line summary.
 * Rank does the percentile work on a copy, so the recorded samples keep their order. Two free
 * functions supply times from the system: the CPU time of the calling thread and the age of the
 * process, with fallbacks outside Linux.
 */
#include "platform/frame_stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace tf {

double FrameStats::Percentile(double p) const { return Rank(samples_, p); }

double FrameStats::Rank(const std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::vector<double> s = v;
    // Nearest-rank percentile: with 10 samples, 99 gives ceil(9.9) = 10, the largest value, and 0
    // gives rank 0, raised to 1, the smallest.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(s.size()));
    const size_t k = size_t(std::clamp(rank, 1.0, double(s.size()))) - 1;
    std::nth_element(s.begin(), s.begin() + k, s.end());
    return s[k];
}

void FrameStats::FirstFrame(double msSinceStart) {
    // A negative time, such as the -1 of MsSinceProcessStart, is ignored and leaves room for a
    // later valid one.
    if (firstFrameMs_ < 0 && msSinceStart >= 0) firstFrameMs_ = msSinceStart;
}

void FrameStats::AddDraws(int drawCalls, long triangles, int textureBinds) {
    drawCalls_.push_back(drawCalls);
    triangles_.push_back(double(triangles));
    binds_.push_back(textureBinds);
}

std::string FrameStats::Summary() const {
    char buf[320];
    int n = std::snprintf(buf, sizeof buf, "frames %zu, median %.2f ms, 99th percentile %.2f ms", Count(), Median(),
                          Percentile(99));
    // snprintf returns the length it wanted, which can exceed the buffer; without this check the
    // remaining size would wrap around.
    if (firstFrameMs_ >= 0 && n > 0 && size_t(n) < sizeof buf)
        n += std::snprintf(buf + n, sizeof buf - size_t(n), ", first frame after %.0f ms", firstFrameMs_);
    if (!drawCalls_.empty() && n > 0 && size_t(n) < sizeof buf)
        std::snprintf(buf + n, sizeof buf - size_t(n), ", median %.0f draw calls (worst %.0f), %.0f triangles, %.0f texture binds",
                      MedianDrawCalls(), WorstDrawCalls(), Rank(triangles_, 50), Rank(binds_, 50));
    return buf;
}

double ThreadCpuMs() {
#if defined(__linux__)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
#endif
    // This counts elapsed time, sleeps included, from an arbitrary start, so only the difference
    // between two calls means anything.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The start time is field 22 of /proc/self/stat, in clock ticks since boot; the command name
// before it (field 2, in brackets) may hold spaces, so counting starts after its last bracket.
double MsSinceProcessStart() {
#if defined(__linux__)
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // The name may itself contain brackets, hence the search from the end.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    // The first word after the bracket is field 3, so this skips fields 3 to 21 and leaves field
    // 22 to be read next.
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(rest >> startTicks)) return -1;
    const long hz = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    // With 100 ticks a second, a start at tick 5000 is 50000 ms after boot; at 50250 ms the
    // process is 250 ms old.
    return std::max(0.0, nowMs - double(startTicks) * 1000.0 / double(hz));
#else
    return -1;
#endif
}

}  // namespace tf
