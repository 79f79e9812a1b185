#pragma once
// A started game on a hand-laid map of one terrain, no positions and no units until a test places
// them; the rules draw only what the test scripts.

#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::fireground {

inline int CellAt(int row, int col) { return row * GameManagerCS::maxCl + col; }

struct FireGround {
    Host host{HostOptions{5, ""}};
    ScriptedRandom* rng = nullptr;
    size_t reportMark = 0;

    explicit FireGround(int terrain = Jungle) {
        host.Start();
        auto r = std::make_unique<ScriptedRandom>(std::vector<double>{});
        rng = r.get();
        host.SetRandom(std::move(r));
        GeneralFunctions::InitWeapons();
        Clear(terrain);
    }

    // A fresh map of one terrain with no units, on the host already started.
    void Clear(int terrain) {
        GameManagerCS::Map.assign(576, MapType{});
        for (MapType& m : GameManagerCS::Map) {
            m.Type = terrain;
            m.Unit = -1;
            m.IP = -1;
        }
        GameManagerCS::Units.clear();
        GameManagerCS::GameStats.VictoryPts = {0, 0, 0};
        GameManagerCS::GameStats.Contact = 0;
        reportMark = host.Report().size();
    }

    void Script(const std::vector<double>& draws) {
        for (double d : draws) rng->Push(d);
    }

    int AddUnit(int side, int cell, int wpn, int status = 1, int cls = 1) {
        UnitType u;
        u.Side = side;
        u.ID = 1;
        u.Wpn = wpn;
        u.WpnName = GameManagerCS::Weapons[wpn].Name;
        u.Status = status;
        u.Class = cls;
        u.Cell = cell;
        u.Ammo = 10;
        u.Name = (side == 1 ? "US-" : "VC-") + std::to_string(GameManagerCS::Units.size());
        GameManagerCS::Units.push_back(u);
        const int udx = static_cast<int>(GameManagerCS::Units.size()) - 1;
        GameManagerCS::Map[cell].Unit = udx;
        return udx;
    }

    void MoveUnit(int udx, int cell) {
        UnitType& u = GameManagerCS::Units[udx];
        GameManagerCS::Map[u.Cell].Unit = -1;
        u.Cell = cell;
        GameManagerCS::Map[cell].Unit = udx;
    }

    std::vector<std::string> NewReports() {
        const auto& all = host.Report();
        return std::vector<std::string>(all.begin() + static_cast<long>(reportMark), all.end());
    }

    ActionManagerCS& Actions() { return host.Actions(); }
    UnitType& Unit(int udx) { return GameManagerCS::Units[udx]; }
    MapType& Hex(int cell) { return GameManagerCS::Map[cell]; }
    GameStatsClass& Stats() { return GameManagerCS::GameStats; }
};

}  // namespace tf::fireground
