#pragma once
// A battle laid out by hand on a started host: open clear ground, no positions, units placed
// one by one, and a scripted random source the test fills.

#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::handbuilt {

inline int CellAt(int row, int col) { return row * 32 + col; }

struct HandBuiltBattle {
    Host host{HostOptions{1, ""}};
    ScriptedRandom* rng = nullptr;

    HandBuiltBattle() {
        host.Start();
        auto r = std::make_unique<ScriptedRandom>(std::vector<double>{});
        rng = r.get();
        host.SetRandom(std::move(r));
        GameManagerCS::Units.clear();
        GameManagerCS::Map.assign(576, MapType{});
        for (MapType& m : GameManagerCS::Map) {
            m.Unit = -1;
            m.IP = -1;
        }
    }

    void Script(std::vector<double> draws) {
        for (double d : draws) rng->Push(d);
    }

    int AddUnit(int side, int cell, int status = 1, int wpn = 2, int cls = 0) {
        UnitType u;
        u.Side = side;
        u.Cell = cell;
        u.Status = status;
        u.Wpn = wpn;
        u.Class = cls;
        u.Name = "Unit " + std::to_string(GameManagerCS::Units.size());
        GameManagerCS::Units.push_back(u);
        const int udx = static_cast<int>(GameManagerCS::Units.size()) - 1;
        if (status > 0 && cell >= 0) GameManagerCS::Map[cell].Unit = udx;
        return udx;
    }

    void MoveUnit(int udx, int cell) {
        UnitType& u = GameManagerCS::Units[udx];
        GameManagerCS::Map[u.Cell].Unit = -1;
        u.Cell = cell;
        GameManagerCS::Map[cell].Unit = udx;
    }

    // A counter with a drawn face, a drawn base plate, a badge without a mesh of its own and a
    // drawn grandchild, so tests can tell the direct children from deeper ones.
    SceneRef GiveFigure(int udx) {
        Scene& s = host.GetScene();
        SceneRef fig = s.Create("Figure " + std::to_string(udx));
        fig->visual = std::make_unique<Visual>();
        SceneRef base = s.Create("_Base", fig.get());
        base->visual = std::make_unique<Visual>();
        SceneRef badge = s.Create("HQ", fig.get());
        SceneRef deep = s.Create("Deep", badge.get());
        deep->visual = std::make_unique<Visual>();
        GameManagerCS::Units[udx].UntObj = fig;
        return fig;
    }
};

// Whether the figure's own mesh is drawn.
inline bool Drawn(int udx) {
    SceneObject* fig = GameManagerCS::Units[udx].UntObj.get();
    return fig && fig->visual && fig->visual->enabled;
}

}  // namespace tf::handbuilt
