#pragma once
// The date and time of day, which the game reads only to stamp what it stores for the player (a
// save's "when"). The rules never see it: a battle replays the same on any day.

#include <cstdint>
#include <string>

namespace tf {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual int64_t Now() const = 0;
    // Minutes the player's local time stood ahead of UTC at `at`.
    virtual int UtcOffsetMinutes(int64_t at) const { return 0; }
};

// The system's clock and time zone.
class SystemWallClock : public WallClock {
public:
    int64_t Now() const override;
    int UtcOffsetMinutes(int64_t at) const override;
};

// A clock that says what it is told, for tests and the headless host.
class FixedWallClock : public WallClock {
public:
    // 2027-01-04 12:00 UTC.
    static constexpr int64_t kDefault = 1799064000;
    int64_t Now() const override { return at; }
    int UtcOffsetMinutes(int64_t) const override { return offsetMinutes; }
    int64_t at = kDefault;
    int offsetMinutes = 0;
};

// "2027-01-04 12:00" in the clock's local time.
std::string LocalStamp(const WallClock& clock, int64_t at);

}  // namespace tf
