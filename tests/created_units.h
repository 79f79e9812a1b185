#pragma once
// A started game on open clear ground laid out by hand, whose units come from the game's own
// unit creator (figures included). Draws come from a script the test fills.

#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::created {

inline int CellAt(int row, int col) { return row * 32 + col; }

struct Ground {
    Host host{HostOptions{5, ""}};
    ScriptedRandom* rng = nullptr;
    size_t reportMark = 0;
    size_t playMark = 0;

    Ground() {
        host.Start();
        auto r = std::make_unique<ScriptedRandom>(std::vector<double>{});
        rng = r.get();
        host.SetRandom(std::move(r));
        GeneralFunctions::InitWeapons();
        GameManagerCS::Units.clear();
        GameManagerCS::Map.assign(576, MapType{});
        for (MapType& m : GameManagerCS::Map) {
            m.Type = Clear;
            m.Unit = -1;
            m.IP = -1;
        }
        GameStatsClass& gs = GameManagerCS::GameStats;
        gs.SightingRange = 10;
        gs.CurCmndPts = {0, 10, 10};
        gs.MveSndOn = false;
        reportMark = host.Report().size();
        playMark = host.GetAudio().plays.size();
    }

    void Script(std::vector<double> draws) {
        for (double d : draws) rng->Push(d);
    }

    // A ready rifleman in command; the creator's class and grenade draws are scripted here and
    // the class is then set as the test wants it.
    int Add(int side, int cell, int cls = 1) {
        Script({0, 0});
        const std::string name = (side == 1 ? "US-" : "VC-") + std::to_string(GameManagerCS::Units.size());
        const int udx = host.Game().CreateUnit(side, side == 1 ? "M-16" : "AK-47", name, cell, false, 1);
        UnitType& u = GameManagerCS::Units[udx];
        u.Class = cls;
        u.InCmnd = true;
        return udx;
    }

    std::vector<std::string> NewReports() {
        const auto& all = host.Report();
        return std::vector<std::string>(all.begin() + static_cast<long>(reportMark), all.end());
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
