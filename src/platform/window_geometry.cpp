#include "platform/window_geometry.h"

#include <algorithm>
#include <climits>

namespace tf {

namespace {

// How much of the window's top edge must lie on a monitor for the player to grab its title bar.
constexpr long long kGripW = 100, kGripH = 40;

bool SaneSide(int v) { return v >= kMinWindowSide && v <= kMaxWindowSide; }

// 64-bit sums: a tampered store may hold any int.
bool Reachable(long long x, long long y, long long w, const ScreenArea& m) {
    const long long left = std::max<long long>(x, m.x), right = std::min<long long>(x + w, (long long)m.x + m.w);
    return y >= m.y && y + kGripH <= (long long)m.y + m.h && right - left >= std::min(w, kGripW);
}

bool Fits(int w, int h, const ScreenArea& m) { return w <= m.w && h <= m.h; }

// `origin` moved on by half of what `side` leaves of `room`, in 64 bits: a monitor may stand
// anywhere, up to the edge of an int.
int CentredOn(int origin, int room, int side) {
    const long long at = (long long)origin + std::max(0LL, ((long long)room - side) / 2);
    return int(std::min<long long>(at, INT_MAX));
}

// Centred on the monitor; a window larger than it keeps its top-left corner on it.
WindowGeometry Centred(int w, int h, const ScreenArea& m) {
    WindowGeometry g;
    g.w = w;
    g.h = h;
    g.x = CentredOn(m.x, m.w, w);
    g.y = CentredOn(m.y, m.h, h);
    return g;
}

}  // namespace

std::optional<WindowGeometry> LoadWindowGeometry(const PrefStore& prefs) {
    for (const char* key : {kWinXKey, kWinYKey, kWinWKey, kWinHKey})
        if (!prefs.IsInt(key)) return std::nullopt;
    WindowGeometry g;
    g.x = prefs.GetInt(kWinXKey);
    g.y = prefs.GetInt(kWinYKey);
    g.w = prefs.GetInt(kWinWKey);
    g.h = prefs.GetInt(kWinHKey);
    g.maximised = prefs.IsInt(kWinMaxKey) && prefs.GetInt(kWinMaxKey) == 1;
    return g;
}

void StoreWindowGeometry(PrefStore& prefs, const WindowGeometry& g) {
    prefs.SetInt(kWinXKey, g.x);
    prefs.SetInt(kWinYKey, g.y);
    prefs.SetInt(kWinWKey, g.w);
    prefs.SetInt(kWinHKey, g.h);
    prefs.SetInt(kWinMaxKey, g.maximised ? 1 : 0);
}

int DrawableSide(std::initializer_list<int> driverLimits) {
    int most = kMaxWindowSide;
    for (int limit : driverLimits)
        if (limit > 0) most = std::min(most, limit);
    return most;
}

int WindowSideFor(int drawable, float fbPerWindow) {
    if (!(fbPerWindow > 0)) return drawable;
    return std::max(1, int(double(drawable) / double(fbPerWindow)));
}

WindowGeometry ChooseWindowGeometry(const std::optional<WindowGeometry>& stored,
                                    const std::vector<ScreenArea>& monitors, const WindowRequest& req) {
    std::vector<ScreenArea> areas;
    for (const ScreenArea& m : monitors)
        if (m.w > 0 && m.h > 0) areas.push_back(m);
    const bool storedSane = stored && SaneSide(stored->w) && SaneSide(stored->h);
    const int w = req.sizeGiven || !storedSane ? req.w : stored->w;
    const int h = req.sizeGiven || !storedSane ? req.h : stored->h;

    if (areas.empty()) {
        WindowGeometry g;
        g.w = w;
        g.h = h;
        g.positioned = false;
        return g;
    }
    if (storedSane) {
        for (const ScreenArea& m : areas) {
            if (!Reachable(stored->x, stored->y, w, m) || (!req.sizeGiven && !Fits(w, h, m))) continue;
            return WindowGeometry{stored->x, stored->y, w, h, stored->maximised && !req.sizeGiven, true, !req.sizeGiven};
        }
    }
    const ScreenArea& primary = areas.front();
    if (req.sizeGiven) return Centred(req.w, req.h, primary);
    // The default size, made smaller on a small screen.
    return Centred(std::min(req.w, primary.w), std::min(req.h, primary.h), primary);
}

}  // namespace tf
