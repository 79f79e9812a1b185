#pragma once
// For checking a fast rule against its brute-force form: the draws each makes from the same seed,
// and the parts of the battle state a rule may write, taken and put back, so that both forms run
// on the same state and the battle then goes on as if neither had run.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "sim/autoplayer.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf::agreement {

struct Draw {
    bool isInt;
    double a, b, value;
    bool operator==(const Draw&) const = default;
};

// A seeded source that keeps every draw it hands out.
class DrawLog : public Random {
public:
    explicit DrawLog(uint64_t seed) : rng_(seed) {}
    int Range(int a, int b) override {
        const int v = rng_.Range(a, b);
        draws.push_back({true, double(a), double(b), double(v)});
        return v;
    }
    float Range(float a, float b) override {
        const float v = rng_.Range(a, b);
        draws.push_back({false, a, b, v});
        return v;
    }
    std::vector<Draw> draws;

private:
    SeededRandom rng_;
};

// Runs `f` with the rules drawing from a fresh log seeded with `seed`; returns the draws made.
template <class F>
std::vector<Draw> Drawing(Platform& pf, uint64_t seed, F&& f) {
    DrawLog log(seed);
    struct Keep {
        Platform& pf;
        Random* kept;
        ~Keep() { pf.random = kept; }
    } keep{pf, pf.random};
    pf.random = &log;
    f();
    return log.draws;
}

// What marking hexes seen writes: unit sighting and figures, hex visibility, markers.
struct SightState {
    std::vector<int> sighted;
    std::vector<std::vector<int>> figures;  // the figure's drawing and its children's, per unit
    std::vector<int> visible;
    std::vector<int> ipShown;
    int objectiveShown = -1;
    bool operator==(const SightState&) const = default;

    static SightState Take() {
        SightState s;
        for (const UnitType& u : GameManagerCS::Units) {
            s.sighted.push_back(u.Sighted);
            std::vector<int> drawn;
            if (SceneObject* fig = u.UntObj.get()) {
                drawn.push_back(fig->visual ? fig->visual->enabled : -1);
                for (const SceneRef& c : fig->Children()) drawn.push_back(c && c->visual ? c->visual->enabled : -1);
            }
            s.figures.push_back(drawn);
        }
        for (const MapType& m : GameManagerCS::Map) {
            s.visible.push_back(m.Visible);
            s.ipShown.push_back(m.HexIP ? m.HexIP->activeSelf() : -1);
        }
        const SceneRef& obj = GameManagerCS::GameStats.VicObj.GmeObj;
        s.objectiveShown = obj ? obj->activeSelf() : -1;
        return s;
    }

    void Put() const {
        auto& units = GameManagerCS::Units;
        for (size_t i = 0; i < units.size() && i < sighted.size(); ++i) {
            units[i].Sighted = sighted[i];
            SceneObject* fig = units[i].UntObj.get();
            if (!fig || figures[i].empty()) continue;
            if (fig->visual) fig->visual->enabled = figures[i][0];
            size_t k = 1;
            for (const SceneRef& c : fig->Children()) {
                if (c && c->visual && k < figures[i].size()) c->visual->enabled = figures[i][k];
                ++k;
            }
        }
        auto& map = GameManagerCS::Map;
        for (size_t h = 0; h < map.size() && h < visible.size(); ++h) {
            map[h].Visible = visible[h];
            if (map[h].HexIP && ipShown[h] >= 0) map[h].HexIP->SetActive(ipShown[h]);
        }
        const SceneRef& obj = GameManagerCS::GameStats.VicObj.GmeObj;
        if (obj && objectiveShown >= 0) obj->SetActive(objectiveShown);
    }
};

// The first unit or hex where two sight states differ, for the failure message.
inline std::string FirstDifference(const SightState& a, const SightState& b) {
    std::ostringstream out;
    for (size_t i = 0; i < a.sighted.size() && i < b.sighted.size(); ++i)
        if (a.sighted[i] != b.sighted[i] || a.figures[i] != b.figures[i]) {
            out << "unit " << i << " sighted " << a.sighted[i] << " / " << b.sighted[i];
            return out.str();
        }
    for (size_t h = 0; h < a.visible.size() && h < b.visible.size(); ++h)
        if (a.visible[h] != b.visible[h] || a.ipShown[h] != b.ipShown[h]) {
            out << "hex " << h << " visible " << a.visible[h] << " / " << b.visible[h];
            return out.str();
        }
    if (a.objectiveShown != b.objectiveShown) return "objective marker";
    return a == b ? "" : "sizes";
}

// The move marks the movement search leaves on every hex.
struct MoveMarks {
    std::vector<std::vector<int>> hexes;
    bool operator==(const MoveMarks&) const = default;

    static MoveMarks Take() {
        MoveMarks k;
        for (const MapType& m : GameManagerCS::Map)
            k.hexes.push_back({m.visited, m.visitedFrom, m.costFrom, m.canMoveTo});
        return k;
    }
    void Put() const {
        auto& map = GameManagerCS::Map;
        for (size_t h = 0; h < map.size() && h < hexes.size(); ++h) {
            map[h].visited = hexes[h][0];
            map[h].visitedFrom = hexes[h][1];
            map[h].costFrom = hexes[h][2];
            map[h].canMoveTo = hexes[h][3] != 0;
        }
    }
};

struct BattleCase {
    int mission, jungle, usTroops, vcTroops;
    uint64_t seed;
    int every;  // look at every n-th pulse
};

// Fights each battle to its end with the simulator's player and calls `look(host, pulse)` at the
// sampled pulses, until a test failure stops the looking.
template <class F>
void AtSampledPulses(const std::vector<BattleCase>& cases, F&& look) {
    for (const BattleCase& c : cases) {
        sim::SimArgs args;
        args.mission = c.mission;
        args.jungle = c.jungle;
        args.usTroops = c.usTroops;
        args.vcTroops = c.vcTroops;
        sim::BattleRunner runner(args, c.seed);
        runner.SetUp();
        auto watch = [&](Host& host) {
            const int pulse = host.Game().pulseCount;
            if (pulse % c.every != 0 || testing::Test::HasFailure()) return;
            look(host, pulse);
        };
        runner.Fight(sim::AutoPlay, watch);
    }
}

}  // namespace tf::agreement
