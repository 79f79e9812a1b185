#pragma once
// A battle laid out by hand on a started host: open clear ground, no positions, units placed
// one by one, and a scripted random source the test fills.

#include <memory>
#include <string>

#include "support/ground.h"

namespace tf::handbuilt {

using test::CellAt;

struct HandBuiltBattle : test::Ground {
    HandBuiltBattle() : Ground({.seed = 1, .terrain = Clear}) {}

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
