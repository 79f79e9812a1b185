#pragma once
// One test ground: a started host whose map is laid by hand (one terrain, no positions, no units)
// and whose rules draw only what the test scripts. Units are placed from a description that names what it
// sets, so a call reads the same in every test:
//     Ground g({.terrain = Stream});
//     const int u = g.Place({.side = 2, .cell = CellAt(6, 10), .wpn = kAK47});

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/record_lookup.h"
#include "tanglefire.h"

namespace tf::test {

inline int CellAt(int row, int col) { return row * GameManagerCS::maxCl + col; }

// Moves a unit on the map as the rules do: its old hex empties and the new one holds it.
inline void MoveUnitTo(int udx, int cell) {
    UnitType& u = GameManagerCS::Units[udx];
    GameManagerCS::Map[u.Cell].Unit = -1;
    u.Cell = cell;
    GameManagerCS::Map[cell].Unit = udx;
}

struct GroundOptions {
    uint64_t seed = 5;
    int terrain = Jungle;
};

// What a placed unit is; a name left empty becomes "US-<index>" or "VC-<index>".
struct UnitSpec {
    int side = 1;
    int cell = -1;
    int wpn = kM16;
    int status = kReady;
    int cls = 1;
    int id = 1;
    int ammo = 10;
    std::string name = {};
};

class Ground {
public:
    explicit Ground(GroundOptions opts = {}) : host(HostOptions{opts.seed, ""}) {
        host.Start();
        auto r = std::make_unique<ScriptedRandom>(std::vector<double>{});
        rng = r.get();
        host.SetRandom(std::move(r));
        auto l = std::make_unique<ScriptedRandom>(std::vector<double>{});
        looks = l.get();
        host.SetCosmetic(std::move(l));
        GeneralFunctions::InitWeapons();
        Lay(opts.terrain);
    }

    // A fresh map of one terrain with no units, on the host already started.
    void Lay(int terrain) {
        GameManagerCS::Map.assign(576, MapType{});
        for (MapType& m : GameManagerCS::Map) {
            m.Type = terrain;
            m.Unit = -1;
            m.IP = -1;
        }
        GameManagerCS::Units.clear();
        reportMark_ = host.Report().size();
    }

    Host host;
    ScriptedRandom* rng = nullptr;
    ScriptedRandom* looks = nullptr;  // the cosmetic source (footstep lengths, tree places)

    void Script(const std::vector<double>& draws) {
        for (double d : draws) rng->Push(d);
    }
    void ScriptLooks(const std::vector<double>& draws) {
        for (double d : draws) looks->Push(d);
    }
    size_t DrawsLeft() const { return rng->Remaining(); }

    // The unit's index; a cell on the map holds it whatever its status.
    int Place(const UnitSpec& s) {
        UnitType u;
        u.Side = s.side;
        u.ID = s.id;
        u.Wpn = s.wpn;
        u.WpnName = s.wpn >= 0 && s.wpn < int(GameManagerCS::Weapons.size()) ? GameManagerCS::Weapons[s.wpn].Name : "";
        u.Status = s.status;
        u.Class = s.cls;
        u.Cell = s.cell;
        u.Ammo = s.ammo;
        const int udx = static_cast<int>(GameManagerCS::Units.size());
        u.Name = !s.name.empty() ? s.name : NextName(s.side);
        GameManagerCS::Units.push_back(u);
        if (MapType* hex = HexAt(s.cell)) hex->Unit = udx;
        return udx;
    }

    // A ready rifleman in command made by the game's own creator, figure included; `draws` are the
    // creator's class and grenade draws.
    int Create(int side, int cell, const std::vector<double>& draws, const std::string& name = {}) {
        Script(draws);
        const int udx = host.Game().CreateUnit(side, side == 1 ? "M-16" : "AK-47", name.empty() ? NextName(side) : name,
                                               cell, false, 1);
        GameManagerCS::Units[udx].InCmnd = true;
        return udx;
    }

    void MoveUnit(int udx, int cell) { MoveUnitTo(udx, cell); }

    // Report lines written since the ground was laid.
    std::vector<std::string> NewReports() {
        const auto& all = host.Report();
        return std::vector<std::string>(all.begin() + static_cast<long>(reportMark_), all.end());
    }

    ActionManagerCS& Actions() { return host.Actions(); }
    AIManagerCS& AI() { return host.AI(); }
    UnitType& Unit(int udx) { return GameManagerCS::Units[udx]; }
    MapType& Hex(int cell) { return GameManagerCS::Map[cell]; }
    GameStatsClass& Stats() { return GameManagerCS::GameStats; }

private:
    static std::string NextName(int side) {
        return (side == 1 ? "US-" : "VC-") + std::to_string(GameManagerCS::Units.size());
    }
    size_t reportMark_ = 0;
};

}  // namespace tf::test
