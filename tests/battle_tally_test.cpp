/*
 * Fires a scripted series of shots and checks the tally kept for each side and unit. Each shot's
 * terms give both the odds added to the expected kills and the dice that force the wanted result,
 * so luck can be worked out here and compared with the game's own sum. The battle is then ended to
 * check the same figures in the end screen and the report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "rules/shot_odds.h"
#include "support/ground.h"
#include "support/recording_view.h"

namespace tf {
namespace {

using test::CellAt;
using test::Ground;

// The two rolls (defence, attack) that give the wanted result for these terms.
std::vector<double> RollsGiving(const ShotTerms& t, ShotResult wanted) {
    // Tries the 100 pairs of rolls from 0 to 9 and takes the first that fits, in the order
    // defence, attack. If none fits, the test is marked as failed and an empty list returned.
    for (int rd = 0; rd < 10; ++rd)
        for (int ra = 0; ra < 10; ++ra)
            if (OutcomeOf(t, rd, ra) == wanted) return {double(rd), double(ra)};
    ADD_FAILURE() << "no rolls give result " << int(wanted);
    return {};
}

TEST(BattleTally, LuckIsTheSumOfEachAimedShotsOddsAgainstWhatCameOfIt) {
    Ground g;
    test::RecordingView view;
    g.host.SetView(&view);
    const int us = g.Place({.side = 1, .cell = CellAt(4, 10), .wpn = kM60, .name = "Sgt Hill"});
    const int near = g.Place({.side = 2, .cell = CellAt(5, 10), .wpn = kAK47});
    const int far = g.Place({.side = 2, .cell = CellAt(7, 10), .wpn = kRPD});
    g.Hex(CellAt(7, 10)).Type = Clear;
    const struct {
        int firer, target;
        const char* typ;
        ShotResult result;
    } shots[] = {
        {us, far, "RF", ShotResult::NoEffect},   {us, near, "RF", ShotResult::Panic},
        {near, us, "RF", ShotResult::Panic},     {us, near, "GRN", ShotResult::Pin},  // a grenade is no aimed shot
        {us, near, "RF", ShotResult::Eliminate}, {far, us, "RF", ShotResult::Eliminate},
    };
    // Indexed by side, 1 or 2; entry 0 is unused.
    double expected[3] = {0, 0, 0};
    int actual[3] = {0, 0, 0};
    for (const auto& s : shots) {
        const int side = g.Unit(s.firer).Side, hex = g.Unit(s.target).Cell;
        // Taken before the attack, because its result can change the units that the terms are
        // worked out from.
        const ShotTerms terms = TermsOfAttack(s.firer, hex, s.typ);
        if (std::string(s.typ) == "RF") {
            expected[side] += OddsOf(terms).Percent(ShotResult::Eliminate) / 100.0;
            actual[side] += s.result == ShotResult::Eliminate;
        }
        g.Script(RollsGiving(terms, s.result));
        g.Actions().AttackResults(s.firer, hex, s.typ);
    }
    const BattleTally& t = g.Stats().Tally;
    for (int side = 1; side <= 2; ++side) {
        EXPECT_GT(expected[side], 0) << side;
        EXPECT_NEAR(t.expectedKills[side], expected[side], 1e-9) << side;
        EXPECT_EQ(t.actualKills[side], actual[side]) << side;
    }
    const UnitTally& hill = t.units[us];
    // The grenade is counted apart from the three aimed shots, but its pin is a hit: panic, pin
    // and elimination make three.
    EXPECT_EQ(hill.shots, 3);
    EXPECT_EQ(hill.grenades, 1);
    EXPECT_EQ(hill.hits, 3);
    EXPECT_EQ(hill.kills, 1);
    EXPECT_EQ(hill.panicked, 1);
    EXPECT_EQ(hill.pinned, 0);
    const UnitTally& other = t.units[near];
    EXPECT_EQ(other.shots, 1);
    EXPECT_EQ(other.hits, 1);
    EXPECT_EQ(other.panicked, 1);
    EXPECT_EQ(other.pinned, 1);
    // Every scripted roll must have been used, so no attack drew fewer than it was given.
    EXPECT_EQ(g.DrawsLeft(), 0u);

    // The end screen gives them beside each other; the log, each platoon unit's line.
    g.host.SetView(nullptr);
    g.host.UI().EndBattle();
    char want[160];
    std::snprintf(want, sizeof want, "Luck, aimed fire: US 1 eliminated (%.1f expected), NVA-VC 1 (%.1f expected)",
                  expected[1], expected[2]);
    EXPECT_EQ(g.host.Find("Txt_AAR_Luck")->text->text, want);
    const auto& kept = g.Stats().RptTxt;
    EXPECT_NE(std::find(kept.begin(), kept.end(),
                        "Sgt Hill: 3 shots, 3 hits, 1 eliminated, 1 grenade, pinned 0, panicked 1; eliminated at the end"),
              kept.end());
}

}  // namespace
}  // namespace tf
