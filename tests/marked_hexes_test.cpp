/*
 * Checks the functions that store the hot hex, the action hex and the selected unit in GameStats
 * and then tell a view what to show. A recording view lists every mark it receives, so the stored
 * state can be compared with what was drawn. Setting a hex first clears the old mark, so an
 * accepted hex is recorded as -1 followed by the cell and a refused one as -1 alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map/marked_hexes.h"
#include "opponent/action_hex.h"
#include "rules/unit_selection.h"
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
        // Four movement points put the neighbouring hex within reach, while the far hex used below
        // stays out of it.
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
        // A fresh battle for each row keeps the acted flag and the recorded marks from carrying
        // over.
        Marked m;
        m.g.Unit(m.us).TrnAct = r.spent;
        // Starts on some other hex, so a refusal has to drop the old mark and not just decline the
        // new one.
        GameManagerCS::GameStats.ActHex = CellAt(1, 1);
        SetActionHex(m.view, m.g.AI(), m.us, r.cell);
        EXPECT_EQ(GameManagerCS::GameStats.ActHex, r.kept ? r.cell : -1);
        EXPECT_EQ(m.view.actionMarks, r.kept ? (Marks{-1, r.cell}) : Marks{-1});
        EXPECT_EQ(m.g.DrawsLeft(), 0u);
    }
}

TEST(MarkedHexes, OnlyAUnitOfTheSideInThePulseBecomesTheSelectedUnit) {
    // Unit indices are known only after placing, so a row names its pick and the value indexes the
    // picks array below. Keep both in the same order.
    enum class Pick { Other, Same, Enemy, BeforeFirst, PastLast };
    struct Row {
        const char* what;
        Pick pick;
        bool taken;
        bool actionHexDropped;
    };
    const Row rows[] = {
        {"another unit of the side", Pick::Other, true, true},
        {"the selected unit again", Pick::Same, true, false},
        {"an enemy", Pick::Enemy, false, false},
        {"before the first unit", Pick::BeforeFirst, false, false},
        {"past the last unit", Pick::PastLast, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Marked m;
        const int other = m.g.Place({.side = 1, .cell = CellAt(3, 3)});
        const int enemy = m.g.Place({.side = 2, .cell = CellAt(4, 4), .wpn = kAK47});
        auto& gs = GameManagerCS::GameStats;
        gs.HotSide = 1;
        gs.HotUnit = gs.LstPlrUnt = m.us;
        gs.ActHex = CellAt(8, 9);
        const int picks[] = {other, m.us, enemy, -1, int(GameManagerCS::Units.size())};
        const int pick = picks[static_cast<int>(r.pick)];
        // Picking the selected unit again counts as taken, but it keeps the action hex and sends
        // the view nothing. A refused pick also leaves everything as it was.
        EXPECT_EQ(SetHotUnit(m.view, pick), r.taken);
        const int selected = r.taken ? pick : m.us;
        EXPECT_EQ(gs.HotUnit, selected);
        EXPECT_EQ(gs.LstPlrUnt, selected);
        EXPECT_EQ(gs.ActHex, r.actionHexDropped ? -1 : CellAt(8, 9));
        EXPECT_EQ(m.view.actionMarks, r.actionHexDropped ? Marks{-1} : Marks{});
        EXPECT_TRUE(m.view.hotMarks.empty());
        EXPECT_EQ(m.g.DrawsLeft(), 0u);
    }
}

TEST(MarkedHexes, AUnitTheBattleStepsToIsWrittenBeforeTheViewShowsIt) {
    // The view notes which unit the battle held selected when it was told to show one.
    struct Noting : RecordingView {
        std::vector<int> heldThen;
        bool SelectUnit(int udx) override {
            // Read before forwarding to the base, so it captures what was stored at the moment of
            // the call.
            heldThen.push_back(GameManagerCS::GameStats.HotUnit);
            return RecordingView::SelectUnit(udx);
        }
    };
    Ground g;
    Noting view;
    // Placed first, so the enemy has the lower index and the step must pass over it by side.
    const int enemy = g.Place({.side = 2, .cell = CellAt(2, 2), .wpn = kAK47});
    const int us = g.Place({.side = 1, .cell = CellAt(8, 8)});
    g.host.SetView(&view);
    auto& gs = GameManagerCS::GameStats;
    gs.Status = kStatusActive;
    gs.HotSide = 1;
    // With nothing selected beforehand, a view told too early would note -1 instead of the unit.
    gs.HotUnit = gs.LstPlrUnt = -1;
    gs.ActHex = CellAt(8, 9);

    g.host.Game().SelectNextUnit();
    EXPECT_EQ(gs.HotUnit, us);
    EXPECT_EQ(gs.LstPlrUnt, us);
    EXPECT_EQ(gs.ActHex, -1);
    EXPECT_EQ(view.selected, Marks{us});
    EXPECT_EQ(view.heldThen, Marks{us});

    // A unit of the other side is neither written nor shown.
    SelectHotUnit(view, enemy);
    EXPECT_EQ(gs.HotUnit, us);
    EXPECT_EQ(view.selected, Marks{us});
}

}  // namespace
}  // namespace tf
