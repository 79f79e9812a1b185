#pragma once
// Hand-laid open ground with the weapon table, units raised through the controller, full
// command-point pools and two fire-support calls a side. Draws come from the test's script.

#include <algorithm>
#include <string>

#include "hand_built_battle.h"

namespace tf::blast {

using handbuilt::CellAt;

struct BlastGround : handbuilt::HandBuiltBattle {
    BlastGround() {
        GameStatsClass& gs = GameManagerCS::GameStats;
        gs.CurCmndPts = {0, 12, 12};
        gs.CurFirePts = {0, 2, 2};
        gs.ActHex = -1;
    }

    // A ready rifleman in command. Creation draws his class (scripted veteran) and grenades.
    int Raise(int side, int cell, const std::string& name) { return Create(side, cell, {1, 1}, name); }

    int CountNamed(const std::string& name) {
        const auto all = host.GetScene().All();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](SceneObject* o) { return o->name == name; }));
    }
};

}  // namespace tf::blast
