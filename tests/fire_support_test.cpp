/*
 * Follows a called barrage from its price through the scatter and the wait to the strikes and
 * their reports. Barrage sets up a caller and a target, and the target reaches FireSupport through
 * the shared ActHex, not as an argument. The scatter is drawn as soon as the call starts, while
 * the strikes roll only once the clock has moved on 1.75 seconds. Tests therefore script the
 * draws, call, advance the host, and then look at the map and the reports.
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

const char* IncomingFor(int side) { return side == 1 ? "Incoming Fire Support..." : "Incoming Mortar Fire..."; }

// A radio operator of the given side calling on a target hex well inside the map.
struct Barrage : BlastGround {
    int caller = -1;
    int target = CellAt(8, 16);

    // Starts from a caller who is allowed to fire. Tests that need another target or a refusal
    // change ActHex or canCallFS before Call.
    explicit Barrage(int side) {
        caller = Raise(side, CellAt(16, 2), "Caller");
        Unit(caller).canCallFS = true;
        Stats().ActHex = target;
    }

    // Runs the call only as far as its first wait; Advance carries it on from there.
    void Call() { host.GetClock().Start(host.Actions().FireSupport(caller)); }

    // The hex under the explosion that shows up once the rounds land.
    int ImpactShown() {
        // Compares x and z exactly, which works because the blast stands at the hex's own
        // position; height is left out. Gives -1 if there is no blast or it matches no hex.
        SceneObject* blast = host.GetScene().Find("Large Explosion");
        for (int cell = 0; blast && cell < 576; ++cell) {
            const Vec3 at = MapFunctions::GetHexPosVec(cell);
            if (at.x == blast->position.x && at.z == blast->position.z) return cell;
        }
        return -1;
    }
};

// Half the barrages land on the target; the rest stray 1 to 4 hexes, to any hex of that ring.
TEST(FireSupport, ScattersByTheTenSidedRoll) {
    // Indexed by the roll: 0 to 4 hit, 5 and 6 stray one hex, and 7, 8 and 9 stray two, three and
    // four.
    const int strayFor[10] = {0, 0, 0, 0, 0, 1, 1, 2, 3, 4};
    for (int r = 0; r < 10; ++r) {
        for (bool lastOfRing : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "roll " << r << (lastOfRing ? ", last hex of the ring" : ""));
            const int d = strayFor[r];
            // A barrage on target takes no second draw, so there is no ring to try the end of.
            if (d == 0 && lastOfRing) continue;
            Barrage b(2);
            b.Script({double(r)});
            // The ring at distance d has 6 * d hexes, so 0 and 6 * d - 1 are its first and last: 0
            // and 23 at distance 4.
            if (d > 0) b.Script({lastOfRing ? 6.0 * d - 1 : 0.0});

            b.Call();
            EXPECT_EQ(b.rng->Remaining(), 0u);
            b.host.Advance(1.8f);

            const int impact = b.ImpactShown();
            ASSERT_GE(impact, 0);
            EXPECT_EQ(MapFunctions::HexDist(b.target, impact), d);
        }
    }
}

TEST(FireSupport, TheScatterRollIsTenSided) {
    Barrage b(2);
    b.Script({10});
    // The test above has 9 accepted, and refusing 10 fixes the top of the die. The error comes out
    // of Call itself because this roll precedes the wait.
    EXPECT_THROW(b.Call(), ScriptError);
}

struct PriceCase {
    const char* name;
    int side;
    bool inCmnd, canCall;
    int points, firePts;
    bool fires;
    int pointsLeft;
};

TEST(FireSupport, ChargesTheCallAndOneFireSupportPoint) {
    // The call costs 4 command points in command and 5 out of it, and holding exactly the price is
    // enough. A refusal charges nothing and reports nothing.
    const PriceCase cases[] = {
        {"artillery, in command", 1, true, true, 12, 2, true, 8},
        {"artillery, out of command", 1, false, true, 12, 2, true, 7},
        {"mortar, exactly the price", 2, true, true, 4, 1, true, 0},
        {"points short", 1, true, true, 3, 2, false, 3},
        {"out of command, points short", 1, false, true, 4, 2, false, 4},
        {"not allowed to call", 1, true, false, 12, 2, false, 12},
        {"no fire support left", 1, true, true, 12, 0, false, 12},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Barrage b(c.side);
        b.Unit(b.caller).InCmnd = c.inCmnd;
        b.Unit(b.caller).canCallFS = c.canCall;
        b.Stats().CurCmndPts[c.side] = c.points;
        b.Stats().CurFirePts[c.side] = c.firePts;
        if (c.fires) b.Script({0});

        b.Call();
        b.host.Advance(2.0f);

        EXPECT_EQ(b.rng->Remaining(), 0u);
        EXPECT_EQ(b.Stats().CurCmndPts[c.side], c.pointsLeft);
        EXPECT_EQ(b.Stats().CurFirePts[c.side], c.firePts - (c.fires ? 1 : 0));
        EXPECT_EQ(b.Stats().CurFirePts[3 - c.side], 2);
        const Lines fired{IncomingFor(c.side), "No effect..."};
        EXPECT_EQ(b.NewReports(), c.fires ? fired : Lines{});
    }
}

// Men on the impact hex and on its south and north neighbours. Artillery hits the impact with 5
// and the ring with 4; a mortar hits its one hex with 4.
TEST(FireSupport, ArtilleryStrikesTheRingInSlotOrderAndMortarsOneHex) {
    struct Case {
        int side;
        std::vector<double> rolls;
        Lines results;
        int impactStatus, northStatus, southStatus;
    };
    const Case cases[] = {
        // Impact 0/0: margin 5 kills; north 0/0: margin 4 panics; south 9/0: a miss, said by nobody.
        {1, {0, 0, 0, 0, 9, 0}, {"Impact Eliminated", "North Panics..."}, 0, 2, 1},
        {2, {0, 0}, {"Impact Panics..."}, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side);
        Barrage b(c.side);
        const int impact = b.target;
        // Slots 0 and 3 are north and south, so the pair of rolls for the north man is used before
        // the one for the south man.
        const int north = MapFunctions::GetStep(0, impact), south = MapFunctions::GetStep(3, impact);
        for (int hex : {impact, north, south}) b.Hex(hex).Type = Jungle;
        const int onImpact = b.Raise(3 - c.side, impact, "Impact");
        const int onNorth = b.Raise(3 - c.side, north, "North");
        const int onSouth = b.Raise(3 - c.side, south, "South");
        b.Script({0});
        b.Script(c.rolls);
        const int contact = b.Stats().Contact;

        b.Call();
        b.host.Advance(1.7f);
        EXPECT_EQ(b.Stats().Contact, contact) << "nothing lands before 1.75 s";
        EXPECT_EQ(b.Unit(onImpact).Status, 1);
        b.host.Advance(0.1f);

        EXPECT_EQ(b.rng->Remaining(), 0u);
        // Each hex struck is one attack and counts one contact, even when empty: the impact and
        // six neighbours for artillery, one hex for a mortar.
        EXPECT_EQ(b.Stats().Contact, contact + (c.side == 1 ? 7 : 1));
        Lines expect{IncomingFor(c.side)};
        expect.insert(expect.end(), c.results.begin(), c.results.end());
        EXPECT_EQ(b.NewReports(), expect);
        EXPECT_EQ(b.Unit(onImpact).Status, c.impactStatus);
        EXPECT_EQ(b.Unit(onNorth).Status, c.northStatus);
        EXPECT_EQ(b.Unit(onSouth).Status, c.southStatus);
    }
}

TEST(FireSupport, AtTheMapEdgeOnlyTheNeighboursOnTheMapAreStruck) {
    struct Case {
        const char* name;
        int target, onMap;
    };
    // At the northern edge an odd column loses only its north neighbour, while an even one loses
    // three, because the columns are staggered.
    const Case cases[] = {
        {"north-west corner", CellAt(0, 0), 2},
        {"northern edge, odd column", CellAt(0, 5), 5},
        {"northern edge, even column", CellAt(0, 6), 3},
        {"southern edge", CellAt(17, 9), 3},
        {"eastern edge", CellAt(9, 31), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Barrage b(1);
        b.Stats().ActHex = c.target;
        b.Script({0});
        const int contact = b.Stats().Contact;
        b.Call();
        b.host.Advance(1.8f);
        EXPECT_EQ(b.Stats().Contact, contact + 1 + c.onMap);
        EXPECT_EQ(b.NewReports(), (Lines{"Incoming Fire Support...", "No effect..."}));
    }
}

// A mine on an empty impact hex goes up: one secondary explosion, and the barrage has done something.
TEST(FireSupport, AMineOnTheImpactCountsAsAnEffect) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        Barrage b(side);
        b.host.Actions().PlaceMineInHex(side == 1 ? "VCMINE" : "USMINE", b.target);
        // The scatter is the only draw, as the mine goes up without one. Its single effect is
        // enough to keep the closing "No effect..." away.
        b.Script({0});
        b.Call();
        b.host.Advance(1.8f);
        EXPECT_EQ(b.NewReports(), (Lines{IncomingFor(side), "Secondary Explosion... Mine Destroyed"}));
        EXPECT_EQ(b.Hex(b.target).BoobyTrap, 0);
        EXPECT_FALSE(b.Hex(b.target).HexMine);
    }
}

// Every hex struck and missed: the barrage says so once, after all its blasts.
TEST(FireSupport, ABarrageThatDoesNothingSaysSoOnce) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        Barrage b(side);
        std::vector<int> ring;
        MapFunctions::GetAdjHexes(b.target, ring);
        std::vector<int> struck{b.target};
        if (side == 1) struck.insert(struck.end(), ring.begin(), ring.end());
        for (size_t i = 0; i < struck.size(); ++i) {
            b.Hex(struck[i]).Type = Jungle;
            b.Raise(3 - side, struck[i], "Man " + std::to_string(i));
        }
        b.Script({0});
        // One pair for each man struck. Defence 9 against attack 0 leaves 5 - 9 = -4 under
        // artillery's main impact and 4 - 9 = -5 elsewhere, misses throughout.
        for (size_t i = 0; i < struck.size(); ++i) b.Script({9, 0});
        b.Call();
        b.host.Advance(1.8f);
        EXPECT_EQ(b.rng->Remaining(), 0u);
        EXPECT_EQ(b.NewReports(), (Lines{IncomingFor(side), "No effect..."}));
    }
}

// The rounds land where the map is after the wait: a man who ran off is missed.
TEST(FireSupport, StrikesTheHexAsItIsWhenTheRoundsLand) {
    Barrage b(2);
    const int man = b.Raise(1, b.target, "Runner");
    // Only the scatter is scripted: a man still on the hex when the rounds land would call for two
    // more draws.
    b.Script({0});
    b.Call();
    b.host.Advance(1.0f);
    b.MoveUnit(man, CellAt(12, 16));
    b.host.Advance(0.8f);
    EXPECT_EQ(b.rng->Remaining(), 0u);
    EXPECT_EQ(b.Unit(man).Status, 1);
    EXPECT_EQ(b.NewReports(), (Lines{"Incoming Mortar Fire...", "No effect..."}));
}

}  // namespace
}  // namespace tf
