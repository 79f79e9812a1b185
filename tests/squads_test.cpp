/*
 * Creates single units and whole squads, then reads the static Units and Map tables to check
 * records, figures and hexes. CreateUnit makes one record and, when it has a hex, a figure;
 * CreateSquad makes a leader and then his members. Exact cases replace the random source through
 * Script, whose values are handed out in order, so a script must list the draws in the order the
 * code asks for them. Other cases use seeded runs and check ranges, or block hexes first to see
 * what happens when space runs out.
 */
#include <gtest/gtest.h>

#include "forces_fixture.h"

namespace tf::forces {
namespace {

using GM = GameManagerCS;

std::vector<std::string> WeaponsOf(const std::vector<int>& units) {
    std::vector<std::string> out;
    for (int u : units) out.push_back(GM::Units[u].WpnName);
    return out;
}

// Keeps the order UnitsOf gives, in which the tests expect the leader at index 0 and the members
// behind him in order of creation.
std::vector<int> Squad(int side, int id) {
    std::vector<int> out;
    for (int u : UnitsOf(side))
        if (GM::Units[u].ID == id) out.push_back(u);
    return out;
}

// Puts a stand-in unit record on a hex so it no longer counts as empty.
void Occupy(int cell) { GM::Map[cell].Unit = 9999; }

TEST(CreateUnit, BuildsTheRecordAndStandsTheFigureOnTheHex) {
    NewBattle b;
    // After side, weapon and name come the hex, the leader flag and the squad number, which is
    // stored as ID.
    const int u = b.gm().CreateUnit(1, "M-60", "Alpha Squad: Iowa", 200, false, 3);
    // The return value is the new record's index in Units, and the hex stores that same index.
    ASSERT_EQ(u, int(GM::Units.size()) - 1);
    const UnitType& r = GM::Units[u];
    EXPECT_EQ(r.Side, 1);
    EXPECT_EQ(r.ID, 3);
    EXPECT_EQ(r.Wpn, 4);
    EXPECT_EQ(r.WpnName, "M-60");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Cell, 200);
    EXPECT_FALSE(r.IsHQ);
    EXPECT_EQ(r.Ammo, 10);
    EXPECT_EQ(r.AmmoMax, 10);
    EXPECT_EQ(r.MVP, 4);
    EXPECT_EQ(r.MVC, 4);
    EXPECT_EQ(r.EntPts, 1);
    EXPECT_EQ(r.Mine, 0);
    EXPECT_EQ(r.curTrg, -1);
    EXPECT_FALSE(r.HasRadio || r.TrnAct || r.Sighted);
    EXPECT_EQ(GM::Map[200].Unit, u);

    ASSERT_TRUE(r.UntObj);
    EXPECT_EQ(r.UntObj->name, "Alpha Squad: Iowa");
    EXPECT_EQ(r.UntObj->Parent(), b.gm().USForcesBox.get());
    const Vec3 hex = MapFunctions::GetHexPosVec(200), at = r.UntObj->WorldPosition();
    EXPECT_FLOAT_EQ(at.x, hex.x);
    EXPECT_FLOAT_EQ(at.y, 0.7f);
    EXPECT_FLOAT_EQ(at.z, hex.z);
    EXPECT_FLOAT_EQ(r.UntObj->rotation.y, 90.0f);
    EXPECT_EQ(r.UntObj->visual->texture, b.gm().ForceTextures[4]);
}

TEST(CreateUnit, SideTwoFiguresComeFromTheirOwnTemplateAndBox) {
    NewBattle b;
    const int u = b.gm().CreateUnit(2, "RPG", "NVA Squad A-02", 90, false, 1);
    SceneObject* fig = GM::Units[u].UntObj.get();
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(fig->Parent(), b.gm().NVAForcesBox.get());
    EXPECT_EQ(GM::Units[u].MVP, 4);
    // A fresh enemy is unidentified, so it shows only its side's generic face.
    EXPECT_EQ(fig->visual->texture, b.gm().ForceTextures[1]);
}

TEST(CreateUnit, OffTheMapThereIsNoFigureAndNoHexIsTaken) {
    NewBattle b;
    // A copy of every hex's Unit is compared afterwards, so a stray write anywhere on the map
    // would show, not just one near a likely hex.
    std::vector<int> before;
    for (const MapType& m : GM::Map) before.push_back(m.Unit);
    const int u = b.gm().CreateUnit(2, "AK-47", "NVA Squad A HQ", -1, true, 1);
    // A record is still made, here the battle's first, so callers get a usable index even when the
    // unit has no hex.
    EXPECT_EQ(u, 0);
    EXPECT_FALSE(GM::Units[u].UntObj);
    EXPECT_EQ(GM::Units[u].Cell, -1);
    EXPECT_EQ(b.gm().NVAForcesBox->ChildCount(), 0u);
    std::vector<int> after;
    for (const MapType& m : GM::Map) after.push_back(m.Unit);
    EXPECT_EQ(after, before);
}

// A scripted value outside the range asked for raises ScriptError, which is how the limits are
// probed. Upper bounds are exclusive: hi - 1 and grenHi - 1 are accepted, hi and grenHi are
// refused.
TEST(CreateUnit, ClassAndGrenadesFollowSideRankAndWeapon) {
    // lo/hi: the class range; hi 0 means a fixed class of 1 without a draw.
    struct Case {
        int side;
        const char* wpn;
        bool hq;
        int lo, hi, grenHi;
    } cases[] = {
        {1, "M-16", true, 1, 3, 4},  {1, "M-60", false, 1, 3, 4}, {1, "CAR", false, 1, 3, 4},
        {1, "M-16", false, 0, 2, 4}, {2, "AK-47", false, 0, 2, 2}, {2, "SKS", false, 0, 2, 2},
        {2, "AK-47", true, 1, 0, 2}, {2, "RPD", false, 1, 0, 2},  {2, "RPG", false, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.wpn << (c.hq ? " leader" : ""));
        const bool drawsClass = c.hi > 0;
        {
            NewBattle b;
            // For side 1's M-16 leader the script is {2, 3}, giving class 2 and 3 grenades. Side
            // 2's AK-47 leader draws no class, so his script is just {1}: class 1, 1 grenade.
            // Remaining at 0 shows that the scripted values were used up.
            ScriptedRandom& rng = drawsClass ? b.Script({double(c.hi - 1), double(c.grenHi - 1)})
                                             : b.Script({double(c.grenHi - 1)});
            const int u = b.gm().CreateUnit(c.side, c.wpn, "x", 300, c.hq, 1);
            EXPECT_EQ(GM::Units[u].Class, drawsClass ? c.hi - 1 : 1);
            EXPECT_EQ(GM::Units[u].Grenades, c.grenHi - 1);
            EXPECT_EQ(rng.Remaining(), 0u);
        }
        if (drawsClass) {
            NewBattle b;
            // The low end of both ranges is legal: lo for the class and 0 for the grenades.
            b.Script({double(c.lo), 0});
            EXPECT_NO_THROW(b.gm().CreateUnit(c.side, c.wpn, "x", 300, c.hq, 1));
            NewBattle top;
            top.Script({double(c.hi), 0});
            EXPECT_THROW(top.gm().CreateUnit(c.side, c.wpn, "x", 300, c.hq, 1), ScriptError);
        }
        NewBattle b;
        // The class value is a legal one, so the throw must come from the grenade draw. Side 2's
        // SKS man gets {0, 2}: 0 passes as his class and 2 is one grenade too many.
        b.Script(drawsClass ? std::vector<double>{double(c.lo), double(c.grenHi)} : std::vector<double>{double(c.grenHi)});
        EXPECT_THROW(b.gm().CreateUnit(c.side, c.wpn, "x", 300, c.hq, 1), ScriptError);
    }
}

TEST(CreateSquad, LoneUsSquadLeaderStandsAt497WithTheRadio) {
    NewBattle b;
    // After the name come the leader's hex, the squad's number, the number of squads in the force
    // and the mission. Hex -1 leaves the choice of hex to CreateSquad.
    b.gm().CreateSquad(1, "Alpha Squad", -1, 1, 1, 0);
    const std::vector<int> sq = Squad(1, 1);
    ASSERT_EQ(sq.size(), 9u);
    const UnitType& ldr = GM::Units[sq[0]];
    EXPECT_TRUE(ldr.IsHQ);
    EXPECT_EQ(ldr.Cell, 497);
    EXPECT_TRUE(ldr.HasRadio);
    EXPECT_TRUE(StartsWith(ldr.Name, "Alpha Squad: Sgt ")) << ldr.Name;
    EXPECT_EQ(WeaponsOf(sq), (std::vector<std::string>{"M-16", "M-60", "M-79", "SGN", "M-16", "M-16", "M-16",
                                                       "M-16", "M-16"}));
    std::set<std::string> names;
    for (size_t i = 1; i < sq.size(); ++i) {
        const UnitType& m = GM::Units[sq[i]];
        EXPECT_FALSE(m.IsHQ || m.HasRadio);
        EXPECT_LE(MapFunctions::HexDist(497, m.Cell), 3);
        EXPECT_TRUE(StartsWith(m.Name, "Alpha Squad: ")) << m.Name;
        EXPECT_FALSE(StartsWith(m.Name, "Alpha Squad: Sgt ")) << m.Name;
        names.insert(m.Name);
    }
    // A set drops repeats, so 8 entries for 8 members mean that no two share a name.
    EXPECT_EQ(names.size(), 8u);
    ExpectOneUnitPerHex();
}

TEST(CreateSquad, InAThreeSquadForceOnlySquadTwosLeaderCarriesARadio) {
    for (int side : {1, 2}) {
        NewBattle b;
        // Squad n's leader belongs on entry n - 1. Squad 2 of side 1 therefore stands on 497,
        // where a lone squad's leader goes too, and side 2's three hexes are the ones its lone
        // leader draws from.
        const std::vector<int> hexes = side == 1 ? std::vector<int>{487, 497, 538} : std::vector<int>{67, 82, 93};
        for (int id = 1; id <= 3; ++id) b.gm().CreateSquad(side, "Sq", -1, id, 3, 0);
        const std::vector<int> ldrs = LeadersOf(side);
        ASSERT_EQ(ldrs.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(GM::Units[ldrs[i]].Cell, hexes[i]) << "side " << side;
            EXPECT_EQ(GM::Units[ldrs[i]].HasRadio, i == 1) << "side " << side;
        }
        for (int u : UnitsOf(side))
            if (!GM::Units[u].IsHQ) EXPECT_FALSE(GM::Units[u].HasRadio);
        ExpectOneUnitPerHex();
    }
}

TEST(CreateSquad, RecondoTeamIsACarbineLeaderWithThreeCarbinesClose) {
    NewBattle b;
    b.gm().CreateSquad(1, "Alpha Squad", 529, 1, 1, 6);
    const std::vector<int> sq = Squad(1, 1);
    EXPECT_EQ(WeaponsOf(sq), (std::vector<std::string>{"CAR", "CAR", "CAR", "CAR"}));
    // The team stays within 2 hexes of its leader, against 3 for the nine-man squad above.
    for (int u : sq) EXPECT_LE(MapFunctions::HexDist(529, GM::Units[u].Cell), 2);
    EXPECT_EQ(GM::Units[sq[0]].MVP, 6);
}

TEST(CreateSquad, CampAssaultSquadAtFullStrengthDrawsFiveToEightMembers) {
    NewBattle b;
    b.gs.TroopLev[1] = 1;
    // members 5; leader: name, class, grenades; each member: hex, name, class, grenades.
    std::vector<double> draws = {5, 0, 1, 0};
    // Class 1 lies in both side 1 ranges, 1 to 2 and 0 to 1, so the same four values fit a member
    // with any of the weapons tested above. With the leader's part the script holds 4 + 5 * 4 = 24
    // values.
    for (int k = 1; k <= 5; ++k) draws.insert(draws.end(), {0, double(k), 1, 0});
    ScriptedRandom& rng = b.Script(draws);
    b.gm().CreateSquad(1, "Alpha Squad", 369, 2, 3, 4);
    EXPECT_EQ(rng.Remaining(), 0u);
    const std::vector<int> sq = Squad(1, 2);
    ASSERT_EQ(sq.size(), 6u);
    EXPECT_EQ(GM::Units[sq[0]].Name, "Alpha Squad: Sgt Taylor");
    EXPECT_EQ(GM::Units[sq[1]].Name, "Alpha Squad: Alaska");
    // Drawing index 0 each time takes the lowest-numbered open hex still free.
    for (size_t i = 2; i < sq.size(); ++i) EXPECT_LT(GM::Units[sq[i - 1]].Cell, GM::Units[sq[i]].Cell);

    NewBattle over;
    over.gs.TroopLev[1] = 1;
    // The member count is the squad's first draw, so a refused 9 stops it before the leader is
    // made and the throw can concern nothing but the count.
    over.Script({9});
    EXPECT_THROW(over.gm().CreateSquad(1, "Alpha Squad", 369, 2, 3, 4), ScriptError);
}

TEST(CreateSquad, LoneNvaSquadArmsItsMenInOrderAndNumbersThem) {
    NewBattle b;
    // members 9; leader hex slot 1 (82); leader grenades; then per member hex 0, the rifle draw
    // for the riflemen, class for the riflemen, grenades.
    std::vector<double> draws = {9, 1, 0};
    // On side 2 these two weapons have a fixed class, so each man spends two values where a
    // rifleman spends four. The whole script is 3 + 2 * 2 + 7 * 4 = 35 values.
    draws.insert(draws.end(), {0, 0, 0, 0});  // RPD, RPG: hex, grenades
    // Of the values tried, 0, 5 and 7 hand out an AK-47 and 8 and 9 an SKS, so the change comes
    // between 7 and 8.
    const double rifles[] = {7, 8, 9, 0, 5, 8, 7};
    for (double r : rifles) draws.insert(draws.end(), {0, r, 0, 0});
    ScriptedRandom& rng = b.Script(draws);
    b.gm().CreateSquad(2, "Squad A", -1, 1, 1, 0);
    EXPECT_EQ(rng.Remaining(), 0u);

    const std::vector<int> sq = Squad(2, 1);
    ASSERT_EQ(sq.size(), 10u);
    const UnitType& ldr = GM::Units[sq[0]];
    EXPECT_EQ(ldr.Name, "NVA Squad A HQ");
    EXPECT_EQ(ldr.Cell, 82);
    EXPECT_TRUE(ldr.HasRadio);
    EXPECT_EQ(ldr.WpnName, "AK-47");
    EXPECT_EQ(WeaponsOf(sq), (std::vector<std::string>{"AK-47", "RPD", "RPG", "AK-47", "SKS", "SKS", "AK-47",
                                                       "AK-47", "SKS", "AK-47"}));
    for (size_t i = 1; i < sq.size(); ++i) {
        const UnitType& m = GM::Units[sq[i]];
        EXPECT_EQ(m.Name, "NVA Squad A-0" + std::to_string(i));
        EXPECT_LE(MapFunctions::HexDist(82, m.Cell), 6);
        // Member 1 is not compared with the leader, whose hex was chosen by another draw and has
        // no place in the rising order.
        if (i > 1) EXPECT_LT(GM::Units[sq[i - 1]].Cell, m.Cell);
    }
}

TEST(CreateSquad, LoneNvaLeaderStandsOnOneOfTheThreeNorthernHexes) {
    const int hexes[] = {67, 82, 93};
    for (int slot = 0; slot < 3; ++slot) {
        NewBattle b;
        std::vector<double> draws = {7, double(slot), 0};
        // Zero is a legal answer to every draw a member makes. Four per man is more than the RPD
        // and RPG men use, so 4 values are left over and Remaining is not checked here.
        for (int k = 0; k < 7; ++k) draws.insert(draws.end(), {0, 0, 0, 0});
        b.Script(draws);
        b.gm().CreateSquad(2, "Squad A", -1, 1, 1, 0);
        EXPECT_EQ(GM::Units[0].Cell, hexes[slot]);
        EXPECT_TRUE(GM::Units[0].HasRadio);
    }
}

TEST(CreateSquad, ReinforcedNvaSquadsOnlyOnTheFullBuild) {
    struct Case {
        int msn, vcLev;
        const char* build;
        int lo, hi, heavy;
    } cases[] = {
        {3, 0, "FULL", 17, 24, 3}, {5, 1, "FULL", 17, 24, 3},  {6, 1, "FULL", 17, 24, 3},
        {3, 0, "MOBILE", 7, 9, 1}, {5, 0, "FULL", 7, 9, 1},    {6, 1, "MOBILE", 7, 9, 1},
        {0, 1, "FULL", 7, 9, 1},   {4, 1, "FULL", 7, 9, 1},
    };
    // In these rows mission 3 brings the large squad even at level 0, while mission 5 needs level
    // 1, and the MOBILE build keeps missions 3 and 6 at the small size. A large squad has 3 RPDs
    // and 3 RPGs, so with 17 members 11 carry rifles.
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            NewBattle b(seed);
            b.gs.TroopLev[2] = c.vcLev;
            b.gs.DEV_BldTyp = c.build;
            b.gm().CreateSquad(2, "Squad A", -1, 1, 1, c.msn);
            SCOPED_TRACE(testing::Message() << "mission " << c.msn << " level " << c.vcLev << " " << c.build);
            std::vector<int> men = Squad(2, 1);
            // The leader is dropped because his rifle would upset the weapon counts and his place
            // would shift the numbering.
            men.erase(men.begin());
            EXPECT_GE(int(men.size()), c.lo);
            EXPECT_LE(int(men.size()), c.hi);
            EXPECT_EQ(CountWpn(men, "RPD"), c.heavy);
            EXPECT_EQ(CountWpn(men, "RPG"), c.heavy);
            EXPECT_EQ(CountWpn(men, "AK-47") + CountWpn(men, "SKS"), int(men.size()) - 2 * c.heavy);
            for (size_t i = 0; i < men.size(); ++i) {
                const int k = int(i) + 1;
                // Numbers are padded to two digits: the ninth man is A-09 and the tenth A-10.
                EXPECT_EQ(GM::Units[men[i]].Name, "NVA Squad A-" + std::string(k <= 9 ? "0" : "") + std::to_string(k));
            }
            ExpectOneUnitPerHex();
        }
    }
}

TEST(CreateSquad, NvaAroundTheObjectiveWithoutRoomLeavesItsLeaderOffTheMap) {
    NewBattle b;
    // The objective has to stand before the squad is made, since hex -2 asks for places around it.
    // The leader looks for a hex at distance 8, so filling that whole ring leaves him none.
    b.gm().PlaceObjective("HUEY", 304, 0, 50, 3, false, true);
    for (int c = 0; c < 576; ++c)
        if (MapFunctions::HexDist(304, c) == 8) Occupy(c);
    b.gm().CreateSquad(2, "Squad A", -2, 1, 1, 5);
    const std::vector<int> sq = Squad(2, 1);
    // The leader counts as a record even without a hex, so more than 7 means at least 7 members
    // were still created.
    ASSERT_GT(sq.size(), 7u);
    EXPECT_EQ(GM::Units[sq[0]].Cell, -1);
    EXPECT_FALSE(GM::Units[sq[0]].UntObj);
    for (size_t i = 1; i < sq.size(); ++i) {
        EXPECT_EQ(MapFunctions::HexDist(304, GM::Units[sq[i]].Cell), 6);
        // Rows hold 32 hexes and low rows lie north. Hex 304 is in row 9, so members may stand in
        // row 9 or north of it, not south.
        EXPECT_LE(GM::Units[sq[i]].Cell / 32, 304 / 32);
    }
}

TEST(CreateSquad, AttemptsWithoutAnEmptyHexCreateNobodyAndKeepTheirNumber) {
    NewBattle b;
    b.gm().PlaceObjective("HUEY", 304, 0, 50, 3, false, true);
    std::vector<int> ring;
    // This repeats the rule for members' hexes, distance 6 and no row south of the objective, and
    // collects the hexes in rising order.
    for (int c = 0; c < 576; ++c)
        if (MapFunctions::HexDist(304, c) == 6 && c / 32 <= 304 / 32) ring.push_back(c);
    ASSERT_GT(ring.size(), 2u);
    // Two hexes of the ring stay free; the first two attempts take them, the rest find nothing.
    for (size_t i = 2; i < ring.size(); ++i) Occupy(ring[i]);
    b.gm().CreateSquad(2, "Squad A", -2, 1, 1, 5);
    const std::vector<int> sq = Squad(2, 1);
    // At least 7 attempts are made but just two find a hex, which leaves the leader and two men.
    ASSERT_EQ(sq.size(), 3u);
    EXPECT_EQ(GM::Units[sq[1]].Name, "NVA Squad A-01");
    EXPECT_EQ(GM::Units[sq[1]].WpnName, "RPD");
    EXPECT_EQ(GM::Units[sq[2]].Name, "NVA Squad A-02");
    EXPECT_EQ(GM::Units[sq[2]].WpnName, "RPG");
    // Hexes are drawn at random, so either man may have either one; comparing sets ignores who got
    // which.
    std::set<int> taken = {GM::Units[sq[1]].Cell, GM::Units[sq[2]].Cell};
    EXPECT_EQ(taken, (std::set<int>{ring[0], ring[1]}));
}

TEST(CreateSquad, MembersAreOnlyPutOnEmptyHexes) {
    for (int side : {1, 2}) {
        NewBattle b;
        const int ldrHex = side == 1 ? 497 : 82;
        std::vector<int> near;
        MapFunctions::GetCellsWithinRange(ldrHex, 2, "ANY", near);
        // The leader's own hex stays free because he is meant to stand there, and the loop below
        // skips him by that number.
        for (int c : near)
            if (c != ldrHex) Occupy(c);
        b.gm().CreateSquad(side, "Sq", ldrHex, 2, 3, 0);
        for (int u : UnitsOf(side)) {
            const int c = GM::Units[u].Cell;
            if (c == ldrHex) continue;
            EXPECT_GT(MapFunctions::HexDist(ldrHex, c), 2) << "side " << side << " unit on " << c;
            // The hex must point back to this unit, which also shows that no later member was put
            // on top of it.
            EXPECT_EQ(GM::Map[c].Unit, u);
        }
    }
}

}  // namespace
}  // namespace tf::forces
