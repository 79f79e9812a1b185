/*
 * Starts one Host and checks its wiring: 576 hexes, a UIManager on the same game, hex 33 numbered
 * 33.
 */
#include <gtest/gtest.h>

#include "tanglefire.h"

namespace tf {

TEST(Host, BuildsTheSceneWithEveryManagerAndHexCell) {
    Host host(HostOptions{7, ""});
    host.Start();
    EXPECT_EQ(host.Game().Hexes.size(), 576u);
    EXPECT_NE(host.Find("UIManager"), nullptr);
    EXPECT_EQ(&host.UI().Game(), &host.Game());
    EXPECT_EQ(host.Game().Hexes[33]->GetComponent<MapCell>()->Cell, 33);
}

}  // namespace tf
