/*
 * Follows one aimed shot from the order to its impact, with scripted random draws and a simulated
 * clock. Ambush sets up a firer and one enemy, and Fire starts AttackUnit on the host's clock,
 * where it does part of its work at once and the rest about two seconds later. The tests therefore
 * load the draws, fire, advance the clock in steps and read units, statistics and reports between
 * them. Checking that no draws remain proves that the shot asked for as many as its path needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fire_ground.h"
#include "support/recording_view.h"

namespace tf {
namespace {

using fireground::CellAt;
using fireground::FireGround;
using test::RecordingView;

using Lines = std::vector<std::string>;

const int kFirerCell = CellAt(4, 10);
const int kTargetCell = CellAt(6, 10);

// A firer with one enemy in its sights, two hexes down the column, chosen on the action hex.
struct Ambush {
    FireGround g;
    int firer, target;

    // Sides are 1 and 2, so 3 - side is the opposing one.
    explicit Ambush(int side = 1, int wpn = 2) {
        firer = g.Place({.side = side, .cell = kFirerCell, .wpn = wpn});
        target = g.Place({.side = 3 - side, .cell = kTargetCell, .wpn = side == 1 ? kAK47 : kM16});
        // The target list is written by hand instead of by CanAttack, so a test can replace it
        // with an empty or bogus one.
        g.Unit(firer).canAtk = {target};
        g.Unit(firer).InCmnd = true;
        g.Stats().ActHex = kTargetCell;
        // Entry 0 belongs to neither side. Starting from five, one shot by a firer in command
        // leaves four.
        g.Stats().CurCmndPts = {0, 5, 5};
        // A positive last turn is left alone by first contact; the open-ended tests overwrite it
        // with a negative one.
        g.Stats().MaxTurn = 30;
    }

    // Everything AttackUnit does before its first wait has happened when this returns, so effects
    // can be checked without advancing the clock.
    void Fire() { g.host.GetClock().Start(g.Actions().AttackUnit(firer)); }
};

TEST(AttackUnit, OpensFireAtOnceAndStrikesTwoSecondsLater) {
    Ambush a;
    a.g.Script({2, 0, 1});  // margin 1: the target panics; the magazine holds
    a.Fire();
    const UnitType& firer = a.g.Unit(a.firer);
    EXPECT_TRUE(firer.IsKnown);
    EXPECT_TRUE(firer.TrnAct);
    EXPECT_EQ(a.g.Stats().CurCmndPts[1], 4);
    EXPECT_TRUE(a.g.Hex(kFirerCell).Visible);
    SceneRef trg = a.g.host.UI().TrgHex;
    ASSERT_TRUE(trg);
    EXPECT_TRUE(trg->activeSelf());
    EXPECT_EQ(trg->WorldPosition(), MapFunctions::GetHexPosVec(kTargetCell));
    EXPECT_EQ(a.g.NewReports(), Lines{"US-0 [M-16] opens fire..."});

    // 1.9 seconds and then 0.2 more bracket the two-second mark: nothing may have struck at 1.9,
    // everything must have by 2.1.
    a.g.host.Advance(1.9f);
    EXPECT_EQ(a.g.Stats().Contact, 0);
    EXPECT_EQ(a.g.Unit(a.target).Status, 1);

    a.g.host.Advance(0.2f);
    EXPECT_EQ(a.g.Stats().Contact, 1);
    EXPECT_EQ(a.g.Unit(a.target).Status, 2);
    EXPECT_EQ(a.g.Unit(a.firer).Ammo, 9);
    // NewReports does not use up what it returns: the opening line, already read above, is listed
    // again.
    EXPECT_EQ(a.g.NewReports(), (Lines{"US-0 [M-16] opens fire...", "VC-1 Panics..."}));
    EXPECT_EQ(a.g.rng->Remaining(), 0u);
}

// The round lands on the hex it was aimed at, on whoever is there by then.
TEST(AttackUnit, StrikesWhoeverStandsOnTheHexWhenTheRoundLands) {
    struct Row {
        const char* what;
        bool leaves, comesIn;
        std::vector<double> draws;
        Lines reports;
    };
    // An empty hex has nobody to roll against, so that row scripts only the magazine draw; the
    // others need two draws for the strike and one for the magazine.
    const Row rows[] = {
        {"target stays", false, false, {2, 0, 1}, {"US-0 [M-16] opens fire...", "VC-1 Panics..."}},
        {"target slips away", true, false, {1}, {"US-0 [M-16] opens fire..."}},
        {"another steps in", true, true, {2, 0, 1}, {"US-0 [M-16] opens fire...", "VC-2 Panics..."}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Ambush a;
        const int other = a.g.Place({.side = 2, .cell = CellAt(6, 14), .wpn = kAK47});
        a.g.Script(r.draws);
        a.Fire();
        a.g.host.Advance(1.5f);
        // The moves fall at 1.5 seconds, between order and impact. The target leaves first so that
        // its hex is free for the newcomer.
        if (r.leaves) a.g.MoveUnit(a.target, CellAt(6, 12));
        if (r.comesIn) a.g.MoveUnit(other, kTargetCell);
        a.g.host.Advance(0.6f);
        EXPECT_EQ(a.g.NewReports(), r.reports);
        EXPECT_EQ(a.g.Unit(a.target).Status, r.leaves ? 1 : 2);
        EXPECT_EQ(a.g.Unit(other).Status, r.comesIn ? 2 : 1);
        // Contact and ammunition change even when the round hits an empty hex.
        EXPECT_EQ(a.g.Stats().Contact, 1);
        EXPECT_EQ(a.g.Unit(a.firer).Ammo, 9);
        EXPECT_EQ(a.g.rng->Remaining(), 0u);
    }
}

TEST(AttackUnit, EveryShotMayEmptyTheMagazine) {
    struct Row {
        int side, wpn, ammo, r;
        int ammoAfter;
        bool reported;
    };
    // A draw below the ammunition count costs one round (10 with draw 9 leaves 9); a draw equal to
    // it empties the weapon (5 with draw 5 leaves 0). Weapons 6 and 7 end empty even on a draw of
    // 1. Only side 1 gets the report.
    const Row rows[] = {
        {1, 2, 10, 9, 9, false},  {1, 2, 10, 10, 0, true}, {2, 3, 10, 10, 0, false},
        {1, 2, 5, 4, 4, false},   {1, 2, 5, 5, 0, true},   {1, 2, 1, 1, 0, true},
        {1, 6, 10, 1, 0, true},   {2, 7, 8, 1, 0, false},  {1, 4, 0, 10, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "side " << r.side << " weapon " << r.wpn << " ammo " << r.ammo
                                          << " draw " << r.r);
        Ambush a(r.side, r.wpn);
        a.g.Unit(a.firer).Ammo = r.ammo;
        a.g.Script({9, 0, double(r.r)});  // a clean miss
        a.Fire();
        a.g.host.Advance(2.1f);
        EXPECT_EQ(a.g.Unit(a.firer).Ammo, r.ammoAfter);
        const Lines reports = a.g.NewReports();
        // This must stop the test on a wrong count, because the lines below index into the list.
        ASSERT_EQ(reports.size(), r.reported ? 3u : 2u);
        EXPECT_EQ(reports[1], "No effect...");
        if (r.reported) {
            EXPECT_EQ(reports[2], "US-0 out of ammo!");
        }
        EXPECT_EQ(a.g.rng->Remaining(), 0u);
    }
}

TEST(AttackUnit, FirstContactSetsTheLastTurnOfAnOpenEndedMission) {
    struct Row {
        int curTurn, maxTurn, after;
    };
    // First contact on turn 1 sets the last turn to 20 and on turn 7 to 25, while turns 10 and 14
    // both give 30. A limit already set, 12 here, stays.
    for (const Row& r : {Row{7, -1, 25}, Row{10, -1, 30}, Row{1, -1, 20}, Row{14, -5, 30}, Row{7, 12, 12}}) {
        SCOPED_TRACE(::testing::Message() << "turn " << r.curTurn << " last turn " << r.maxTurn);
        Ambush a;
        a.g.Stats().CurTurn = r.curTurn;
        a.g.Stats().MaxTurn = r.maxTurn;
        a.g.Script({9, 0, 1});
        a.Fire();
        // Opening fire alone must not set the limit; that waits for the round to land.
        EXPECT_EQ(a.g.Stats().MaxTurn, r.maxTurn);
        a.g.host.Advance(2.1f);
        EXPECT_EQ(a.g.Stats().MaxTurn, r.after);
    }
}

TEST(AttackUnit, LaterShotsKeepTheLastTurn) {
    Ambush a;
    a.g.Stats().CurTurn = 7;
    a.g.Stats().MaxTurn = -1;
    // Three draws for each of two misses. Using them all up shows that the second shot was really
    // fired.
    a.g.Script({9, 0, 1, 9, 0, 1});
    a.Fire();
    a.g.host.Advance(2.1f);
    ASSERT_EQ(a.g.Stats().MaxTurn, 25);
    a.g.Stats().CurTurn = 12;
    a.Fire();
    a.g.host.Advance(2.1f);
    EXPECT_EQ(a.g.Stats().MaxTurn, 25);
    EXPECT_EQ(a.g.rng->Remaining(), 0u);
}

TEST(AttackUnit, FlashAtTheFirerAndDustOrBlastAtTheTarget) {
    struct Row {
        int wpn;
        const char* atTarget;
        const char* notAtTarget;
        std::vector<int> clips;
    };
    const Row rows[] = {
        {2, "tmp_Target Dust", "tmp_Small Explosion", {0}},
        {6, "tmp_Small Explosion", "tmp_Target Dust", {7, 8}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "weapon " << r.wpn);
        Ambush a(1, r.wpn);
        // Drops sounds logged during setup, so the list compared below holds only those of the
        // shot.
        a.g.host.GetAudio().plays.clear();
        a.g.Script({9, 0, 1});
        a.Fire();
        // The clock has not advanced, so both effects must appear with the order and not with the
        // impact.
        SceneObject* flash = a.g.host.Find("tmp_Muzzle Flash");
        ASSERT_NE(flash, nullptr);
        const Vec3 firerPos = MapFunctions::GetHexPosVec(kFirerCell);
        EXPECT_EQ(flash->WorldPosition(), (Vec3{firerPos.x, 1.0f, firerPos.z}));
        SceneObject* hit = a.g.host.Find(r.atTarget);
        ASSERT_NE(hit, nullptr);
        const Vec3 targetPos = MapFunctions::GetHexPosVec(kTargetCell);
        EXPECT_EQ(hit->WorldPosition(), (Vec3{targetPos.x, 1.0f, targetPos.z}));
        EXPECT_EQ(a.g.host.Find(r.notAtTarget), nullptr);
        std::vector<int> clips;
        for (const auto& p : a.g.host.GetAudio().plays) clips.push_back(p.clip);
        EXPECT_EQ(clips, r.clips);
    }
}

TEST(AttackUnit, WithoutATargetNothingHappens) {
    // Index 57 names no unit in this two-unit battle, so such a list must count as having no
    // target.
    for (const std::vector<int>& canAtk : {std::vector<int>{}, std::vector<int>{57}}) {
        SCOPED_TRACE(::testing::Message() << "targets listed: " << canAtk.size());
        Ambush a;
        RecordingView view;
        a.g.host.SetView(&view);
        a.g.Stats().ActHex = -1;
        a.g.Unit(a.firer).canAtk = canAtk;
        a.Fire();
        // Waits past the moment of impact, so that a delayed strike would show up too.
        a.g.host.Advance(2.1f);
        EXPECT_FALSE(a.g.Unit(a.firer).IsKnown);
        EXPECT_EQ(a.g.Stats().CurCmndPts[1], 5);
        EXPECT_EQ(a.g.Stats().Contact, 0);
        EXPECT_TRUE(view.report.empty());
        EXPECT_TRUE(view.effects.empty());
        EXPECT_TRUE(view.targets.empty());
        EXPECT_TRUE(view.displayed.empty());
    }
}

}  // namespace
}  // namespace tf
