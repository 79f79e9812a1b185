/*
 * Checks the state that InitMission and PlaceObjective leave behind: turn limit, objective record,
 * victory points, command distances and the units raised. Each case builds a NewBattle, presets
 * some stats, runs the setup and then reads the game's static units and stats. Many presets are
 * deliberately different from the expected result, which shows whether the setup overwrites a
 * value or leaves it alone. Where a random draw matters, a script supplies it, and a value outside
 * the requested range throws ScriptError.
 */
#include <gtest/gtest.h>

#include "forces_fixture.h"

namespace tf::forces {
namespace {

using GM = GameManagerCS;

// The index is the side number. The levels must be set before InitMission, which sizes the forces
// by them.
void SetTroops(int us, int vc) {
    GM::GameStats.TroopLev[1] = us;
    GM::GameStats.TroopLev[2] = vc;
}

TEST(MissionSetup, SearchAndDestroyLeavesTheTurnLimitOpenAndNoObjective) {
    NewBattle b;
    SetTroops(1, 1);
    // The preset of 20 makes the -1 below proof that the setup wrote the limit.
    b.gs.MaxTurn = 20;
    b.gm().InitMission(0);
    EXPECT_EQ(b.gs.MaxTurn, -1);
    EXPECT_EQ(b.gs.VicObj.Hex, -1);
    EXPECT_EQ(b.gs.VicObj.Cap, -1);
    EXPECT_EQ(LeadersOf(1).size(), 3u);
    EXPECT_EQ(LeadersOf(2).size(), 3u);
    ExpectOneUnitPerHex();
}

// Level 0 stands for a single squad. Mission 1 looks at side 2's level and mission 2 at side 1's:
// mission 1 with levels 1/0 draws a trail, while 0/1 leaves AdvHexDx at -1.
TEST(MissionSetup, AdvanceTrailIsFixedOnlyWhenTheMovingForceIsOneSquad) {
    struct Case {
        int msn, us, vc;
        bool drawn;
    } cases[] = {{1, 1, 1, false}, {1, 1, 0, true}, {1, 0, 1, false},
                 {2, 1, 1, false}, {2, 0, 1, true}, {2, 1, 0, false}};
    for (const Case& c : cases) {
        // The trail is random, so several seeds are tried against the range 0 to 2.
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            NewBattle b(seed);
            SetTroops(c.us, c.vc);
            b.gm().InitMission(c.msn);
            SCOPED_TRACE(testing::Message() << "mission " << c.msn << " troops " << c.us << "/" << c.vc);
            EXPECT_EQ(b.gs.MaxTurn, 40);
            if (c.drawn) {
                EXPECT_GE(b.gs.VicObj.AdvHexDx, 0);
                EXPECT_LE(b.gs.VicObj.AdvHexDx, 2);
            } else {
                EXPECT_EQ(b.gs.VicObj.AdvHexDx, -1);
            }
        }
    }
}

TEST(MissionSetup, CommandDistancesAreResetAndWidenedOnlyForTheRecondo) {
    for (int msn = 0; msn <= 6; ++msn) {
        NewBattle b;
        // Both distances start from wrong values, so the 4s below cannot be leftovers. Mission 6
        // widens side 1's command distance to 6 but not side 2's.
        b.gs.CmndDist = {0, 9, 9};
        b.gs.CapDist = 1;
        b.gm().InitMission(msn);
        EXPECT_EQ(b.gs.CmndDist[1], msn == 6 ? 6 : 4) << "mission " << msn;
        EXPECT_EQ(b.gs.CmndDist[2], 4) << "mission " << msn;
        EXPECT_EQ(b.gs.CapDist, 4) << "mission " << msn;
    }
}

TEST(MissionSetup, UsStaticDefenseOnTheMobileBuildGivesTheVcFourFireSupportPoints) {
    for (const char* build : {"MOBILE", "FULL"}) {
        NewBattle b;
        b.gs.DEV_BldTyp = build;
        // The preset of 6 separates the two builds: MOBILE replaces it with 4, while FULL leaves
        // it as it was.
        b.gs.CurFirePts[2] = 6;
        b.gm().InitMission(3);
        EXPECT_EQ(b.gs.CurFirePts[2], std::string(build) == "MOBILE" ? 4 : 6) << build;
        EXPECT_EQ(b.gs.VicObj.Hex, 432);
        EXPECT_EQ(b.gs.VicObj.Typ, 2);
        EXPECT_EQ(b.gs.VicObj.Cap, 0);
        EXPECT_EQ(b.gs.VictoryPts[1], 100);
        EXPECT_EQ(b.gs.VictoryPts[2], 0);
        ASSERT_EQ(LeadersOf(2).size(), 1u);
        EXPECT_EQ(GM::Units[LeadersOf(2)[0]].Name, "NVA Squad A HQ");
        ExpectOneUnitPerHex();
    }
}

// Cells count 32 to a row, so 369 is row 11, column 17. At troop level 0 just the squad with ID 2
// arrives there; level 1 adds squads 1 and 3 at 327 and 347, on either side of it.
TEST(MissionSetup, VcStaticDefenseRaisesTheCampFirstThenTheUsSquads) {
    struct Case {
        int us;
        std::vector<int> ids, cells;
    } cases[] = {{0, {2}, {369}}, {1, {1, 2, 3}, {327, 369, 347}}};
    for (const Case& c : cases) {
        NewBattle b;
        SetTroops(c.us, 0);
        b.gm().InitMission(4);
        std::vector<int> ids, cells;
        for (int u : LeadersOf(1)) {
            ids.push_back(GM::Units[u].ID);
            cells.push_back(GM::Units[u].Cell);
        }
        EXPECT_EQ(ids, c.ids) << "troop level " << c.us;
        EXPECT_EQ(cells, c.cells) << "troop level " << c.us;
        // Units are numbered in order of creation, so the last side-2 index being below the first
        // side-1 index means the whole camp existed before any US unit.
        EXPECT_LT(UnitsOf(2).back(), UnitsOf(1).front());
        EXPECT_EQ(b.gs.VicObj.Hex, 144);
        EXPECT_EQ(b.gs.VictoryPts[2], 100);
        ExpectOneUnitPerHex();
    }
}

TEST(MissionSetup, RecondoSendsACarbineTeamAfterAHiddenTunnel) {
    NewBattle b;
    b.gm().InitMission(6);
    const std::vector<int> us = UnitsOf(1);
    ASSERT_EQ(us.size(), 4u);
    EXPECT_TRUE(GM::Units[us[0]].IsHQ);
    EXPECT_EQ(GM::Units[us[0]].Cell, 529);
    for (int u : us) {
        EXPECT_EQ(GM::Units[u].WpnName, "CAR");
        EXPECT_LE(MapFunctions::HexDist(529, GM::Units[u].Cell), 2);
    }
    // The objective hex is drawn from these five, so the test accepts any of them instead of
    // fixing one. The list matches the one in the TunnelWithoutAHex test below.
    const std::set<int> tunnels = {1, 70, 44, 58, 62};
    EXPECT_TRUE(tunnels.count(b.gs.VicObj.Hex));
    EXPECT_EQ(b.gs.VicObj.Typ, 4);
    EXPECT_EQ(b.gs.VicObj.Val, 50);
    ASSERT_TRUE(b.gs.VicObj.GmeObj);
    // The marker exists but is inactive: the objective is recorded without being shown to the
    // player.
    EXPECT_FALSE(b.gs.VicObj.GmeObj->activeSelf());
    EXPECT_EQ(b.gs.VictoryPts[1] + b.gs.VictoryPts[2], 0);
}

TEST(MissionSetup, DarkhorseDownShowsTheHueyAndGathersTheNvaAroundIt) {
    NewBattle b;
    b.gm().InitMission(5);
    ASSERT_TRUE(b.gs.VicObj.GmeObj);
    EXPECT_TRUE(b.gs.VicObj.GmeObj->activeSelf());
    EXPECT_EQ(b.gs.VicObj.Name, "DarkHorse Bravo 50 Pts");
    // The object's name joins the hex number and the objective's name without a space, unlike the
    // flag's "Hex 144 Objective".
    EXPECT_EQ(b.gs.VicObj.GmeObj->name, "Hex 304DarkHorse Bravo 50 Pts");
    EXPECT_EQ(b.gs.VicObj.Typ, 3);
    for (int u : UnitsOf(2)) {
        const UnitType& unit = GM::Units[u];
        // A negative cell is not on the map, so no distance can be measured from it.
        if (unit.Cell < 0) continue;
        EXPECT_EQ(MapFunctions::HexDist(304, unit.Cell), unit.IsHQ ? 8 : 6) << unit.Name;
        // Dividing by 32 gives the row. The wreck is in row 9, so no unit may stand south of row
        // 9.
        EXPECT_LE(unit.Cell / 32, 304 / 32) << unit.Name;
    }
}

// Missions run from 0 to 6, so -1 and 7 are the nearest values outside. The old unit and its scene
// object must go, while MaxTurn keeps its preset of 20.
TEST(MissionSetup, MissionOutsideTheRangeOnlyClearsAndDrawsAggression) {
    for (int msn : {-1, 7}) {
        NewBattle b;
        b.gm().CreateUnit(1, "M-16", "Old", 100, false, 1);
        b.gs.MaxTurn = 20;
        // One value is scripted and none remains afterwards, so setup makes exactly one draw,
        // which becomes the aggression.
        ScriptedRandom& rng = b.Script({2});
        b.gm().InitMission(msn);
        EXPECT_TRUE(GM::Units.empty());
        EXPECT_EQ(b.gm().USForcesBox->ChildCount(), 0u);
        EXPECT_EQ(b.gs.Aggression, 2);
        EXPECT_EQ(rng.Remaining(), 0u);
        EXPECT_EQ(b.gs.MaxTurn, 20);
    }
}

TEST(MissionSetup, AggressionIsDrawnBelowThree) {
    NewBattle b;
    // Mission 7 draws nothing but the aggression, so the rejected 3 must belong to that draw and
    // the valid values are 0 to 2.
    b.Script({3});
    EXPECT_THROW(b.gm().InitMission(7), ScriptError);
}

// Search and destroy resets just Hex and Cap to -1. Type, value and name still describe the
// helicopter, so code that reads the record must check Hex before relying on the rest.
TEST(MissionSetup, ObjectiveRecordOutlivesAMissionWithoutOne) {
    NewBattle b;
    b.gm().InitMission(5);
    b.gm().InitMission(0);
    EXPECT_EQ(b.gs.VicObj.Hex, -1);
    EXPECT_EQ(b.gs.VicObj.Cap, -1);
    EXPECT_EQ(b.gs.VicObj.Typ, 3);
    EXPECT_EQ(b.gs.VicObj.Val, 50);
    EXPECT_EQ(b.gs.VicObj.Name, "DarkHorse Bravo 50 Pts");
}

TEST(MissionSetup, EveryMissionRaisesBothSidesOnSeparateHexes) {
    for (int msn = 0; msn <= 6; ++msn)
        for (int lev = 0; lev <= 1; ++lev)
            for (const char* build : {"MOBILE", "FULL"}) {
                // The seed varies with the mission, so placement is tried on different random
                // sequences, yet a failure can be repeated.
                NewBattle b(100 + msn);
                SetTroops(lev, lev);
                b.gs.DEV_BldTyp = build;
                b.gm().InitMission(msn);
                SCOPED_TRACE(testing::Message() << "mission " << msn << " level " << lev << " " << build);
                EXPECT_FALSE(LeadersOf(1).empty());
                EXPECT_FALSE(LeadersOf(2).empty());
                for (const UnitType& u : GM::Units) EXPECT_EQ(u.Status, 1);
                ExpectOneUnitPerHex();
            }
}

// A side-1 flag is visible even with both switches off; a side-2 flag needs setVis or
// DEV_ShowObjects.
TEST(PlaceObjective, CampFlagsShowForTheirHolderOrWhenAsked) {
    struct Case {
        int side;
        bool setVis, devShow, shown;
        const char* name;
        int marker;
    } cases[] = {
        {2, false, false, false, "VC Camp 100 Pts", 7}, {2, true, false, true, "VC Camp 100 Pts", 7},
        {2, false, true, true, "VC Camp 100 Pts", 7},   {1, false, false, true, "US Camp 100 Pts", 6},
    };
    for (const Case& c : cases) {
        NewBattle b;
        b.gs.DEV_ShowObjects = c.devShow;
        b.gm().PlaceObjective("FLAG", 144, c.side, 100, c.side == 1 ? 2 : 1, c.setVis, true);
        SceneRef m = b.gs.VicObj.GmeObj;
        ASSERT_TRUE(m);
        EXPECT_EQ(m->activeSelf(), c.shown) << c.side << c.setVis << c.devShow;
        EXPECT_EQ(b.gs.VicObj.Name, c.name);
        EXPECT_EQ(m->name, "Hex 144 Objective");
        // Comparing meshes shows which of the UI's marker models was used: 6 for side 1 and 7 for
        // side 2.
        EXPECT_EQ(m->visual->mesh, b.host.UI().HexMrkrs[c.marker]->visual->mesh);
        EXPECT_EQ(m->Parent(), b.gm().MapObjects.get());
        EXPECT_FLOAT_EQ(m->WorldPosition().y, -0.12f);
        EXPECT_FLOAT_EQ(m->WorldPosition().x, MapFunctions::GetHexPosVec(144).x);
    }
}

// The side argument is 1 in every case, yet type 1 credits side 2. The capture type therefore
// decides who gets the points, and types 3 and 4 credit nobody.
TEST(PlaceObjective, OnlyCampsCreditTheirHolderAndOnlyWhenAsked) {
    struct Case {
        int capTyp;
        bool setVal;
        int us, vc;
    } cases[] = {{2, true, 40, 0}, {1, true, 0, 40}, {3, true, 0, 0}, {4, true, 0, 0}, {2, false, 0, 0}};
    for (const Case& c : cases) {
        NewBattle b;
        b.gm().PlaceObjective("FLAG", 200, 1, 40, c.capTyp, true, c.setVal);
        EXPECT_EQ(b.gs.VictoryPts[1], c.us) << c.capTyp << c.setVal;
        EXPECT_EQ(b.gs.VictoryPts[2], c.vc) << c.capTyp << c.setVal;
        EXPECT_EQ(b.gs.VicObj.Typ, c.capTyp);
        EXPECT_EQ(b.gs.VicObj.Val, 40);
        EXPECT_EQ(b.gs.VicObj.Cap, 0);
        EXPECT_EQ(b.gs.VicObj.Hex, 200);
    }
}

TEST(PlaceObjective, TunnelWithoutAHexTakesOneOfTheNorthernEntrances) {
    // A hex of -1 asks for a random entrance, and the draw is an index into this list. Draw 1, for
    // example, gives hex 70, in row 2. The order matters as well as the contents.
    const int hexes[] = {1, 70, 44, 58, 62};
    for (int i = 0; i < 5; ++i) {
        NewBattle b;
        b.Script({double(i)});
        b.gm().PlaceObjective("TNL", -1, 0, 50, 4, false, true);
        EXPECT_EQ(b.gs.VicObj.Hex, hexes[i]);
        EXPECT_EQ(b.gs.VicObj.Name, "VC Tunnel Entrance 50 Pts");
        EXPECT_EQ(b.gs.VicObj.GmeObj->name, "Hex " + std::to_string(hexes[i]) + "VC Tunnel Entrance 50 Pts");
    }
    NewBattle b;
    // Five entrances allow draws 0 to 4, so 5 must be refused.
    b.Script({5});
    EXPECT_THROW(b.gm().PlaceObjective("TNL", -1, 0, 50, 4, false, true), ScriptError);
}

TEST(PlaceObjective, TunnelShowsOnlyWhenAskedOrInDevelopmentHueyAlways) {
    struct Case {
        const char* typ;
        bool setVis, devShow, shown;
    } cases[] = {{"TNL", false, false, false}, {"TNL", true, false, true}, {"TNL", false, true, true},
                 {"HUEY", false, false, true}};
    for (const Case& c : cases) {
        NewBattle b;
        b.gs.DEV_ShowObjects = c.devShow;
        b.gm().PlaceObjective(c.typ, 300, 0, 50, 3, c.setVis, false);
        ASSERT_TRUE(b.gs.VicObj.GmeObj);
        EXPECT_EQ(b.gs.VicObj.GmeObj->activeSelf(), c.shown) << c.typ << c.setVis << c.devShow;
    }
    NewBattle b;
    b.gm().PlaceObjective("HUEY", 304, 0, 50, 3, false, true);
    const Vec3 rot = b.gs.VicObj.GmeObj->rotation;
    EXPECT_FLOAT_EQ(rot.y, -130.0f);
    EXPECT_FLOAT_EQ(b.gs.VicObj.GmeObj->WorldPosition().y, 0.35f);
}

TEST(PlaceObjective, UnknownKindPlacesNoMarkerButStillRecordsTheHex) {
    NewBattle b;
    // A known marker is placed first so that there is something to leave untouched. It is placed
    // with setVal false, so the 30 points counted at the end come from the second call alone.
    b.gm().PlaceObjective("HUEY", 304, 0, 50, 3, false, false);
    SceneRef huey = b.gs.VicObj.GmeObj;
    const size_t markers = b.gm().MapObjects->ChildCount();
    b.gm().PlaceObjective("BUNKER", 210, 2, 30, 1, true, true);
    EXPECT_EQ(b.gm().MapObjects->ChildCount(), markers);
    // The record is now mixed: marker and name still belong to the helicopter, while hex, type and
    // value belong to the unknown kind.
    EXPECT_TRUE(b.gs.VicObj.GmeObj == huey);
    EXPECT_EQ(b.gs.VicObj.Name, "DarkHorse Bravo 50 Pts");
    EXPECT_EQ(b.gs.VicObj.Hex, 210);
    EXPECT_EQ(b.gs.VicObj.Typ, 1);
    EXPECT_EQ(b.gs.VicObj.Val, 30);
    EXPECT_EQ(b.gs.VictoryPts[2], 30);
}

}  // namespace
}  // namespace tf::forces
