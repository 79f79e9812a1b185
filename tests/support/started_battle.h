#pragma once
// A host on the first battle its seed gives from the start screen as it opens, run a moment past the
// start so the battle's first frames have been drawn.

#include <cstdint>

#include "tanglefire.h"

namespace tf::test {

struct StartedBattle {
    explicit StartedBattle(uint64_t seed, float seconds = 0.2f) : host(HostOptions{seed, ""}) {
        host.Start();
        host.UI().StartBattle();
        host.Advance(seconds);
    }
    Host host;
};

}  // namespace tf::test
