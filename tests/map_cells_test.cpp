/*
 * Drives map building through a started host: terrain records, tree planting, marker objects, the
 * hex grid and the interface's hex markers. Scripted or recording random sources replace the
 * host's own where the number, order or bounds of the draws matter. The map records, statistics
 * and units are statics of the game manager, so tests set the fields they depend on, often after
 * PlainMap has blanked the records. InitMapCells rebuilds those records from the scene's hexes,
 * while the tree and marker tests edit the records directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf {
namespace {

constexpr int kCells = 576;

// Notes the bounds of every draw the game asks for and answers with the low end.
class BoundsRecorder : public Random {
public:
    struct Draw {
        // True for the int overload, so an integer draw never compares equal to a float draw with
        // the same bounds.
        bool integral;
        double a, b;
        bool operator==(const Draw&) const = default;
    };
    std::vector<Draw> draws;
    int Range(int a, int b) override {
        draws.push_back({true, double(a), double(b)});
        return a;
    }
    float Range(float a, float b) override {
        draws.push_back({false, a, b});
        return a;
    }
};

class MapCells : public testing::Test {
protected:
    Host host{HostOptions{21, ""}};
    void SetUp() override { host.Start(); }

    GameManagerCS& Gm() { return host.Game(); }
    UIManagerCS& Ui() { return host.UI(); }
    GameStatsClass& Stats() { return GameManagerCS::GameStats; }
    MapType& Hex(int cell) { return GameManagerCS::Map[cell]; }

    // The reference is taken before the move, because the pointer is null afterwards. It is good
    // only while the host keeps this source, so read it before scripting again.
    ScriptedRandom& Script(std::vector<double> draws) {
        auto rng = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom& ref = *rng;
        host.SetRandom(std::move(rng));
        return ref;
    }

    // Trees are looks: they draw from the cosmetic source, and the rules' source is left dry so
    // that a draw from it throws.
    ScriptedRandom& ScriptTrees(std::vector<double> draws) {
        Script({});
        auto rng = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom& ref = *rng;
        host.SetCosmetic(std::move(rng));
        return ref;
    }

    // Reads the type from the scene's hex component, not from the map record, which gives the
    // tests an independent value to hold the records against.
    int SceneType(int cell) { return Gm().Hexes[cell]->GetComponent<MapCell>()->Type; }

    // Cells come out in ascending order, which the draw-order test relies on to match each
    // scripted draw to its hex.
    std::vector<int> JungleCells() {
        std::vector<int> out;
        for (int c = 0; c < kCells; ++c)
            if (SceneType(c) == Jungle) out.push_back(c);
        return out;
    }

    // Open ground with no positions, ready for markers and trees.
    void PlainMap() {
        // Replaces the records only. Marker objects already in the scene stay there until
        // ClearMapObjects removes them.
        GameManagerCS::Map.assign(kCells, MapType{});
        for (MapType& m : GameManagerCS::Map) {
            // In both fields -1 means none, since 0 is a usable unit index.
            m.Unit = -1;
            m.IP = -1;
        }
    }

    std::vector<SceneRef> Children(const SceneRef& parent) { return parent->Children(); }
};

TEST_F(MapCells, DenseJungleGrowsOnlyOnJungleAtTheDensityRate) {
    // A hex turns dense when a whole number from 0 to 99 exceeds the threshold. Density 0 has
    // threshold 80, so the 19 values 81 to 99 succeed and the rate is 0.19. The unlisted density 7
    // is expected to behave like 1.
    const struct {
        int density;
        double rate;
    } cases[] = {{0, 0.19}, {1, 0.49}, {2, 0.79}, {7, 0.49}};
    for (const auto& c : cases) {
        Stats().JungleDensity = c.density;
        int jungle = 0, dense = 0;
        // Twenty builds are pooled before the rate is compared, so the 0.03 tolerance applies to a
        // large sample and not to a single map.
        for (int run = 0; run < 20; ++run) {
            Gm().InitMapCells();
            ASSERT_EQ(GameManagerCS::Map.size(), size_t(kCells));
            for (int cell = 0; cell < kCells; ++cell) {
                const MapType& m = Hex(cell);
                if (m.Type != Jungle) {
                    ASSERT_EQ(m.Jungle, 0) << "cell " << cell << " of type " << m.Type;
                    continue;
                }
                ++jungle;
                dense += m.Jungle;
            }
        }
        EXPECT_NEAR(double(dense) / jungle, c.rate, 0.03) << "density " << c.density;
    }
}

TEST_F(MapCells, OneDrawPerJungleHexInCellOrderAgainstTheThreshold) {
    const struct {
        int density;
        int threshold;
    } cases[] = {{0, 80}, {1, 50}, {2, 20}};
    const std::vector<int> jungle = JungleCells();
    // With at least five jungle hexes, each of the four pattern values below is used at least
    // once.
    ASSERT_GT(jungle.size(), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        Stats().JungleDensity = c.density;
        // At the threshold stays light, one above turns dense; the ends of [0, 100) too.
        const int pattern[] = {c.threshold, c.threshold + 1, 0, 99};
        std::vector<double> draws;
        for (size_t i = 0; i < jungle.size(); ++i) draws.push_back(pattern[i % 4]);
        ScriptedRandom& script = Script(draws);
        Gm().InitMapCells();
        // Nothing left over, together with a dry script throwing, pins the count to exactly one
        // draw per jungle hex.
        EXPECT_EQ(script.Remaining(), 0u);
        // For density 0 the pattern 80, 81, 0, 99 gives light, dense, light, dense, and then
        // repeats.
        for (size_t i = 0; i < jungle.size(); ++i)
            ASSERT_EQ(Hex(jungle[i]).Jungle, pattern[i % 4] > c.threshold ? 1 : 0) << "cell " << jungle[i];
    }
}

TEST_F(MapCells, RecordsFollowTheSceneAndStartEmpty) {
    // The scene is edited, not the records, so the two types can reach the map only through
    // InitMapCells.
    Gm().Hexes[5]->GetComponent<MapCell>()->Type = Stream;
    Gm().Hexes[6]->GetComponent<MapCell>()->Type = Grasses;
    // A map of the wrong size shows that InitMapCells restores all 576 records itself.
    GameManagerCS::Map.assign(3, MapType{});
    Stats().JungleDensity = 2;
    Gm().InitMapCells();
    ASSERT_EQ(GameManagerCS::Map.size(), size_t(kCells));
    EXPECT_EQ(Hex(5).Type, Stream);
    EXPECT_EQ(Hex(6).Type, Grasses);
    for (int cell = 0; cell < kCells; ++cell) {
        const MapType& m = Hex(cell);
        ASSERT_EQ(m.Type, SceneType(cell));
        ASSERT_EQ(m.Unit, -1);
        ASSERT_EQ(m.IP, -1);
        ASSERT_EQ(m.Elev, 0);
        ASSERT_FALSE(m.Visible);
        ASSERT_EQ(m.ZOC, (SideArray{0, 0, 0}));
    }
}

TEST_F(MapCells, SetUpClearsMarkersExitsAndTheInterfaceMarkers) {
    PlainMap();
    Gm().GetHexObject("IP", 40, 1);
    GameManagerCS::MapExitPoints = {};
    // SetHotHex lights its marker only on a hex with a unit. Without this one the marker would
    // already be off and the check below would prove nothing.
    Hex(100).Unit = 0;
    Ui().SetHotHex(100);
    Ui().SetTrgHex(101);
    Ui().ActHex->SetActive(true);
    Stats().ActHex = 102;
    Gm().InitMapCells();
    EXPECT_EQ(Gm().MapObjects->ChildCount(), 0u);
    // A row holds 32 cells, so 551 is row 17, column 7. Entry 1 therefore lies on the last row,
    // and entry 2, with cells 2, 18 and 28, on the first.
    EXPECT_EQ(GameManagerCS::MapExitPoints[1], (std::array<int, 3>{551, 561, 571}));
    EXPECT_EQ(GameManagerCS::MapExitPoints[2], (std::array<int, 3>{2, 18, 28}));
    EXPECT_FALSE(Ui().HotHex->activeSelf());
    EXPECT_FALSE(Ui().TrgHex->activeSelf());
    EXPECT_FALSE(Ui().ActHex->activeSelf());
    EXPECT_EQ(Stats().HotHex, -1);
    EXPECT_EQ(Stats().ActHex, -1);
}

TEST_F(MapCells, TreeDrawsOffsetsThenAnglesInOrder) {
    PlainMap();
    Hex(77).Type = Jungle;
    Hex(77).Jungle = 1;
    // Quality 0 plants one tree per dense hex, so the five scripted values are used up by a single
    // tree.
    Stats().Quality = 0;
    // Each value fits only the range it is meant for: x offset, z offset, x angle, z angle, y angle.
    ScriptedRandom& script = ScriptTrees({0.7, -0.5, -25, 24, 89});
    Gm().AddMapJungle();
    EXPECT_EQ(script.Remaining(), 0u);
    SceneObject* tree = Gm().MapJungle->FindInTree("Hex77_Tree_0");
    ASSERT_NE(tree, nullptr);
    const Vec3 centre = MapFunctions::GetHexPosVec(77);
    const Vec3 pos = tree->WorldPosition();
    EXPECT_FLOAT_EQ(pos.x, centre.x + 0.7f);
    EXPECT_FLOAT_EQ(pos.y, centre.y);
    EXPECT_FLOAT_EQ(pos.z, centre.z - 0.5f);
    // The angles are not drawn in axis order: the third draw tilts x, the fourth tilts z and the
    // last turns y.
    EXPECT_FLOAT_EQ(tree->rotation.x, -25);
    EXPECT_FLOAT_EQ(tree->rotation.y, 89);
    EXPECT_FLOAT_EQ(tree->rotation.z, 24);
    EXPECT_EQ(tree->visual->mesh, Gm().MapItems[0]->visual->mesh);
}

TEST_F(MapCells, EveryDrawAsksForItsOwnRange) {
    auto rec = std::make_unique<BoundsRecorder>();
    BoundsRecorder& r = *rec;
    host.SetRandom(std::move(rec));
    Gm().InitMapCells();
    const size_t jungle = JungleCells().size();
    ASSERT_EQ(r.draws.size(), jungle);
    for (const auto& d : r.draws) ASSERT_EQ(d, (BoundsRecorder::Draw{true, 0, 100}));

    // Emptied so that anything recorded here later can only have come from planting.
    r.draws.clear();
    auto looks = std::make_unique<BoundsRecorder>();
    BoundsRecorder& trees = *looks;
    host.SetCosmetic(std::move(looks));
    PlainMap();
    Hex(9).Jungle = 1;
    Hex(30).Jungle = 1;
    Stats().Quality = 0;
    Gm().AddMapJungle();
    EXPECT_TRUE(r.draws.empty()) << "the rules' source planted trees";
    const BoundsRecorder::Draw tree[] = {
        {false, -0.75, 0.75}, {false, -0.5, 0.5}, {false, -25, 25}, {false, -25, 25}, {false, 0, 90}};
    // Two dense hexes with one tree each and five draws per tree make ten draws.
    ASSERT_EQ(trees.draws.size(), 2 * std::size(tree));
    for (size_t i = 0; i < trees.draws.size(); ++i) EXPECT_EQ(trees.draws[i], tree[i % 5]) << "draw " << i;
}

TEST_F(MapCells, TreeRangesAreClosedAtBothEnds) {
    PlainMap();
    Hex(3).Jungle = 1;
    Stats().Quality = 1;
    // Quality 1 plants two trees, which take five values each. Between them they touch both ends
    // of each offset, of the z tilt and of the 0 to 90 turn.
    ScriptedRandom& script = ScriptTrees({-0.75, 0.5, 25, -25, 0, 0.75, -0.5, 25, 25, 90});
    Gm().AddMapJungle();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Gm().MapJungle->ChildCount(), 2u);
}

TEST_F(MapCells, TreesPerQuality) {
    // Cell 575 is the last on the map, so a planting loop that stops early is caught.
    const int dense[] = {10, 200, 575};
    for (int quality : {0, 2}) {
        SCOPED_TRACE(quality);
        PlainMap();
        for (int c : dense) Hex(c).Jungle = 1;
        Hex(11).Type = Jungle;  // plain jungle grows no trees
        Stats().Quality = quality;
        Gm().AddMapJungle();
        Gm().AddMapJungle();  // a second planting replaces the first
        // Three dense hexes give 3 trees at quality 0 and 9 at quality 2.
        EXPECT_EQ(Gm().MapJungle->ChildCount(), size_t(3 * (quality + 1)));
        for (int c : dense)
            for (int k = 0; k <= quality; ++k) {
                const std::string name = "Hex" + std::to_string(c) + "_Tree_" + std::to_string(k);
                SceneObject* tree = host.GetScene().Find(name);
                ASSERT_NE(tree, nullptr) << name;
                EXPECT_EQ(tree->Parent(), Gm().MapJungle.get());
            }
    }
}

TEST_F(MapCells, PreparedHexesLoseTheirDenseJungle) {
    PlainMap();
    const struct {
        // Row i is applied to cell i. Values of -1 and 0 leave the jungle alone, and 1 to 6 clear
        // it.
        int ip;
        int jungleAfter;
    } cases[] = {{-1, 1}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        Hex(i).Jungle = 1;
        Hex(i).IP = cases[i].ip;
    }
    Stats().Quality = 0;
    // Planting also writes to the records: a hex with a position loses its Jungle flag as well as
    // going without a tree.
    Gm().AddMapJungle();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE("IP " + std::to_string(cases[i].ip));
        EXPECT_EQ(Hex(i).Jungle, cases[i].jungleAfter);
        const bool hasTree = host.GetScene().Find("Hex" + std::to_string(i) + "_Tree_0") != nullptr;
        EXPECT_EQ(hasTree, cases[i].jungleAfter == 1);
    }
}

// One row holds the arguments of a GetHexObject call and the state it must leave behind. The
// template number indexes the interface's HexMrkrs, whose mesh the new marker must share.
struct MarkerCase {
    const char* typ;
    int side;
    bool devShow;
    int tmpl;
    const char* suffix;
    int ip;  // the hex's IP afterwards
    // Tells which reference on the hex holds the marker: HexMine when true, HexIP when false.
    bool mine;
    bool shown;
    // False for a barricade, which is placed and recorded on its hex while the call itself gives
    // back an empty reference.
    bool returned;
};

// Side 2's positions, mines and barricades are created inactive unless DEV_ShowObjects is set,
// while both kinds of rubble show even for side 2. Mines leave the hex's IP at -1. An obstacle
// records 3 for side 1 and 4 for side 2.
const MarkerCase kMarkerCases[] = {
    {"IP", 1, false, 1, " IP", 1, false, true, true},
    {"IP", 2, false, 1, " IP", 2, false, false, true},
    {"IP", 2, true, 1, " IP", 2, false, true, true},
    {"USMINE", 1, false, 2, " Claymore", -1, true, true, true},
    {"VCMINE", 2, false, 3, " VC Mine", -1, true, false, true},
    {"VCMINE", 2, true, 3, " VC Mine", -1, true, true, true},
    {"VCMINE", 1, false, 3, " VC Mine", -1, true, true, true},
    {"OBSTACLE", 1, false, 5, " Barricade", 3, false, true, false},
    {"OBSTACLE", 2, false, 5, " Barricade", 4, false, false, false},
    {"IPX", 2, false, 10, " Rubble", 5, false, true, true},
    {"OBSTACLEX", 2, false, 11, " Rubble", 6, false, true, true},
};

TEST_F(MapCells, HexObjectsForEveryMarkerKind) {
    const int cell = 233;
    for (const MarkerCase& c : kMarkerCases) {
        SCOPED_TRACE(std::string(c.typ) + " side " + std::to_string(c.side) + (c.devShow ? " shown" : ""));
        PlainMap();
        // PlainMap leaves the previous row's marker in the scene, which would break the count of
        // one below. An empty prefix clears them all.
        Gm().ClearMapObjects("");
        Stats().DEV_ShowObjects = c.devShow;
        SceneRef got = Gm().GetHexObject(c.typ, cell, c.side);
        ASSERT_EQ(Gm().MapObjects->ChildCount(), 1u);
        SceneRef marker = Gm().MapObjects->Children()[0];
        EXPECT_EQ(marker->name, "Hex 233" + std::string(c.suffix));
        EXPECT_EQ(marker->visual->mesh, Ui().HexMrkrs[c.tmpl]->visual->mesh);
        EXPECT_TRUE(marker->WorldPosition() == MapFunctions::GetHexPosVec(cell));
        EXPECT_EQ(marker->activeSelf(), c.shown);
        EXPECT_EQ(got == marker, c.returned);
        EXPECT_EQ(bool(got), c.returned);
        EXPECT_EQ(Hex(cell).IP, c.ip);
        EXPECT_EQ(Hex(cell).HexMine == marker, c.mine);
        EXPECT_EQ(Hex(cell).HexIP == marker, !c.mine);
        // GetHexObject makes only the marker. The trap value is set by PlaceMineInHex.
        EXPECT_EQ(Hex(cell).BoobyTrap, 0);
        if (c.mine) EXPECT_TRUE(marker->rotation == (Vec3{-90, 90, 0}));
    }
}

TEST_F(MapCells, RubbleReplacesTheOldMarker) {
    PlainMap();
    Gm().GetHexObject("OBSTACLE", 50, 2);
    // Placing a barricade returns nothing, so the reference has to be taken from the hex.
    SceneRef barricade = Hex(50).HexIP;
    ASSERT_TRUE(barricade);
    SceneRef rubble = Gm().GetHexObject("OBSTACLEX", 50, 0);
    // This copy was never reset; it tests false because the object it refers to has been
    // destroyed.
    EXPECT_FALSE(barricade);
    EXPECT_TRUE(Hex(50).HexIP == rubble);
    EXPECT_EQ(Hex(50).IP, 6);
    EXPECT_EQ(Gm().MapObjects->ChildCount(), 1u);
}

TEST_F(MapCells, TilesAndTreesAreLeftToTheCaller) {
    PlainMap();
    SceneRef tile = Gm().GetHexObject("HEX", 40, 0);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->rotation == (Vec3{-90, 90, 0}));
    EXPECT_TRUE(tile->WorldPosition() == MapFunctions::GetHexPosVec(40));
    EXPECT_NE(tile->GetComponent<MapCell>(), nullptr);
    SceneRef tree = Gm().GetHexObject("TREE", 40, 0);
    ASSERT_TRUE(tree);
    // Both objects exist but hang under neither container, so the caller has to attach them.
    EXPECT_EQ(Gm().MapObjects->ChildCount(), 0u);
    EXPECT_EQ(Gm().MapJungle->ChildCount(), 0u);
    EXPECT_EQ(Hex(40).IP, -1);
}

TEST_F(MapCells, UnknownKindsAndCellsPlaceNothing) {
    PlainMap();
    // The script is empty, so a refused request that drew a random number would throw.
    ScriptedRandom& script = Script({});
    const struct {
        const char* typ;
        int cell;
    } cases[] = {{"BUNKER", 40}, {"", 40}, {"ip", 40}, {"IP", -1}, {"IP", 576}, {"TREE", -5}, {"HEX", 9999}};
    // Kinds must match exactly, including case, and cells must lie from 0 to 575.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typ) + " " + std::to_string(c.cell));
        EXPECT_FALSE(Gm().GetHexObject(c.typ, c.cell, 1));
    }
    EXPECT_EQ(Gm().MapObjects->ChildCount(), 0u);
    EXPECT_EQ(Hex(40).IP, -1);
    EXPECT_FALSE(Hex(40).HexIP);
    EXPECT_EQ(script.Drawn(), 0u);
}

TEST_F(MapCells, ClearingByPrefix) {
    PlainMap();
    Gm().GetHexObject("IP", 12, 1);
    Gm().GetHexObject("VCMINE", 13, 2);
    // The last two names are near misses: one is shorter than the prefix and the other lacks its
    // leading underscore.
    for (const char* name : {"_tmp", "_tmpMarker 5", "_tm", "tmp_x"})
        host.GetScene().Create(name, Gm().MapObjects.get());
    Gm().ClearMapObjects("_tmp");
    std::vector<std::string> left;
    for (const SceneRef& c : Gm().MapObjects->Children()) left.push_back(c->name);
    EXPECT_EQ(left, (std::vector<std::string>{"Hex 12 IP", "Hex 13 VC Mine", "_tm", "tmp_x"}));
    EXPECT_TRUE(Hex(12).HexIP);
    Gm().ClearMapObjects("");
    EXPECT_EQ(Gm().MapObjects->ChildCount(), 0u);
    // The hex's own reference goes empty with the marker, so no separate reset of the record is
    // needed for this to hold.
    EXPECT_FALSE(Hex(12).HexIP);
}

TEST_F(MapCells, ClearingUnitsEmptiesTheForcesAndTheirFigures) {
    GameManagerCS::Units.resize(3);
    SceneRef us = host.GetScene().Create("US figure", Gm().USForcesBox.get());
    SceneRef vc = host.GetScene().Create("VC figure", Gm().NVAForcesBox.get());
    Gm().ClearAllUnits();
    EXPECT_TRUE(GameManagerCS::Units.empty());
    EXPECT_FALSE(us);
    EXPECT_FALSE(vc);
    // Only the figures go; the boxes that hold them must survive for the next force.
    EXPECT_TRUE(Gm().USForcesBox);
    EXPECT_TRUE(Gm().NVAForcesBox);
}

TEST_F(MapCells, LayingOutTheGridGivesEveryCellTheBaseType) {
    // Kept to show that the old tile is destroyed and not merely given a new type.
    SceneRef old = Gm().Hexes[0];
    Gm().GenMap(Grasses);
    EXPECT_FALSE(old);
    ASSERT_EQ(Gm().Hexes.size(), size_t(kCells));
    EXPECT_EQ(Gm().HexGrid->ChildCount(), size_t(kCells));
    EXPECT_EQ(Gm().Hexes[0]->name, " (0) 0000");
    // The name ends in row and column, two digits each: 551 is 17 times 32 plus 7, hence 1707.
    EXPECT_EQ(Gm().Hexes[551]->name, " (551) 1707");
    for (int cell = 0; cell < kCells; ++cell) {
        const MapCell* mc = Gm().Hexes[cell]->GetComponent<MapCell>();
        ASSERT_NE(mc, nullptr);
        ASSERT_EQ(mc->Cell, cell);
        ASSERT_EQ(mc->Type, Grasses);
        ASSERT_EQ(Gm().Hexes[cell]->Parent(), Gm().HexGrid.get());
    }
}

class HexMarkers : public MapCells {};

TEST_F(HexMarkers, HotHexOnlyOnAUnit) {
    PlainMap();
    Hex(300).Unit = 4;
    Ui().SetHotHex(300);
    EXPECT_TRUE(Ui().HotHex->activeSelf());
    EXPECT_TRUE(Ui().HotHex->WorldPosition() == MapFunctions::GetHexPosVec(300));
    EXPECT_EQ(Stats().HotHex, 300);
    for (int cell : {301, -1, 576}) {
        SCOPED_TRACE(cell);
        // Lights the marker again first, so each bad cell has to switch it off.
        Ui().SetHotHex(300);
        Ui().SetHotHex(cell);
        EXPECT_FALSE(Ui().HotHex->activeSelf());
        EXPECT_EQ(Stats().HotHex, -1);
    }
}

TEST_F(HexMarkers, TargetMarkerFollowsTheCell) {
    PlainMap();
    Ui().SetTrgHex(45);
    EXPECT_TRUE(Ui().TrgHex->activeSelf());
    EXPECT_TRUE(Ui().TrgHex->WorldPosition() == MapFunctions::GetHexPosVec(45));
    Ui().SetTrgHex(-1);
    EXPECT_FALSE(Ui().TrgHex->activeSelf());
}

TEST_F(HexMarkers, ActionHexDroppedForNoUnitNoCellOrAnActedUnit) {
    PlainMap();
    GameManagerCS::Units.resize(1);
    GameManagerCS::Units[0].Cell = 100;
    GameManagerCS::Units[0].TrnAct = true;
    // Unit 0 has already acted, 5 is past the only unit, and 900 is off the map.
    const struct {
        int udx, cell;
    } cases[] = {{-1, -1}, {-1, 101}, {0, -1}, {0, 101}, {5, 101}, {0, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.udx) + " -> " + std::to_string(c.cell));
        // Restored for each row, because the row before has already dropped the mark.
        Ui().ActHex->SetActive(true);
        Stats().ActHex = 101;
        Ui().SetActionHex(c.udx, c.cell);
        EXPECT_FALSE(Ui().ActHex->activeSelf());
        EXPECT_EQ(Stats().ActHex, -1);
    }
}

}  // namespace
}  // namespace tf
