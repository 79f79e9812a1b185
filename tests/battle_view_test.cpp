#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ground.h"
#include "support/recording_view.h"

namespace tf {
namespace {

using test::CellAt;
using test::Ground;
using test::RecordingView;
using test::Shown;

using Lines = std::vector<std::string>;

// A veteran M-16 two hexes from an AK-47 team standing in a stream: a shot of strength 3, so the
// defence and attack rolls (0, 2) eliminate, (0, 1) panic a ready target and pin a panicked one,
// and (3, 0) do nothing.
struct Duel {
    Ground g{{.terrain = Stream}};
    RecordingView view;
    int firer, target;
    int firerCell = CellAt(4, 10), targetCell = CellAt(6, 10);

    explicit Duel(int tgtStatus = 1) {
        firer = g.Place({.side = 1, .cell = firerCell, .wpn = kM16});
        target = g.Place({.side = 2, .cell = targetCell, .wpn = kAK47, .status = tgtStatus});
        g.host.SetView(&view);
    }
};

TEST(BattleView, AShotShowsItsFlashAndDustThenItsOutcomeOnTheTarget) {
    Duel d;
    GameManagerCS::GameStats.CurCmndPts = {0, 10, 10};
    d.g.Unit(d.firer).canAtk = {d.target};
    d.g.Script({0, 2, 1});  // the rolls, then the ammunition check
    d.g.host.Pf().Time().Start(d.g.Actions().AttackUnit(d.firer));

    // Before the round lands: the flash at the firer, dust at the target, the target marker.
    EXPECT_EQ(d.view.effects, (std::vector<Shown>{{d.firer, d.firerCell, Effect::MuzzleFlash},
                                                  {d.firer, d.targetCell, Effect::TargetDust}}));
    EXPECT_EQ(d.view.targets, std::vector<int>{d.targetCell});
    EXPECT_EQ(d.view.report, Lines{"US-0 [M-16] opens fire..."});
    EXPECT_EQ(d.g.Unit(d.target).Status, 1);

    d.g.host.Advance(2.1f);
    EXPECT_EQ(d.view.effects.back(), (Shown{d.firer, d.targetCell, Effect::BloodSpatter}));
    EXPECT_EQ(d.view.report.back(), "VC-1 Eliminated");
    EXPECT_EQ(d.g.Unit(d.target).Status, 0);
    // The firer's counter for the spent command, then the target's for its loss.
    EXPECT_EQ(d.view.displayed, (std::vector<int>{d.firer, d.target}));
    EXPECT_EQ(d.g.DrawsLeft(), 0u);
    // Nothing reached the interface while the test's view stood in for it.
    EXPECT_TRUE(d.g.NewReports().empty());
}

TEST(BattleView, EveryOutcomeRedrawsTheTargetOnceAndOnlyAKillSpattersBlood) {
    struct Row {
        const char* what;
        int tgtStatus;
        double rd, ra;
        int statusAfter;
        const char* line;
    };
    const Row rows[] = {
        {"eliminated", 1, 0, 2, 0, "VC-1 Eliminated"},
        {"panicked", 1, 0, 1, 2, "VC-1 Panics..."},
        {"pinned", 2, 0, 1, 3, "VC-1 Pinned!"},
        {"unharmed", 1, 3, 0, 1, "No effect..."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Duel d(r.tgtStatus);
        d.g.Script({r.rd, r.ra});
        d.g.Actions().AttackResults(d.firer, d.targetCell, "RF");
        EXPECT_EQ(d.g.Unit(d.target).Status, r.statusAfter);
        EXPECT_EQ(d.view.report, Lines{r.line});
        EXPECT_EQ(d.view.displayed, std::vector<int>{d.target});
        const std::vector<Shown> blood{{d.firer, d.targetCell, Effect::BloodSpatter}};
        EXPECT_EQ(d.view.effects, r.statusAfter == 0 ? blood : std::vector<Shown>{});
    }
}

TEST(BattleView, TheBattleKeepsItsOwnSightingFlagsWhateverTheViewDraws) {
    Ground g;
    RecordingView view;
    const int hex = CellAt(3, 3);
    const int u = g.Place({.side = 2, .cell = hex, .wpn = kAK47});
    const int gone = g.Place({.side = 2, .cell = CellAt(3, 4), .wpn = kAK47, .status = kEliminated});
    g.Unit(gone).Sighted = true;

    SetHexSightedStatus(view, hex, true);
    EXPECT_TRUE(g.Hex(hex).Visible);
    EXPECT_TRUE(g.Unit(u).Sighted);
    EXPECT_EQ(view.seenHexes, std::vector<int>{hex});

    // Losing sight hides the unit but never forgets the hex, and tells the view nothing new of it.
    SetHexSightedStatus(view, hex, false);
    EXPECT_TRUE(g.Hex(hex).Visible);
    EXPECT_FALSE(g.Unit(u).Sighted);
    EXPECT_EQ(view.seenHexes, std::vector<int>{hex});

    // An eliminated unit's flag is left as it was; a hex off the map is ignored.
    SetHexSightedStatus(view, CellAt(3, 4), false);
    EXPECT_TRUE(g.Unit(gone).Sighted);
    SetHexSightedStatus(view, 576, true);
    SetHexSightedStatus(view, -1, true);
    EXPECT_EQ(view.seenHexes, std::vector<int>{hex});
}

TEST(BattleView, ClearingTheMoveGridWipesEveryMarkAndTheOverlayOnce) {
    Ground g;
    RecordingView view;
    for (int cell : {0, 300, 575}) {
        MapType& m = g.Hex(cell);
        m.visited = 2;
        m.visitedFrom = 1;
        m.costFrom = 3;
        m.canMoveTo = true;
    }
    ZapMoveGrid(view);
    for (const MapType& m : GameManagerCS::Map) {
        ASSERT_EQ(m.visited, -1);
        ASSERT_EQ(m.visitedFrom, -1);
        ASSERT_EQ(m.costFrom, -1);
        ASSERT_FALSE(m.canMoveTo);
    }
    EXPECT_EQ(view.overlayClears, 1);
}

}  // namespace
}  // namespace tf
