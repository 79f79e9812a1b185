#pragma once
// A started host with the weapon table, fresh name pools and the hex records built, as a new
// battle has them just before the mission is set up.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::forces {

struct NewBattle {
    Host host;
    GameStatsClass& gs = GameManagerCS::GameStats;

    explicit NewBattle(uint64_t seed = 1) : host(HostOptions{seed, ""}) {
        host.Start();
        GeneralFunctions::InitWeapons();
        GeneralFunctions::InitNames(gs.LdrNames, gs.UntNames);
        host.Game().InitMapCells();
    }

    GameManagerCS& gm() { return host.Game(); }

    // From here on the rules draw only what the test scripts.
    ScriptedRandom& Script(std::vector<double> draws) {
        auto r = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom& ref = *r;
        host.SetRandom(std::move(r));
        return ref;
    }
};

inline std::vector<int> UnitsOf(int side) {
    std::vector<int> out;
    for (int u = 0; u < int(GameManagerCS::Units.size()); ++u)
        if (GameManagerCS::Units[u].Side == side) out.push_back(u);
    return out;
}

inline std::vector<int> LeadersOf(int side) {
    std::vector<int> out;
    for (int u : UnitsOf(side))
        if (GameManagerCS::Units[u].IsHQ) out.push_back(u);
    return out;
}

inline int CountWpn(const std::vector<int>& units, const std::string& wpn) {
    return int(std::count_if(units.begin(), units.end(),
                             [&](int u) { return GameManagerCS::Units[u].WpnName == wpn; }));
}

inline bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Every unit on the map stands on its own hex and the hex records point back at it.
inline void ExpectOneUnitPerHex() {
    std::set<int> seen;
    for (int u = 0; u < int(GameManagerCS::Units.size()); ++u) {
        const int c = GameManagerCS::Units[u].Cell;
        if (c < 0) continue;
        EXPECT_TRUE(seen.insert(c).second) << "two units on hex " << c;
        EXPECT_EQ(GameManagerCS::Map[c].Unit, u) << "hex " << c;
    }
}

}  // namespace tf::forces
