/*
 * Reads the system clock and writes a second count as local date and time, shifting it by the
 * clock's offset first and then splitting it into days and seconds with plain integer arithmetic.
 */
#include "platform/wall_clock.h"

#include <cstdio>
#include <ctime>

namespace tf {

namespace {

// Days since 1970-01-01 to the civil date, valid for every 64-bit second count a save can hold.
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March here, so a leap day ends the year. Day 0 gives doy 306 and mp 10,
    // hence 1 January, and the year steps up to 1970.
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// Rounds down where / rounds towards zero: second -1 falls on day -1 with 86399 seconds, 23:59 the
// evening before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

}  // namespace

int64_t SystemWallClock::Now() const { return int64_t(std::time(nullptr)); }

int SystemWallClock::UtcOffsetMinutes(int64_t at) const {
    const std::time_t t = std::time_t(at);
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff / 60);
}

std::string LocalStamp(const WallClock& clock, int64_t at) {
    // The offset is asked for the stamped moment, not for now, so daylight saving follows the date
    // shown.
    const int64_t local = at + int64_t(clock.UtcOffsetMinutes(at)) * 60;
    const int64_t days = FloorDiv(local, 86400);
    const int64_t secs = local - days * 86400;
    int64_t y = 0;
    int m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d %02d:%02d", (long long)y, m, d, int(secs / 3600),
                  int(secs / 60 % 60));
    return buf;
}

}  // namespace tf
