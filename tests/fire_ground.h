#pragma once
// The ground of the fire tests: one terrain (jungle unless told), no score and no contact yet.

#include "support/ground.h"

namespace tf::fireground {

using test::CellAt;

struct FireGround : test::Ground {
    explicit FireGround(int terrain = Jungle) : Ground({.seed = 5, .terrain = terrain}) { NoScore(); }

    // A fresh map of one terrain with no units, no score and no contact.
    void Clear(int terrain) {
        Lay(terrain);
        NoScore();
    }

private:
    static void NoScore() {
        GameManagerCS::GameStats.VictoryPts = {0, 0, 0};
        GameManagerCS::GameStats.Contact = 0;
    }
};

}  // namespace tf::fireground
