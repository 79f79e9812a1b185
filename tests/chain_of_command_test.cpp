/*
 * Places leaders and men by hand on an OpenGround and checks the three parts of command: who leads
 * a man or a side, whether a man is within reach of his leader, and who takes over when a leader
 * falls. Units are addressed by the index that Place returns, and where several would do, the one
 * placed first wins, so the order of placing is part of each setup. SetCmndStatus writes the
 * result to each unit's InCmnd flag, while ReplaceLeader returns the successor's index or -1.
 * Draws for the radio are scripted through the OpenGround constructor.
 */
#include <gtest/gtest.h>

#include "open_ground.h"

namespace tf {
namespace {

using openground::CellAt;
using openground::OpenGround;

// A leader is an ordinary unit whose IsHQ flag is set after placing. The id is the squad number,
// which both sides may use.
int AddLeader(OpenGround& b, int side, int id, int cell) {
    const int l = b.Place({.side = side, .cell = cell, .id = id});
    b.Unit(l).IsHQ = true;
    return l;
}

TEST(ChainOfCommand, SquadLeaderIsTheFirstLeaderInPlayOfTheSquad) {
    OpenGround b;
    const int man = b.Place({.side = 1, .cell = CellAt(5, 5), .id = 2});
    // The candidates placed before the right one each fail for a single reason: fallen, another
    // squad, other side. The lookup must pass over all three.
    const int deadLdr = AddLeader(b, 1, 2, CellAt(5, 6));
    b.Unit(deadLdr).Status = 0;
    AddLeader(b, 1, 1, CellAt(5, 7));  // another squad
    AddLeader(b, 2, 2, CellAt(5, 8));  // same ID, other side
    const int ldr = AddLeader(b, 1, 2, CellAt(5, 9));
    const int second = AddLeader(b, 1, 2, CellAt(5, 10));
    const int gone = b.Place({.side = 1, .cell = CellAt(5, 11), .status = kLeftMap, .id = 2});

    EXPECT_EQ(b.Actions().GetUnitHQ(man), ldr);
    // A second leader of the same squad answers to the first, and the first answers to himself. A
    // leader out of play gets -1 rather than the man now leading his old squad.
    EXPECT_EQ(b.Actions().GetUnitHQ(second), ldr);
    EXPECT_EQ(b.Actions().GetUnitHQ(ldr), ldr);
    EXPECT_EQ(b.Actions().GetUnitHQ(deadLdr), -1);
    EXPECT_EQ(b.Actions().GetUnitHQ(gone), -1);
    // Indices outside the unit list, below or above, must give -1 and not reach into the list.
    EXPECT_EQ(b.Actions().GetUnitHQ(-1), -1);
    EXPECT_EQ(b.Actions().GetUnitHQ(99), -1);
}

TEST(ChainOfCommand, FactionLeaderIsTheFirstLeaderInPlayOfTheSide) {
    OpenGround b;
    b.Place({.side = 2, .cell = CellAt(1, 1)});
    const int dead = AddLeader(b, 2, 1, CellAt(1, 2));
    b.Unit(dead).Status = 0;
    const int us = AddLeader(b, 1, 3, CellAt(1, 3));
    const int vc = AddLeader(b, 2, 4, CellAt(1, 4));
    AddLeader(b, 2, 5, CellAt(1, 5));
    // Squad numbers play no part here: squad 4 is returned because its leader was placed before
    // that of squad 5, and the fallen one of squad 1 is skipped.
    EXPECT_EQ(b.Actions().GetFactionHQ(2), vc);
    EXPECT_EQ(b.Actions().GetFactionHQ(1), us);
    EXPECT_EQ(b.Actions().GetFactionHQ(0), -1);
}

// One man some rows south of his leader in column 5; the ground between is clear or tall grass.
TEST(ChainOfCommand, CommandReachesByDistanceSightOrOwnTrench) {
    // Any one of three links is enough. The distance must be less than cmndDist, so with 4 a man 3
    // rows away is reached and one 4 rows away is not. A clear view works at 10 rows and fails at
    // 11. An ip equal to the man's own side counts as his trench, while 3 and 5 do not.
    struct Case {
        const char* what;
        int side;
        int rows;
        bool blocked;
        int ip;
        int cmndDist;
        bool inCmnd;
    };
    const Case cases[] = {
        {"3 hexes, view blocked", 1, 3, true, -1, 4, true},
        {"4 hexes, view blocked", 1, 4, true, -1, 4, false},
        {"4 hexes, blocked, own trench", 1, 4, true, 1, 4, true},
        {"4 hexes, blocked, own trench, side 2", 2, 4, true, 2, 4, true},
        {"side 2 in a side-1 trench", 2, 4, true, 1, 4, false},
        {"own barricade is no trench", 1, 4, true, 3, 4, false},
        {"rubble is no trench", 1, 4, true, 5, 4, false},
        {"clear view to sighting range", 1, 10, false, -1, 4, true},
        {"clear view beyond sighting range", 2, 11, false, -1, 4, false},
        {"longer command distance", 1, 5, true, -1, 6, true},
        {"longer command distance, at it", 1, 6, true, -1, 6, false},
    };
    for (const Case& c : cases) {
        OpenGround b;
        const int ldrCell = CellAt(0, 5);
        const int manCell = CellAt(c.rows, 5);
        // Grass fills the column from the leader's hex up to the one before the man, whose own hex
        // stays as it was.
        if (c.blocked)
            for (int r = 0; r < c.rows; ++r) b.Hex(CellAt(r, 5)).Type = Grasses;
        b.Hex(manCell).IP = c.ip;
        b.Stats().CmndDist = {0, c.cmndDist, c.cmndDist};
        const int ldr = AddLeader(b, c.side, 1, ldrCell);
        const int man = b.Place({.side = c.side, .cell = manCell});
        // Starts as the opposite of the expected answer, so a SetCmndStatus that wrote nothing
        // would fail in every row.
        b.Unit(man).InCmnd = !c.inCmnd;
        b.Actions().SetCmndStatus();
        EXPECT_EQ(b.Unit(man).InCmnd, c.inCmnd) << c.what;
        EXPECT_TRUE(b.Unit(ldr).InCmnd) << c.what;
    }
}

TEST(ChainOfCommand, UnitsOutOfPlayAndLeaderlessSquadsAreOutOfCommand) {
    OpenGround b;
    const int ldr = AddLeader(b, 1, 1, CellAt(5, 5));
    const int pinned = b.Place({.side = 1, .cell = CellAt(5, 6), .status = kPinned});
    const int deadMan = b.Place({.side = 1, .cell = CellAt(5, 7), .status = kEliminated});
    const int deadLdr = AddLeader(b, 1, 2, CellAt(6, 5));
    b.Unit(deadLdr).Status = 0;
    const int orphan = b.Place({.side = 1, .cell = CellAt(6, 6), .id = 2});
    b.Hex(CellAt(6, 6)).IP = 1;  // a trench does not stand in for a leader
    const int exfil = AddLeader(b, 2, 1, CellAt(9, 9));
    b.Unit(exfil).Status = -1;
    // Everyone starts in command, so the false values below must have been written by the call.
    // Being pinned does not cost a man his link, but being out of play or having no living squad
    // leader does.
    for (UnitType& u : GameManagerCS::Units) u.InCmnd = true;

    b.Actions().SetCmndStatus();
    EXPECT_TRUE(b.Unit(ldr).InCmnd);
    EXPECT_TRUE(b.Unit(pinned).InCmnd);
    EXPECT_FALSE(b.Unit(deadMan).InCmnd);
    EXPECT_FALSE(b.Unit(deadLdr).InCmnd);
    EXPECT_FALSE(b.Unit(orphan).InCmnd);
    EXPECT_FALSE(b.Unit(exfil).InCmnd);
}

// Classes run from 0 for green through 1 for veteran to 2 for elite. Status 1 is ready, 2
// panicked, 3 pinned, and 0 or less is out of play.
struct Candidate {
    int side, id, cls, status;
};

TEST(ChainOfCommand, SuccessorIsTheBestCandidateOfTheSideFirstOnATie) {
    struct Case {
        const char* what;
        // The dead leader takes index 0, so the first candidate is unit 1. Panic costs an elite
        // his lead over a ready veteran, and that tie goes to the earlier man; being pinned does
        // not cost it. A panicked veteran still ranks above a ready green.
        std::vector<Candidate> cands;  // placed after the dead leader (index 0)
        int winner;                    // index in Units
    };
    const std::vector<Case> cases = {
        {"elite pinned beats veteran ready", {{1, 1, 1, 1}, {1, 1, 2, 3}}, 2},
        {"veteran ready ties elite panicked", {{1, 1, 1, 1}, {1, 1, 2, 2}}, 1},
        {"panicked veteran beats greens", {{1, 1, 0, 1}, {1, 1, 1, 2}, {1, 1, 0, 1}}, 2},
        {"any squad of the side", {{1, 1, 0, 1}, {1, 3, 1, 1}}, 2},
        {"other side and the fallen are passed over", {{2, 1, 2, 1}, {1, 1, 2, 0}, {1, 1, 2, -1}, {1, 1, 1, 3}}, 4},
    };
    for (const Case& c : cases) {
        OpenGround b({5});
        const int dead = AddLeader(b, 1, 1, CellAt(0, 0));
        b.Unit(dead).Status = 0;
        for (size_t i = 0; i < c.cands.size(); ++i) {
            const Candidate& k = c.cands[i];
            b.Place(
                {.side = k.side, .cell = CellAt(2, static_cast<int>(i)), .status = k.status, .cls = k.cls, .id = k.id});
        }
        // The successor may come from another squad and keeps his own squad number. In the fourth
        // row the man of squad 3 takes command and is still in squad 3 afterwards.
        const int oldId = b.Unit(c.winner).ID;

        ASSERT_EQ(b.Actions().ReplaceLeader(dead), c.winner) << c.what;
        EXPECT_TRUE(b.Unit(c.winner).IsHQ) << c.what;
        // Taking command also makes a pinned or panicked man ready again.
        EXPECT_EQ(b.Unit(c.winner).Status, 1) << c.what;
        EXPECT_EQ(b.Unit(c.winner).ID, oldId) << c.what;
        EXPECT_TRUE(b.Unit(dead).IsHQ) << c.what;
        EXPECT_EQ(b.NewReports(), (std::vector<std::string>{b.Unit(c.winner).Name + " has assumed Command...",
                                                              "Comm Radio recovered."}))
            << c.what;
    }
}

TEST(ChainOfCommand, OnlyGreensLeftMeansNoSuccessorAndNoDraw) {
    for (int side : {1, 2}) {
        OpenGround b;
        const int dead = AddLeader(b, side, 1, CellAt(0, 0));
        b.Unit(dead).Status = 0;
        const int green = b.Place({.side = side, .cell = CellAt(1, 0), .cls = 0});
        // An elite of the other side stands next to the green, so a search that ignored sides
        // would find him instead of returning -1.
        b.Place({.side = 3 - side, .cell = CellAt(1, 1), .cls = 2});
        EXPECT_EQ(b.Actions().ReplaceLeader(dead), -1);
        EXPECT_FALSE(b.Unit(green).IsHQ);
        const std::vector<std::string> expected =
            side == 1 ? std::vector<std::string>{"Squad is no longer in command..."} : std::vector<std::string>{};
        EXPECT_EQ(b.NewReports(), expected) << "side " << side;
    }
}

TEST(ChainOfCommand, RadioIsLostOnThreeDrawsInTen) {
    for (int side : {1, 2}) {
        for (int r = 0; r <= 9; ++r) {
            const bool lost = r <= 2;
            OpenGround b({static_cast<double>(r)});
            const int dead = AddLeader(b, side, 1, CellAt(0, 0));
            b.Unit(dead).Status = 0;
            const int vet = b.Place({.side = side, .cell = CellAt(1, 0), .cls = 1});
            // The radio flag starts opposite to the expected outcome, so both losing and
            // recovering it must be written by the call. Draws 0, 1 and 2 lose it, and 3 to 9
            // recover it.
            b.Unit(vet).HasRadio = lost;
            b.Stats().CurFirePts = {0, 3, 3};

            ASSERT_EQ(b.Actions().ReplaceLeader(dead), vet);
            EXPECT_EQ(b.DrawsLeft(), 0u) << "side " << side;
            EXPECT_EQ(b.Unit(vet).HasRadio, !lost) << r;
            // Losing the radio also wipes out the side's current fire points, 3 to 0 here, and
            // leaves the other side's untouched.
            EXPECT_EQ(b.Stats().CurFirePts[side], lost ? 0 : 3) << r;
            EXPECT_EQ(b.Stats().CurFirePts[3 - side], 3);
            std::vector<std::string> expected;
            // Side 2 goes through the same draw and the same loss, but nothing about it is
            // reported to the player.
            if (side == 1)
                expected = {b.Unit(vet).Name + " has assumed Command...",
                            lost ? "Comm Radio was not recovered." : "Comm Radio recovered."};
            EXPECT_EQ(b.NewReports(), expected) << "side " << side << " draw " << r;
        }
    }
}

}  // namespace
}  // namespace tf
