#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/ground.h"
#include "platform/session/state_summary.h"

namespace tf::desktop {
namespace {

using test::CellAt;
using test::Ground;

int Playing(Host& host) { return nlohmann::json::parse(StateSummary(host, WindowView{}))["playing"].get<int>(); }

// A script steering by the summary must see a shot as still playing out until its round lands,
// even once the next pulse has begun, and see nothing playing once all of it has.
TEST(StateSummary, ARoundInFlightPlaysOutUntilItLandsAndThenNothingDoes) {
    Ground g;
    const int target = CellAt(6, 10);
    const int firer = g.Place({.side = 1, .cell = CellAt(4, 10), .wpn = kM16});
    g.Place({.side = 2, .cell = target, .wpn = kAK47});
    g.Unit(firer).canAtk = {1};
    g.Unit(firer).InCmnd = true;
    g.Stats().ActHex = target;
    g.Stats().CurCmndPts = {0, 5, 5};
    g.Stats().MaxTurn = 30;
    g.host.Advance(10);
    ASSERT_EQ(Playing(g.host), 0) << "the ground starts with nothing playing";

    g.Script({2, 0, 1});
    g.host.GetClock().Start(g.Actions().AttackUnit(firer));
    g.host.Advance(1.9f);
    ASSERT_EQ(g.Stats().Contact, 0) << "the round is still in flight";
    EXPECT_GT(Playing(g.host), 0);

    g.host.Advance(10);
    ASSERT_EQ(g.Stats().Contact, 1) << "the round has landed";
    EXPECT_EQ(Playing(g.host), 0);
}

}  // namespace
}  // namespace tf::desktop
