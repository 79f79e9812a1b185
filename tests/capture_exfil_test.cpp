/*
 * Puts one figure on a prepared BlastGround, gives it a capture or exfiltration order through the
 * host's Actions, and checks what the order leaves behind in victory points, command points,
 * reports, score line and figure. The gates canCaptureObj and canExfil are set by hand, so no
 * movement has to earn them first. Both orders cost one command point, and victory points go to
 * the acting side's slot. Whether the battle is over is asked separately through IsMsnOver, which
 * turns from 0 to a result code once the objective is taken or the last marine is out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blast_ground.h"

namespace tf {
namespace {

using blast::BlastGround;
using blast::CellAt;

using Lines = std::vector<std::string>;

std::string ScoreShown(BlastGround& b) { return b.host.Find("Txt_Score")->text->text; }

// One row of the capture table. The side indexes the per-side arrays, val is what the capturing
// side must gain, and smoke is the scene name of the marker expected on the objective.
struct CaptureCase {
    const char* name;
    const char* typ;
    int placedBy, val, capTyp, side;
    const char* smoke;
    int points;  // the pool before the capture
};

TEST(CaptureObjective, TakesEachKindOfObjectiveForItsValue) {
    const CaptureCase cases[] = {
        {"VC camp stormed", "FLAG", 2, 100, 1, 1, "US Smoke", 12},
        {"US camp overrun", "FLAG", 1, 100, 2, 2, "VC Smoke", 12},
        {"crew of the downed helicopter reached", "HUEY", 0, 50, 3, 1, "US Smoke", 12},
        {"tunnel entrance found", "TNL", 0, 50, 4, 1, "US Smoke", 12},
        // The price is charged without asking: with nothing left the capture still stands.
        {"pool already spent", "TNL", 0, 50, 4, 1, "US Smoke", 0},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        const int objHex = CellAt(6, 10);
        b.host.Game().PlaceObjective(c.typ, objHex, c.placedBy, c.val, c.capTyp, false, true);
        const int taker = b.Raise(c.side, CellAt(7, 10), "Taker");
        b.Unit(taker).canCaptureObj = true;  // the gate is open
        b.Stats().CurCmndPts[c.side] = c.points;
        const SideArray before = b.Stats().VictoryPts;
        // Hidden on purpose, so that finding the object active after the order proves that the
        // capture itself revealed it.
        b.Stats().VicObj.GmeObj->SetActive(false);

        b.host.Actions().CaptureObjective(taker);

        EXPECT_EQ(b.Stats().VicObj.Cap, c.side);
        SideArray expect = before;
        // Only the taker's slot moves. Starting from zero, side 1 taking a 100 point camp shows a
        // score of 100, and side 2 doing the same shows -100, because the line is side 1 minus
        // side 2.
        expect[c.side] += c.val;
        EXPECT_EQ(b.Stats().VictoryPts, expect);
        EXPECT_EQ(b.NewReports(), (Lines{"Taker Captures Mission Objective", "Taker Pops Smoke"}));
        // With 12 points the capture leaves 11 and marks the unit as having acted. With 0 the pool
        // stays at 0 rather than going negative, and TrnAct stays false although the objective
        // still changes hands.
        EXPECT_EQ(b.Stats().CurCmndPts[c.side], c.points > 0 ? c.points - 1 : 0);
        EXPECT_EQ(b.Unit(taker).TrnAct, c.points > 0);
        EXPECT_TRUE(b.Stats().VicObj.GmeObj->activeSelf());
        EXPECT_EQ(ScoreShown(b), "// Score: " + std::to_string(expect[1] - expect[2]));

        SceneObject* smoke = b.host.Find(c.smoke);
        ASSERT_NE(smoke, nullptr);
        EXPECT_EQ(smoke->Parent(), b.host.UI().MapObjBox.get());
        // The smoke has to stand on the objective's hex, not on the neighbouring one the taker
        // acts from.
        EXPECT_EQ(smoke->position.x, MapFunctions::GetHexPosVec(objHex).x);
        EXPECT_EQ(smoke->position.z, MapFunctions::GetHexPosVec(objHex).z);
        EXPECT_EQ(b.rng->Remaining(), 0u);
    }
}

TEST(CaptureObjective, TheBattleEndsOnlyAtTheEndOfTheTurnTest) {
    BlastGround b;
    b.Stats().MaxTurn = 12;
    b.Stats().MrlBrkPt[2] = 100;
    b.host.Game().PlaceObjective("HUEY", CellAt(6, 10), 0, 50, 3, false, true);
    const int taker = b.Raise(1, CellAt(7, 10), "Taker");
    b.Unit(taker).canCaptureObj = true;  // the gate is open
    b.Raise(2, CellAt(1, 1), "Guard");
    // A 0 here shows that the turn limit, the break point and the lone guard do not end the battle
    // by themselves, so the 2 read after the capture can be put down to the capture.
    EXPECT_EQ(b.host.Actions().IsMsnOver(), 0);
    b.host.Actions().CaptureObjective(taker);
    EXPECT_EQ(b.Stats().CurCmndPts[1], 11) << "the side keeps acting";
    EXPECT_EQ(b.host.Actions().IsMsnOver(), 2);
}

TEST(CaptureObjective, WithoutAnObjectiveNothingHappens) {
    BlastGround b;
    const int taker = b.Raise(1, CellAt(7, 10), "Taker");
    b.host.Actions().CaptureObjective(taker);
    EXPECT_EQ(b.Stats().VicObj.Cap, -1);
    EXPECT_EQ(b.Stats().VictoryPts, (SideArray{0, 0, 0}));
    EXPECT_EQ(b.Stats().CurCmndPts[1], 12);
    EXPECT_TRUE(b.NewReports().empty());
}

// One row of the exit table. Status -1 is an exit that scores and -2 one that does not, edge is
// the code written to canExfil, and leader decides whether side 1 also reports the loss of
// command.
struct ExfilCase {
    const char* name;
    int mission, side, edge;
    bool leader;
    int status, points;
    Lines reports;
};

TEST(Exfiltrate, ScoresOnlyTheMissionsWayOut) {
    const char* away = "Runner ExFils from area of operations.";
    const char* left = "Runner leaves area of operations.";
    const ExfilCase cases[] = {
        {"evade and escape, north trail", 2, 1, 2, false, -1, 10, {away}},
        {"evade and escape, south trail", 2, 1, 1, false, -2, 0, {left}},
        {"evade and escape, the enemy goes north", 2, 2, 2, false, -2, 0, {left}},
        {"blocking force, the enemy gets south", 1, 2, 1, false, -1, 10, {away}},
        {"blocking force, the enemy goes north", 1, 2, 2, false, -2, 0, {left}},
        {"blocking force, a marine goes south", 1, 1, 1, false, -2, 0, {left}},
        {"search and destroy", 0, 1, 2, false, -2, 0, {left}},
        {"a platoon leader gets away", 2, 1, 2, true, -1, 10, {away, "Squad is no longer in command."}},
        {"a platoon leader walks off", 0, 1, 1, true, -2, 0, {left, "Squad is no longer in command."}},
        {"an enemy leader gets away", 1, 2, 1, true, -1, 10, {away}},
    };
    const int trail[3] = {0, 561, 18};  // by edge code: south, north
    for (const ExfilCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlastGround b;
        b.Stats().MissionType = c.mission;
        const int cell = trail[c.edge];
        const int runner = b.Raise(c.side, cell, "Runner");
        // The reference is read again after the order, so it is taken once the unit has been
        // raised and counts on Exfiltrate leaving the unit storage where it is.
        UnitType& u = b.Unit(runner);
        u.canExfil = c.edge;
        u.IsHQ = c.leader;
        b.Stats().HotUnit = runner;

        b.host.Actions().Exfiltrate(runner);

        EXPECT_EQ(u.Status, c.status);
        EXPECT_EQ(u.Cell, -1);
        EXPECT_EQ(b.Hex(cell).Unit, -1);
        EXPECT_FALSE(u.UntObj) << "the figure is taken off the map";
        SideArray expect{};
        expect[c.side] = c.points;
        EXPECT_EQ(b.Stats().VictoryPts, expect);
        // Only a status of -1 is counted as exfiltrated. A unit that merely walked off is gone
        // from the map just the same and costs the same command point, but the count stays 0.
        EXPECT_EQ(b.host.Actions().GetExfilCt(c.side), c.status == -1 ? 1 : 0);
        EXPECT_EQ(b.NewReports(), c.reports);
        EXPECT_EQ(b.Stats().CurCmndPts[c.side], 11);
        EXPECT_EQ(b.Stats().HotUnit, -1);
        EXPECT_EQ(ScoreShown(b), "// Score: " + std::to_string(expect[1] - expect[2]));
    }
}

TEST(Exfiltrate, NeedsAWayOutAndLeavesOnlyOnce) {
    BlastGround b;
    b.Stats().MissionType = 2;
    const int stays = b.Raise(1, CellAt(5, 5), "Stays");
    const int runner = b.Raise(1, 18, "Runner");
    b.Unit(runner).canExfil = 2;
    // The unit without a way out is the selected one, so its refused order must leave the
    // selection alone, whereas a completed exit resets HotUnit to -1.
    b.Stats().HotUnit = stays;

    b.host.Actions().Exfiltrate(stays);
    EXPECT_EQ(b.Unit(stays).Status, 1);
    EXPECT_EQ(b.Stats().HotUnit, stays);
    EXPECT_TRUE(b.NewReports().empty());

    b.host.Actions().Exfiltrate(runner);
    // The repeated order finds the runner already gone. Were it carried out again, the side would
    // hold 20 victory points and 10 command points instead of 10 and 11.
    b.host.Actions().Exfiltrate(runner);
    EXPECT_EQ(b.Stats().VictoryPts[1], 10);
    EXPECT_EQ(b.Stats().CurCmndPts[1], 11);
    EXPECT_EQ(b.NewReports(), Lines{"Runner ExFils from area of operations."});
}

TEST(Exfiltrate, TheLastMarineOutEndsEvadeAndEscape) {
    BlastGround b;
    b.Stats().MissionType = 2;
    b.Stats().MaxTurn = 12;
    b.Stats().MrlBrkPt[2] = 100;
    b.Raise(2, CellAt(9, 9), "Hunter");
    const int first = b.Raise(1, 2, "First");
    const int last = b.Raise(1, 28, "Last");
    for (int u : {first, last}) b.Unit(u).canExfil = 2;
    ActionManagerCS& act = b.host.Actions();
    act.Exfiltrate(first);
    // One marine is still on the map, so a single exit must not end the mission. Only the second
    // brings the count to 2 and the result to 5.
    EXPECT_EQ(act.IsMsnOver(), 0);
    act.Exfiltrate(last);
    EXPECT_EQ(act.GetExfilCt(1), 2);
    EXPECT_EQ(act.IsMsnOver(), 5);
}

}  // namespace
}  // namespace tf
