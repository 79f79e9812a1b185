#pragma once
// Hand-laid open ground with the weapon table, units raised through the controller, full
// command-point pools and two fire-support calls a side. Draws come from the test's script.

#include <algorithm>
#include <string>
#include <vector>

#include "hand_built_battle.h"

namespace tf::blast {

using handbuilt::CellAt;

struct BlastGround : handbuilt::HandBuiltBattle {
    size_t reportMark = 0;

    BlastGround() {
        GeneralFunctions::InitWeapons();
        GameStatsClass& gs = GameManagerCS::GameStats;
        gs.CurCmndPts = {0, 12, 12};
        gs.CurFirePts = {0, 2, 2};
        gs.ActHex = -1;
        reportMark = host.Report().size();
    }

    // A ready rifleman in command. Creation draws his class (scripted veteran) and grenades.
    int Raise(int side, int cell, const std::string& name) {
        Script({1, 1});
        const int udx = host.Game().CreateUnit(side, side == 1 ? "M-16" : "AK-47", name, cell, false, 1);
        GameManagerCS::Units[udx].InCmnd = true;
        return udx;
    }

    // Report lines written since the ground was laid.
    std::vector<std::string> NewReports() {
        const auto& all = host.Report();
        return std::vector<std::string>(all.begin() + static_cast<long>(reportMark), all.end());
    }

    int CountNamed(const std::string& name) {
        const auto all = host.GetScene().All();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](SceneObject* o) { return o->name == name; }));
    }
};

}  // namespace tf::blast
