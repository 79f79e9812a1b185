/*
 * Pins the rule tables and list helpers of GeneralFunctions to exact values, mostly by running
 * local tables of cases through them. Weapons and units are static lists in GameManagerCS, so a
 * test fills them before asking about a unit. Random draws come from the Host's generator, which a
 * test replaces with a ScriptedRandom when the numbers matter. In a name pool the string X marks a
 * taken entry: the list keeps its length, and a draw that lands on X is repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf {
namespace {

// The code is what GetTextureForWpn accepts and the name is what the table row shows; they differ
// for SGN and Shot Gun, for example.
struct WeaponCase {
    const char* code;
    int index;
    const char* name;
    int rng, atk, mve;
};

// Each index equals the row's position, and the trailing spaces in the first two names take part
// in the comparison.
const WeaponCase kWeapons[] = {
    {"US", 0, "US GENERIC ", 0, 0, 5}, {"VC", 1, "VC GENERIC ", 0, 0, 5}, {"M-16", 2, "M-16", 5, 2, 5},
    {"AK-47", 3, "AK-47", 4, 2, 5},    {"M-60", 4, "M-60", 6, 4, 4},      {"RPD", 5, "RPD", 6, 4, 4},
    {"M-79", 6, "M-79", 3, 4, 5},      {"RPG", 7, "RPG", 5, 3, 4},        {"SGN", 8, "Shot Gun", 2, 5, 5},
    {"SKS", 9, "SKS", 5, 1, 5},        {"CAR", 10, "CAR-15", 4, 4, 6},
};

TEST(RuleTables, WeaponTableRowsAndCodes) {
    Host host(HostOptions{1, ""});
    // The leftover row proves that InitWeapons replaces the list; appending would leave more than
    // the eleven rows.
    GameManagerCS::Weapons.push_back(WeaponsClass{"stale", 9, 9, 9});
    GeneralFunctions::InitWeapons();
    ASSERT_EQ(GameManagerCS::Weapons.size(), std::size(kWeapons));
    for (const WeaponCase& c : kWeapons) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GeneralFunctions::GetTextureForWpn(c.code), c.index);
        const WeaponsClass& w = GameManagerCS::Weapons[c.index];
        EXPECT_EQ(w.Name, c.name);
        EXPECT_EQ(w.Rng, c.rng);
        EXPECT_EQ(w.Atk, c.atk);
        EXPECT_EQ(w.Mve, c.mve);
    }
}

// An unknown code gives 0, the same index as US, so callers cannot tell the two apart. Matching
// minds case, as m-16 shows.
TEST(RuleTables, WeaponNamesAreNotCodes) {
    for (const char* notACode : {"Shot Gun", "CAR-15", "", "m-16", "US GENERIC "})
        EXPECT_EQ(GeneralFunctions::GetTextureForWpn(notACode), 0) << notACode;
}

TEST(RuleTables, WeaponRangeOfAUnit) {
    Host host(HostOptions{1, ""});
    GeneralFunctions::InitWeapons();
    UnitType mg;
    mg.Wpn = 4;
    UnitType shotgun;
    shotgun.Wpn = 8;
    GameManagerCS::Units = {mg, shotgun};
    EXPECT_EQ(GeneralFunctions::GetWpnRng(0), 6);
    EXPECT_EQ(GeneralFunctions::GetWpnRng(1), 2);
    // No such unit, or a weapon index outside the table: no range rather than a crash.
    EXPECT_EQ(GeneralFunctions::GetWpnRng(-1), 0);
    // Index 2 is one past the two units, and weapon 40 lies past the table's eleven rows.
    EXPECT_EQ(GeneralFunctions::GetWpnRng(2), 0);
    GameManagerCS::Units[1].Wpn = 40;
    EXPECT_EQ(GeneralFunctions::GetWpnRng(1), 0);
}

TEST(RuleTables, NamePoolsRefillInOrder) {
    std::vector<std::string> ldr{"X", "old"}, unt{"X"};
    GeneralFunctions::InitNames(ldr, unt);
    ASSERT_EQ(ldr.size(), 12u);
    ASSERT_EQ(unt.size(), 50u);
    EXPECT_EQ(ldr.front(), "Sgt Taylor");
    EXPECT_EQ(ldr[1], "Sgt Bell");
    EXPECT_EQ(ldr.back(), "Sgt Harrison");
    EXPECT_EQ(unt.front(), "Alabama");
    EXPECT_EQ(unt[28], "New Hampshire");
    EXPECT_EQ(unt.back(), "Wyoming");
    EXPECT_TRUE(std::is_sorted(unt.begin(), unt.end()));
    EXPECT_EQ(std::count(unt.begin(), unt.end(), "X"), 0);
}

TEST(RuleTables, RandomNameSkipsTakenEntriesAndStrikesItsOwn) {
    Host host(HostOptions{1, ""});
    // Draw 1 hits Sgt Bell; then 1 again (taken) and 11 give Sgt Harrison.
    auto rng = std::make_unique<ScriptedRandom>(std::vector<double>{1, 1, 11});
    // Ownership moves to the host, so this raw pointer is kept for Remaining() and is valid while
    // the host keeps the generator.
    ScriptedRandom* script = rng.get();
    host.SetRandom(std::move(rng));
    std::vector<std::string> ldr, unt;
    GeneralFunctions::InitNames(ldr, unt);
    EXPECT_EQ(GeneralFunctions::GetRandName(ldr), "Sgt Bell");
    EXPECT_EQ(GeneralFunctions::GetRandName(ldr), "Sgt Harrison");
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(ldr.size(), 12u);
    EXPECT_EQ(ldr[1], "X");
    EXPECT_EQ(ldr[11], "X");
    EXPECT_EQ(ldr[0], "Sgt Taylor");
}

TEST(RuleTables, TwelveLeaderDrawsEmptyThePool) {
    Host host(HostOptions{5, ""});
    std::vector<std::string> ldr, unt;
    GeneralFunctions::InitNames(ldr, unt);
    // Copied first because each draw strikes an entry. Sorting both lists then proves that each
    // name came out exactly once, in whatever order.
    const std::vector<std::string> fresh = ldr;
    std::vector<std::string> drawn;
    for (int i = 0; i < 12; ++i) drawn.push_back(GeneralFunctions::GetRandName(ldr));
    EXPECT_EQ(std::count(ldr.begin(), ldr.end(), "X"), 12);
    std::sort(drawn.begin(), drawn.end());
    std::vector<std::string> expected = fresh;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);
}

TEST(RuleTables, ExhaustedPoolDoesNotHang) {
    Host host(HostOptions{1, ""});
    // The script has no numbers, so a spent pool has to be recognised without a draw; an empty
    // list gives X as well.
    host.SetRandom(std::make_unique<ScriptedRandom>(std::vector<double>{}));
    std::vector<std::string> spent(3, "X"), none;
    EXPECT_EQ(GeneralFunctions::GetRandName(spent), "X");
    EXPECT_EQ(GeneralFunctions::GetRandName(none), "X");
}

struct MissionCase {
    int mdx;
    const char* title;
    const char* line1;
    const char* line2;
};

TEST(RuleTables, MissionTexts) {
    const MissionCase cases[] = {
        {0, "Search and Destroy", "Seek out and destroy any NVA-VC in the Area of Operations.",
         "10 pts per unit eliminated, body count wins."},
        {1, "Blocking Force", "Prevent VC units from exfiltrating map at southern trail points.",
         "10 Pts per unit eliminated, VC recieve 10 Pts per unit exfil."},
        {2, "Evade and Escape", "Attempt to exfiltrate US units at northern trail points.",
         "10 Pts per unit eliminated, US recieves 10 Pts per unit exfil."},
        {3, "US Static Defense", "Hold base camp from enemy capture.",
         "100 pts for the objective, 10 pts per unit eliminated."},
        {4, "VC Static Defense", "Capture and secure enemy base camp.",
         "100 pts for the objective, 10 pts per unit eliminated."},
        {5, "Darkhorse Down", "Establish a secure perimeter around downed Huey 'Darkhorse Bravo'.",
         "50 pts for objective, 10 pts per unit eliminated."},
        {6, "MAC-V-SOG Recondo", "Locate hidden VC tunnel entrance. Avoid enemy contact where possible.",
         "50 pts for objective, 10 pts per unit eliminated."},
        {7, "", "", ""},
        {-1, "", "", ""},
    };
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(c.mdx);
        // Filled beforehand so that mission 7 or -1 must clear both lines, not just leave them
        // alone.
        std::string l1 = "stale", l2 = "stale";
        EXPECT_EQ(GeneralFunctions::GetMissionText(c.mdx, l1, l2), c.title);
        EXPECT_EQ(l1, c.line1);
        EXPECT_EQ(l2, c.line2);
    }
}

struct ExtremeCase {
    std::vector<int> ar;
    char typ;
    int index;
    int val;  // unchanged from 99 when the list is empty
};

// The index is returned and the value goes out through val. Among equals the first wins: {3, 1, 1}
// with '-' gives index 1. A sign that is neither '-' nor '+' gives the first element, so {2, 8,
// -3} with '?' gives index 0 and value 2.
TEST(RuleTables, ArrayExtremes) {
    const ExtremeCase cases[] = {
        {{3, 1, 1}, '-', 1, 1},  {{3, 1, 1}, '+', 0, 3}, {{}, '-', -1, 99},      {{}, '+', -1, 99},
        {{4, 9, 9}, '+', 1, 9},  {{2, 8, -3}, '?', 0, 2}, {{7}, '-', 0, 7},        {{5, 2, 8, 2}, '-', 1, 2},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ar) + " " + c.typ);
        int val = 99;
        EXPECT_EQ(GeneralFunctions::GetArrayVal(c.ar, val, c.typ), c.index);
        EXPECT_EQ(val, c.val);
    }
}

struct SortCase {
    std::vector<int> keys, values;
    char typ;
    std::vector<int> sortedKeys, sortedValues;
};

TEST(RuleTables, SortParallelListsKeepsTiesInOrder) {
    // Names for the values, so a row reads as pairs: keys 2, 5, 2 with a, b, c sort upwards to a,
    // c, b, the two 2s keeping their order.
    enum { a = 10, b = 20, c = 30, d = 40 };
    const SortCase cases[] = {
        {{2, 5, 2}, {a, b, c}, '-', {2, 2, 5}, {a, c, b}},
        {{2, 5, 2}, {a, b, c}, '+', {5, 2, 2}, {b, a, c}},
        {{7, 1, 4, 1}, {a, b, c, d}, '-', {1, 1, 4, 7}, {b, d, c, a}},
        {{}, {}, '-', {}, {}},
        // Keys without a usable direction come out in their own order.
        {{3, 1, 2}, {a, b, c}, 'x', {3, 1, 2}, {a, b, c}},
        // Mismatched lengths pair what they can and never read past an end.
        {{3, 1}, {a}, '-', {1, 3}, {a}},
        {{3, 1}, {a, b, c}, '-', {1, 3}, {b, a, c}},
    };
    for (const SortCase& sc : cases) {
        SCOPED_TRACE(testing::PrintToString(sc.keys) + " " + sc.typ);
        // Sorted in place, hence the copies; the call takes the values first, the keys second.
        std::vector<int> keys = sc.keys, values = sc.values;
        GeneralFunctions::SortIntArrays(values, keys, sc.typ);
        EXPECT_EQ(keys, sc.sortedKeys);
        EXPECT_EQ(values, sc.sortedValues);
    }
}

// Just the head goes, so the second 8 stays; an empty list gives -1.
TEST(RuleTables, PopListTakesTheHead) {
    std::vector<int> list{8, 3, 8};
    EXPECT_EQ(GeneralFunctions::PopList(list), 8);
    EXPECT_EQ(list, (std::vector<int>{3, 8}));
    EXPECT_EQ(GeneralFunctions::PopList(list), 3);
    EXPECT_EQ(GeneralFunctions::PopList(list), 8);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(GeneralFunctions::PopList(list), -1);
}

}  // namespace
}  // namespace tf
