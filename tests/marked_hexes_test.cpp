#include <gtest/gtest.h>

#include <vector>

#include "map/marked_hexes.h"
#include "opponent/action_hex.h"
#include "support/ground.h"
#include "support/recording_view.h"

namespace tf {
namespace {

using test::CellAt;
using test::Ground;
using test::RecordingView;
using Marks = std::vector<int>;

// The battle keeps its marks with no interface behind the view: the view is told only where to
// draw, after the mark is written.
struct Marked {
    Ground g;
    RecordingView view;
    int us, usCell = CellAt(8, 8);

    Marked() {
        us = g.Place({.side = 1, .cell = usCell, .wpn = kM16});
        g.Unit(us).MVP = g.Unit(us).MVC = 4;
        g.host.SetView(&view);
    }
};

TEST(MarkedHexes, TheHotHexIsKeptOnlyWhereAUnitStands) {
    Marked m;
    const auto& gs = GameManagerCS::GameStats;
    SetHotHex(m.view, m.usCell);
    EXPECT_EQ(gs.HotHex, m.usCell);
    EXPECT_EQ(m.view.hotMarks, (Marks{-1, m.usCell}));
    for (int cell : {CellAt(8, 9), -1, 576}) {
        SCOPED_TRACE(cell);
        m.view.hotMarks.clear();
        SetHotHex(m.view, cell);
        EXPECT_EQ(gs.HotHex, -1);
        EXPECT_EQ(m.view.hotMarks, Marks{-1});
    }
}

TEST(MarkedHexes, TheActionHexIsKeptOnlyWhereTheUnitsNextCommandCouldAim) {
    struct Row {
        const char* what;
        int cell;
        bool spent;
        bool kept;
    };
    const Row rows[] = {
        {"a reachable hex", CellAt(8, 9), false, true},
        {"a hex out of reach", CellAt(17, 30), false, false},
        {"off the map", 576, false, false},
        {"a unit that has acted", CellAt(8, 9), true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Marked m;
        m.g.Unit(m.us).TrnAct = r.spent;
        GameManagerCS::GameStats.ActHex = CellAt(1, 1);
        SetActionHex(m.view, m.g.AI(), m.us, r.cell);
        EXPECT_EQ(GameManagerCS::GameStats.ActHex, r.kept ? r.cell : -1);
        EXPECT_EQ(m.view.actionMarks, r.kept ? (Marks{-1, r.cell}) : Marks{-1});
        EXPECT_EQ(m.g.DrawsLeft(), 0u);
    }
}

}  // namespace
}  // namespace tf
