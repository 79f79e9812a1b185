// The remembered lines of sight must agree with walking every line afresh on every pass: the same
// hexes and units seen, and no draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agreement_fixture.h"
#include "hand_built_battle.h"
#include "sim/autoplayer.h"
#include "sim/battle_runner.h"

namespace tf {
namespace {

using agreement::Drawing;
using agreement::FirstDifference;
using agreement::SightState;

struct Tally {
    int passes = 0;         // sighting passes compared
    int passesSeeing = 0;   // of them, passes after which some enemy in play is sighted
};

// Runs both sighting passes from the same state and puts the state back afterwards.
void CompareSighting(Host& host, bool init, Tally& t) {
    ActionManagerCS& am = host.Actions();
    const SightState before = SightState::Take();
    const auto litDraws = Drawing(host.Pf(), 1, [&] { am.SetSightingAnyGrid(init, false); });
    const SightState lit = SightState::Take();
    before.Put();
    const auto fastDraws = Drawing(host.Pf(), 1, [&] { am.SetSighting(init, false); });
    const SightState fast = SightState::Take();
    before.Put();
    EXPECT_TRUE(lit == fast) << FirstDifference(lit, fast);
    EXPECT_EQ(litDraws, fastDraws);
    ++t.passes;
    const auto& units = GameManagerCS::Units;
    for (size_t i = 0; i < units.size() && i < lit.sighted.size(); ++i)
        if (units[i].Side == 2 && units[i].Status > 0 && lit.sighted[i]) {
            ++t.passesSeeing;
            break;
        }
}

// Whole battles: the fast pass runs after every move as in play, so its memory of lines is carried
// through all of a battle's changes before each comparison.
TEST(SightingPassAgreement, WholeBattlesSeeTheSameAsWalkingEveryLine) {
    const std::vector<agreement::BattleCase> cases = {
        {0, 1, 0, 0, 71, 1}, {0, 2, 1, 1, 72, 5}, {1, 0, 0, 1, 73, 2}, {2, 1, 0, 0, 74, 2},
        {3, 0, 1, 0, 75, 4}, {4, 2, 0, 0, 76, 2}, {5, 1, 0, 0, 77, 2}, {6, 0, 0, 0, 78, 2},
    };
    Tally t;
    agreement::AtSampledPulses(cases, [&](Host& host, int) {
        CompareSighting(host, false, t);
        CompareSighting(host, true, t);
    });
    // The sample must often have the enemy in view, or it proves little.
    EXPECT_GT(t.passesSeeing, t.passes / 4);
}

// Plays on with the simulator's player until the pulse count reaches `pulse` or the battle ends.
void PlayTo(Host& host, int pulse, int& movedInPulse) {
    GameManagerCS& gm = host.Game();
    const GameStatsClass& g = GameManagerCS::GameStats;
    while (gm.pulseCount < pulse && g.Status != "OVER" && g.CurTurn <= sim::BattleRunner::kMaxTurns) {
        if (g.Status == "ACTIVE" && gm.pulseCount != movedInPulse) {
            movedInPulse = gm.pulseCount;
            sim::AutoPlay(host);
        }
        host.Frame(host.GetClock().FrameSeconds());
    }
}

// A checkpoint loaded over a battle that has moved on puts every unit back where it was; the
// remembered lines must follow, at the load and in the play after it.
TEST(SightingPassAgreement, ALoadedCheckpointIsSeenAsWalkingEveryLineSeesIt) {
    const int missions[] = {0, 4, 5};
    Tally t;
    for (int mission : missions) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        sim::SimArgs args;
        args.mission = mission;
        args.usTroops = 1;
        sim::BattleRunner runner(args, 90 + mission);
        runner.SetUp();
        Host& host = runner.GetHost();
        int moved = -1;
        PlayTo(host, 30, moved);
        ASSERT_TRUE(host.IO().SaveGame());
        PlayTo(host, 70, moved);
        ASSERT_TRUE(host.IO().LoadGame());
        CompareSighting(host, false, t);
        CompareSighting(host, true, t);
        moved = -1;
        const int loadedAt = host.Game().pulseCount;
        for (int pulse = loadedAt + 1; pulse <= loadedAt + 30; ++pulse) {
            PlayTo(host, pulse, moved);
            CompareSighting(host, false, t);
        }
    }
    EXPECT_GT(t.passesSeeing, t.passes / 4);
}

// A hand-built map changed at random between passes: terrain, dense jungle, positions, high
// ground, units walking, falling and coming back, and the sighting range itself.
TEST(SightingPassAgreement, RandomChangesToTheMapAreAllNoticed) {
    using handbuilt::HandBuiltBattle;
    HandBuiltBattle b;
    SeededRandom change(2024);
    auto& map = GameManagerCS::Map;
    for (MapType& m : map) m.Type = change.Range(0, 5);
    std::vector<int> units;
    for (int k = 0; k < 12; ++k) {
        int cell = change.Range(0, 576);
        while (map[cell].Unit >= 0) cell = change.Range(0, 576);
        units.push_back(b.Place({.side = k < 6 ? 1 : 2, .cell = cell}));
        b.GiveFigure(units.back());
    }
    auto walk = [&](int udx) {
        int cell = change.Range(0, 576);
        while (map[cell].Unit >= 0) cell = change.Range(0, 576);
        b.MoveUnit(udx, cell);
    };
    Tally t;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int edits = change.Range(1, 6);
        for (int e = 0; e < edits; ++e) {
            MapType& m = map[change.Range(0, 576)];
            switch (change.Range(0, 7)) {
                case 0: m.Type = change.Range(0, 6); break;  // 5: a code outside the table
                case 1: m.Jungle = change.Range(0, 2); break;
                case 2: m.IP = change.Range(-1, 7); break;
                case 3: m.Elev = change.Range(0, 3); break;
                case 4: walk(units[change.Range(0, static_cast<int>(units.size()))]); break;
                case 5: {
                    UnitType& u = GameManagerCS::Units[units[change.Range(0, static_cast<int>(units.size()))]];
                    u.Status = u.Status > 0 ? 0 : 1;
                    break;
                }
                default: GameManagerCS::GameStats.SightingRange = change.Range(6, 12); break;
            }
        }
        CompareSighting(b.host, round % 7 == 0, t);
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(t.passesSeeing, t.passes / 4);
}

}  // namespace
}  // namespace tf
