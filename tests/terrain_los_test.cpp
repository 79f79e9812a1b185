/*
 * Checks the map rules that movement and sight rest on: the terrain code and cost of a hex, its
 * block points, the line of sight that adds those points up, and what a player is shown of
 * positions and the objective. Most tests run a table of cases, setting the fields a rule reads
 * and comparing the result and the values written through reference arguments. The map is shared
 * static state, so the cases that need empty ground lay it anew before they set terrain or units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ground.h"
#include "tanglefire.h"

namespace tf {
namespace {

// A battle map as set-up leaves it (clear ground, nobody, no positions) inside a live host.
class TerrainMap : public ::testing::Test {
protected:
    test::Ground g{{.terrain = Clear}};

    // Writes the three fields together, so the defaults also clear the dense jungle and the
    // position an earlier case left. Elevation, visibility and the unit in the hex stay as they
    // were.
    void SetTerrain(int cell, int type, int jungle = 0, int ip = -1) {
        MapType& hex = g.Hex(cell);
        hex.Type = type;
        hex.Jungle = jungle;
        hex.IP = ip;
    }
};

TEST_F(TerrainMap, TerrainCodeCostAndText) {
    struct Case {
        int type, jungle, code, cost;
        std::string text;
    };
    // A Jungle value above 0 overrides the type: a stream with 2 is code 5 at cost 3, not code 3
    // at cost 4. An unknown type without it comes back as its own code at cost 1.
    const Case cases[] = {
        {Clear, 0, 0, 1, "Clear"},     {Jungle, 0, 1, 2, "Jungle"},         {Path, 0, 2, 1, "Trail"},
        {Stream, 0, 3, 4, "Stream"},   {Grasses, 0, 4, 2, "Tall Grass"},    {Clear, 1, 5, 3, "Dense Jungle"},
        {Stream, 2, 5, 3, "Dense Jungle"}, {9, 0, 9, 1, "as passed"},       {9, 1, 5, 3, "Dense Jungle"},
        // A Type past the five base types is no terrain of the table, 5 no more than any other.
        {5, 0, 5, 1, "as passed"},         {-2, 0, -2, 1, "as passed"},     {5, 1, 5, 3, "Dense Jungle"},
    };
    for (const Case& c : cases) {
        SetTerrain(200, c.type, c.jungle);
        int mvc = -7;
        // For an unknown type the caller's text is left alone, while the cost is written in every
        // row, so -7 must not survive.
        std::string txt = "as passed";
        EXPECT_EQ(MapFunctions::GetTerType(200, mvc, txt), c.code) << c.type << "/" << c.jungle;
        EXPECT_EQ(mvc, c.cost) << c.type << "/" << c.jungle;
        EXPECT_EQ(txt, c.text) << c.type << "/" << c.jungle;
    }
    // 576 is one past the last hex. Off the map both outputs are written, unlike for an unknown
    // type.
    for (int bad : {-1, 576}) {
        int mvc = 5;
        std::string txt;
        EXPECT_EQ(MapFunctions::GetTerType(bad, mvc, txt), -1);
        EXPECT_EQ(mvc, 0);
        EXPECT_EQ(txt, "?");
    }
}

TEST_F(TerrainMap, BasicMoveCost) {
    struct Case {
        const char* what;
        int type, jungle, ip;
        int holderSide;  // 0: nobody in the hex
        int moverSide;   // 0: no unit moving
        bool bseTerOnly;
        int cost;
    };
    // The terrain cost gains 1 for a friend in the hex and 1 for an entrenchment or rubble: dense
    // jungle 3 + 1 + 1 = 5. A barricade, code 3 or 4, makes it 0 for either side, and so does an
    // enemy of the mover. With bseTerOnly set, positions and units are ignored.
    const Case cases[] = {
        {"clear", Clear, 0, -1, 0, 0, false, 1},
        {"stream", Stream, 0, -1, 0, 1, false, 4},
        {"barricade", Clear, 0, 3, 0, 1, false, 0},
        {"other side's barricade", Clear, 0, 4, 0, 2, false, 0},
        {"barricade, nobody moving", Clear, 0, 4, 0, 0, false, 0},
        {"barricaded stream, terrain only", Stream, 0, 3, 0, 1, true, 4},
        {"enemy in hex", Clear, 0, -1, 2, 1, false, 0},
        {"enemy in hex, terrain only", Jungle, 0, -1, 2, 1, true, 2},
        {"unit in hex, nobody moving", Clear, 0, -1, 2, 0, false, 1},
        {"friend in hex", Clear, 0, -1, 1, 1, false, 2},
        {"friend in entrenched dense jungle", Jungle, 1, 1, 1, 1, false, 5},
        {"entrenched", Clear, 0, 2, 0, 0, false, 2},
        {"rubble", Path, 0, 5, 0, 0, false, 2},
        {"rubble", Grasses, 0, 6, 0, 0, false, 3},
        {"position code 0", Clear, 0, 0, 0, 1, false, 1},
        {"unknown position code", Jungle, 0, 7, 0, 1, false, 2},
        {"type 5 without dense jungle", 5, 0, -1, 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        // Lay has to come before SetTerrain, since it resets each hex; it also drops the units of
        // the previous case.
        g.Lay(Clear);
        SetTerrain(300, c.type, c.jungle, c.ip);
        if (c.holderSide) g.Place({.side = c.holderSide, .cell = 300});
        // The mover stands next door, so it is not itself a unit in hex 300. Without a mover the
        // index is -1 and the holder is no enemy to anyone.
        const int udx = c.moverSide ? g.Place({.side = c.moverSide, .cell = 301}) : -1;
        EXPECT_EQ(MapFunctions::GetBaseMveCost(300, udx, c.bseTerOnly), c.cost) << c.what;
    }
    EXPECT_EQ(MapFunctions::GetBaseMveCost(-1, -1, false), 0);
    EXPECT_EQ(MapFunctions::GetBaseMveCost(-1, -1, true), 0);
}

TEST_F(TerrainMap, BlockPointsOfOneHex) {
    struct Case {
        int type, jungle, ip, pts;
    };
    // A position adds 10 to the terrain's points, as in tall grass: 50 + 10 = 60. Code 0 counts as
    // a position here, although it adds nothing to the move cost.
    const Case cases[] = {
        {Clear, 0, -1, 5},  {Jungle, 0, -1, 15}, {Path, 0, -1, 5},   {Stream, 0, -1, 5},
        {Grasses, 0, -1, 50}, {Clear, 1, -1, 30}, {Grasses, 0, 4, 60}, {Clear, 0, 0, 15},
        {Jungle, 3, 6, 40}, {5, 0, -1, 5},       {7, 0, 1, 15},
    };
    for (const Case& c : cases) {
        SetTerrain(40, c.type, c.jungle, c.ip);
        EXPECT_EQ(MapFunctions::GetBlkPtsForHex(40), c.pts) << c.type << "/" << c.jungle << "/" << c.ip;
    }
    EXPECT_EQ(MapFunctions::GetBlkPtsForHex(-1), 0);
}

// Sight along row 5, from 160 eastward: the walk enters 161, 162, ... in turn.
TEST_F(TerrainMap, SightAlongARow) {
    // result is 1 for seen, -1 for farther than 10 hexes, -2 for blocked by points and -3 for
    // higher ground in between. dist is the full distance to the target, even when the walk stops
    // early.
    struct Case {
        const char* what;
        std::vector<int> jungle, grass, units, high;
        int target, result, blkPts, dist;
    };
    // The points of the entered hexes are added up, and sight ends once they reach 100. Six jungle
    // hexes and a clear one give 6 x 15 + 5 = 95, still seen; a seventh jungle hex makes 105,
    // reported as 100. A unit on the way adds 10, one in the target hex nothing.
    const Case cases[] = {
        {"two clear then jungle", {163}, {}, {}, {}, 163, 1, 25, 3},
        {"seven jungle hexes", {161, 162, 163, 164, 165, 166, 167}, {}, {}, {}, 167, -2, 100, 7},
        {"six jungle hexes then clear", {161, 162, 163, 164, 165, 166}, {}, {}, {}, 167, 1, 95, 7},
        {"blocked at the seventh, before higher ground", {161, 162, 163, 164, 165, 166, 167}, {}, {}, {168}, 169, -2, 100, 9},
        {"higher ground", {161, 162, 163}, {}, {}, {165}, 166, -3, 55, 6},
        {"two tall grass", {}, {161, 162}, {}, {}, 163, -2, 100, 3},
        {"distance 10", {}, {}, {}, {}, 170, 1, 50, 10},
        {"distance 11", {161}, {162, 163}, {}, {}, 171, -1, 0, 11},
        {"unit in the target hex", {}, {}, {163}, {}, 163, 1, 15, 3},
        {"unit one hex nearer", {}, {}, {162}, {}, 163, 1, 25, 3},
        {"adjacent tall grass", {}, {161}, {}, {}, 161, 1, 50, 1},
        {"same hex", {160}, {}, {160}, {}, 160, 1, 0, 0},
    };
    for (const Case& c : cases) {
        g.Lay(Clear);
        for (int h : c.jungle) SetTerrain(h, Jungle);
        for (int h : c.grass) SetTerrain(h, Grasses);
        for (int h : c.units) g.Place({.side = 2, .cell = h});
        // Higher ground ends the walk with its own points counted: 45 for the jungle, 5 for 164
        // and 5 for 165 give 55. When the points reach 100 before it, the answer is -2 instead.
        for (int h : c.high) g.Hex(h).Elev = 1;
        // No row expects -5, so both outputs must be written, also out of range, where the points
        // are 0.
        int blkPts = -5, dist = -5;
        EXPECT_EQ(MapFunctions::HexLOS(160, c.target, blkPts, dist), c.result) << c.what;
        EXPECT_EQ(blkPts, c.blkPts) << c.what;
        EXPECT_EQ(dist, c.dist) << c.what;
    }
}

TEST_F(TerrainMap, PositionInThePathAddsToTheBlock) {
    SetTerrain(161, Clear, 0, 0);
    SetTerrain(162, Grasses, 0, 3);
    int blkPts = 0, dist = 0;
    EXPECT_EQ(MapFunctions::HexLOS(160, 162, blkPts, dist), 1);
    // Position code 0 lifts the clear hex from 5 to 15, and the barricade lifts the tall grass
    // from 50 to 60.
    EXPECT_EQ(blkPts, 15 + 60);
    // Jungle at 15 and the position at 10 bring 75 to exactly 100, which already blocks.
    SetTerrain(163, Jungle, 0, 1);
    EXPECT_EQ(MapFunctions::HexLOS(160, 163, blkPts, dist), -2);
    EXPECT_EQ(blkPts, 100);
}

TEST_F(TerrainMap, ObserversOwnHexNeverCountsSoSightNeedNotBeMutual) {
    // 33 -> 100 walks 66, 67, 100; 100 -> 33 walks 67, 66, 33.
    SetTerrain(33, Grasses);
    // From 33 its own tall grass is left out, so only 66 costs 50. Looking back, 33 is the target
    // and counts: 5 + 50 + 50 = 105, capped at 100.
    SetTerrain(66, Grasses);
    int blkPts = 0, dist = 0;
    EXPECT_EQ(MapFunctions::HexLOS(33, 100, blkPts, dist), 1);
    EXPECT_EQ(blkPts, 50 + 5 + 5);
    EXPECT_EQ(MapFunctions::HexLOS(100, 33, blkPts, dist), -2);
    EXPECT_EQ(blkPts, 100);
    EXPECT_EQ(dist, 3);
}

TEST_F(TerrainMap, CheckLOSLooksFromUnitToUnit) {
    const int atk = g.Place({.side = 1, .cell = 160});
    const int trg = g.Place({.side = 2, .cell = 163});
    SetTerrain(162, Jungle);
    int blkPts = 0, dist = 0;
    EXPECT_EQ(MapFunctions::CheckLOS(atk, trg, blkPts, dist), 1);
    // The last 5 is for the clear ground of 163; the target unit standing there adds nothing.
    EXPECT_EQ(blkPts, 5 + 15 + 5);
    EXPECT_EQ(dist, 3);
    // A unit off the map, and further down an index past the end of the list, give -1, the same
    // code as a target out of range.
    const int gone = g.Place({.side = 2, .cell = -1});
    EXPECT_EQ(MapFunctions::CheckLOS(atk, gone, blkPts, dist), -1);
    EXPECT_EQ(blkPts, 0);
    EXPECT_EQ(MapFunctions::CheckLOS(atk, 99, blkPts, dist), -1);
}

TEST_F(TerrainMap, DumpLOSPathWritesOneDiagnosticLine) {
    std::vector<int> path;
    MapFunctions::LineDist(33, 100, path);
    MapFunctions::DumpLOSPath(path);
    ASSERT_FALSE(g.host.GetLog().lines.empty());
    // The start hex 33 is not part of the path. The last line is the one compared, since the host
    // may have logged others before it.
    EXPECT_EQ(g.host.GetLog().lines.back(), "$ 66 . 67 . 100 . ");
}

TEST_F(TerrainMap, PositionMarkerVisibility) {
    struct Case {
        int ip;
        bool hexVisible;
        int plrSde;
        bool result, visible;
        std::string txt;
    };
    // Unseen hexes still show codes 1 and 3 to side 1 and code 4 to side 2, while 2 stays hidden
    // from side 1. Rubble, 5 and 6, shows unseen as well. An unknown code needs a seen hex and
    // reads "?", and 0 or -1 is no position even in a seen one.
    const Case cases[] = {
        {4, false, 1, false, false, ""},
        {4, true, 1, true, true, "Barricade"},
        {4, false, 2, true, true, "Barricade"},
        {3, false, 1, true, true, "Barricade"},
        {2, false, 1, false, false, ""},
        {1, false, 1, true, true, "Entrenched Position"},
        {2, true, 1, true, true, "Entrenched Position"},
        {5, false, 1, true, true, "Burning Rubble"},
        {6, false, 2, true, true, "Burning Rubble"},
        {7, false, 1, false, false, ""},
        {7, true, 1, true, true, "?"},
        {0, true, 1, false, false, ""},
        {-1, true, 1, false, false, ""},
    };
    for (const Case& c : cases) {
        g.Hex(90).IP = c.ip;
        g.Hex(90).Visible = c.hexVisible;
        GameManagerCS::GameStats.Plr_Sde = c.plrSde;
        // Starting from the opposite value and a stale text proves that the call writes both, also
        // when it returns false.
        bool visible = !c.visible;
        std::string txt = "stale";
        EXPECT_EQ(MapFunctions::GetHexIPInfo(90, visible, txt), c.result) << c.ip << "/" << c.hexVisible;
        EXPECT_EQ(visible, c.visible) << c.ip << "/" << c.hexVisible;
        EXPECT_EQ(txt, c.txt) << c.ip << "/" << c.hexVisible;
    }
    bool visible = true;
    std::string txt = "stale";
    EXPECT_FALSE(MapFunctions::GetHexIPInfo(-1, visible, txt));
    EXPECT_FALSE(visible);
}

TEST_F(TerrainMap, ObjectiveVisibilityAndObjectiveHex) {
    struct Case {
        int hex, typ;
        bool hexVisible;
        bool voResult, voVisible;
        bool objResult, objVisible;
    };
    // GetHexVOInfo keeps type 4 hidden until its hex is seen, but reports type 1 as visible even
    // in an unseen hex. IsHexObjective says yes for the objective's hex in each of these types,
    // and its flag follows the hex's own visibility.
    const Case cases[] = {
        {250, 1, false, true, true, true, false},
        {250, 2, true, true, true, true, true},
        {250, 4, false, false, false, true, false},
        {250, 4, true, true, true, true, true},
        {251, 1, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameManagerCS::GameStats.VicObj.Hex = 250;
        GameManagerCS::GameStats.VicObj.Typ = c.typ;
        GameManagerCS::GameStats.VicObj.Name = "Tunnel Entrance";
        g.Hex(c.hex).Visible = c.hexVisible;
        bool visible = !c.voVisible;
        std::string txt;
        EXPECT_EQ(MapFunctions::GetHexVOInfo(c.hex, visible, txt), c.voResult) << c.hex << "/" << c.typ;
        EXPECT_EQ(visible, c.voVisible) << c.hex << "/" << c.typ;
        EXPECT_EQ(txt, c.voResult ? "Tunnel Entrance" : "") << c.hex << "/" << c.typ;
        visible = !c.objVisible;
        // txt still holds what the call above left. For type 4 unseen that is empty, so the name
        // has to be filled in here.
        EXPECT_EQ(MapFunctions::IsHexObjective(c.hex, visible, txt), c.objResult) << c.hex << "/" << c.typ;
        EXPECT_EQ(visible, c.objVisible) << c.hex << "/" << c.typ;
        EXPECT_EQ(txt, c.objResult ? "Tunnel Entrance" : "") << c.hex << "/" << c.typ;
    }
}

TEST_F(TerrainMap, NoObjectiveMeansNoHexIsTheObjective) {
    GameManagerCS::GameStats.VicObj.Hex = -1;
    bool visible = true;
    std::string txt;
    // Hex -1 equals the unset objective hex, so a plain comparison of the two would wrongly match.
    EXPECT_FALSE(MapFunctions::GetHexVOInfo(-1, visible, txt));
    EXPECT_FALSE(MapFunctions::IsHexObjective(-1, visible, txt));
    EXPECT_FALSE(visible);
}

}  // namespace
}  // namespace tf
