#pragma once
// A started game whose map and units are laid out by hand: open clear ground, no positions,
// no units until a test places them, commanders' reach 4 and sight 10. Draws come from a script
// the test supplies.

#include <vector>

#include "support/ground.h"

namespace tf::openground {

using test::CellAt;

class OpenGround : public test::Ground {
public:
    explicit OpenGround(const std::vector<double>& draws = {}) : Ground({.seed = 11, .terrain = Clear}) {
        Script(draws);
        GameStatsClass& gs = GameManagerCS::GameStats;
        gs.CmndDist = {0, 4, 4};
        gs.SightingRange = 10;
        gs.ActHex = -1;
    }
};

}  // namespace tf::openground
