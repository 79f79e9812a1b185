#pragma once
// A started game on open clear ground laid out by hand, whose units come from the game's own
// unit creator (figures included). Draws come from a script the test fills.

#include <string>
#include <vector>

#include "support/ground.h"

namespace tf::created {

using test::CellAt;

struct Ground : test::Ground {
    size_t playMark = 0;

    Ground() : test::Ground({.seed = 5, .terrain = Clear}) {
        GameStatsClass& gs = GameManagerCS::GameStats;
        gs.SightingRange = 10;
        gs.CurCmndPts = {0, 10, 10};
        gs.MveSndOn = false;
        playMark = host.GetAudio().plays.size();
    }

    // A ready rifleman in command; the creator's class and grenade draws are scripted here and
    // the class is then set as the test wants it.
    int Add(int side, int cell, int cls = 1) {
        const int udx = Create(side, cell, {0, 0});
        GameManagerCS::Units[udx].Class = cls;
        return udx;
    }

    // Clips played as one-shots since the ground was laid out.
    std::vector<int> NewClips() {
        std::vector<int> clips;
        const auto& plays = host.GetAudio().plays;
        for (size_t i = playMark; i < plays.size(); ++i) clips.push_back(plays[i].clip);
        return clips;
    }
};

}  // namespace tf::created
