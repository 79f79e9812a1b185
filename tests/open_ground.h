#pragma once
// A started game whose map and units are laid out by hand: open clear ground, no positions,
// no units until a test places them. Draws come from a script the test supplies.

#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::openground {

inline int CellAt(int row, int col) { return row * GameManagerCS::maxCl + col; }

class OpenGround {
public:
    explicit OpenGround(std::vector<double> draws = {}) : host_(HostOptions{11, ""}) {
        host_.Start();
        auto rng = std::make_unique<ScriptedRandom>(std::move(draws));
        rng_ = rng.get();
        host_.SetRandom(std::move(rng));
        GeneralFunctions::InitWeapons();
        GameManagerCS::Map.assign(576, MapType{});
        for (MapType& h : GameManagerCS::Map) {
            h.Type = Clear;
            h.Unit = -1;
            h.IP = -1;
        }
        GameManagerCS::Units.clear();
        GameStatsClass& gs = GameManagerCS::GameStats;
        gs.CmndDist = {0, 4, 4};
        gs.SightingRange = 10;
        gs.ActHex = -1;
        reportMark_ = host_.Report().size();
    }

    // Places a unit of the given squad; returns its index.
    int AddUnit(int side, int id, int cell, int wpn = 2, int status = 1) {
        UnitType u;
        u.Side = side;
        u.ID = id;
        u.Wpn = wpn;
        u.Status = status;
        u.Cell = cell;
        u.Name = (side == 1 ? "US-" : "VC-") + std::to_string(GameManagerCS::Units.size());
        GameManagerCS::Units.push_back(u);
        const int udx = static_cast<int>(GameManagerCS::Units.size()) - 1;
        if (cell >= 0 && cell < 576) GameManagerCS::Map[cell].Unit = udx;
        return udx;
    }

    UnitType& Unit(int udx) { return GameManagerCS::Units[udx]; }
    MapType& Hex(int cell) { return GameManagerCS::Map[cell]; }
    GameStatsClass& Stats() { return GameManagerCS::GameStats; }

    // Report lines written since the ground was laid out.
    std::vector<std::string> NewReports() {
        const auto& all = host_.Report();
        return std::vector<std::string>(all.begin() + static_cast<long>(reportMark_), all.end());
    }

    size_t DrawsLeft() const { return rng_->Remaining(); }

    ActionManagerCS& Actions() { return host_.Actions(); }
    AIManagerCS& AI() { return host_.AI(); }

private:
    Host host_;
    ScriptedRandom* rng_ = nullptr;
    size_t reportMark_ = 0;
};

}  // namespace tf::openground
