/*
 * These tests check that a unit's figure on the map matches its record in GM::Units. They create a
 * unit in a fresh battle, change fields of the record, call SetUnitDisplay and read the result
 * back from the figure: the face texture on the figure itself, the plate texture on its _Base
 * child and the badges that are switched on. The later tests cover units that have no figure,
 * indexes out of range and the name lookup that the badge switching depends on.
 */
#include <gtest/gtest.h>

#include "forces_fixture.h"

namespace tf::forces {
namespace {

using GM = GameManagerCS;

// Shown reports badges in this order, so expected lists must follow it too. DECOY is included so
// that a decoy badge left on would be noticed.
const char* const kBadges[] = {"HQ", "PIN", "PANIC", "XKNOWN", "DECOY"};

// The badges a figure shows, in a fixed order.
std::vector<std::string> Shown(int udx) {
    std::vector<std::string> out;
    for (const char* n : kBadges)
        if (GM::GetChildObject(GM::Units[udx].UntObj.get(), n)->activeSelf()) out.push_back(n);
    return out;
}

// Plate and Face both need a unit that still has its figure, as they go straight through UntObj.
std::string Plate(int udx) { return GM::GetChildObject(GM::Units[udx].UntObj.get(), "_Base")->visual->texture; }
std::string Face(int udx) { return GM::Units[udx].UntObj->visual->texture; }

// For side 1, having acted outranks being out of command: an acted unit gets plate 1 either way,
// and only one yet to act shows 0 in command or 2 out of it. Side 2 gets plate 1 whether in
// command or not, so the plate gives nothing away about it.
TEST(UnitDisplay, BasePlateTellsWhoHasActedAndWhoIsOutOfCommand) {
    struct Case {
        int side;
        bool acted, inCmnd;
        int plate;
    } cases[] = {{1, true, true, 1}, {1, true, false, 1}, {1, false, true, 0},
                 {1, false, false, 2}, {2, false, true, 1}, {2, false, false, 1}};
    for (const Case& c : cases) {
        NewBattle b;
        const int u = b.gm().CreateUnit(c.side, c.side == 1 ? "M-16" : "AK-47", "x", 300, false, 1);
        GM::Units[u].TrnAct = c.acted;
        GM::Units[u].InCmnd = c.inCmnd;
        b.gm().SetUnitDisplay(u);
        // On failure the three values print as digits: 110 is side 1, acted, out of command.
        EXPECT_EQ(Plate(u), b.gm().BaseTextures[c.plate]) << c.side << c.acted << c.inCmnd;
    }
}

// An unidentified side 2 unit shows face 1 and XKNOWN alone, even when it is a pinned leader; once
// known, its face and badges follow weapon, rank and status. Side 1 ignores IsKnown, so its first
// two cases show their real face without it. Status 3 gives PIN and 2 gives PANIC.
TEST(UnitDisplay, FaceAndBadgesFollowTheRecord) {
    struct Case {
        int side;
        const char* wpn;
        bool hq, known;
        int status;
        int face;  // index into the face textures
        std::vector<std::string> badges;
    } cases[] = {
        {1, "M-60", false, false, 1, 4, {}},
        {1, "M-16", true, false, 3, 2, {"HQ", "PIN"}},
        {1, "SGN", false, true, 2, 8, {"PANIC"}},
        {2, "AK-47", true, false, 3, 1, {"XKNOWN"}},
        {2, "AK-47", true, true, 1, 3, {"HQ"}},
        {2, "RPG", false, true, 3, 7, {"PIN"}},
        {2, "RPD", false, true, 2, 5, {"PANIC"}},
    };
    for (const Case& c : cases) {
        NewBattle b;
        const int u = b.gm().CreateUnit(c.side, c.wpn, "x", 300, c.hq, 1);
        GM::Units[u].IsKnown = c.known;
        GM::Units[u].Status = c.status;
        b.gm().SetUnitDisplay(u);
        SCOPED_TRACE(testing::Message() << c.side << " " << c.wpn << " status " << c.status << " known " << c.known);
        EXPECT_EQ(Face(u), b.gm().ForceTextures[c.face]);
        EXPECT_EQ(Shown(u), c.badges);
    }
}

TEST(UnitDisplay, IdentifyingAnEnemyLeaderRevealsItsWeaponAndRank) {
    NewBattle b;
    const int u = b.gm().CreateUnit(2, "AK-47", "NVA Squad A HQ", 82, true, 1);
    // SetUnitDisplay has not been called by the test yet, so CreateUnit alone must already give
    // the figure its unidentified look.
    EXPECT_EQ(Face(u), b.gm().ForceTextures[1]);
    EXPECT_EQ(Shown(u), (std::vector<std::string>{"XKNOWN"}));
    GM::Units[u].IsKnown = true;
    b.gm().SetUnitDisplay(u);
    EXPECT_EQ(Face(u), b.gm().ForceTextures[3]);
    EXPECT_EQ(Shown(u), (std::vector<std::string>{"HQ"}));
}

TEST(UnitDisplay, ADecoyBadgeIsOnlyEverHidden) {
    NewBattle b;
    const int u = b.gm().CreateUnit(1, "M-16", "x", 300, false, 1);
    // Switched on by hand; SetUnitDisplay has to switch it off again.
    GM::GetChildObject(GM::Units[u].UntObj.get(), "DECOY")->SetActive(true);
    b.gm().SetUnitDisplay(u);
    EXPECT_TRUE(Shown(u).empty());
}

TEST(UnitDisplay, AUnitOutOfPlayLosesItsFigure) {
    // Any of these statuses takes the unit out of play, while its record stays in Units.
    for (int status : {0, -1, -2}) {
        NewBattle b;
        const int u = b.gm().CreateUnit(1, "M-16", "x", 300, false, 1);
        GM::Units[u].Status = status;
        b.gm().SetUnitDisplay(u);
        EXPECT_FALSE(GM::Units[u].UntObj) << status;
        // An empty box shows that the figure has left the scene, not merely that the record let go
        // of it.
        EXPECT_EQ(b.gm().USForcesBox->ChildCount(), 0u) << status;
        b.gm().SetUnitDisplay(u);  // again, with nothing left to destroy
        EXPECT_FALSE(GM::Units[u].UntObj);
    }
}

TEST(UnitDisplay, AUnitWithoutAFigureOrAnIndexOutOfRangeIsLeftAlone) {
    NewBattle b;
    // A unit created at cell -1 is off the map and gets a record but no figure.
    const int u = b.gm().CreateUnit(2, "AK-47", "off", -1, true, 1);
    b.gm().SetUnitDisplay(u);
    b.gm().TurnOffUnitOverlays(u);
    b.gm().SetUnitOverlay(u, "HQ");
    EXPECT_FALSE(GM::Units[u].UntObj);
    EXPECT_EQ(GM::Units[u].Status, 1);
    // The battle has one unit, so 0 is the only valid index; these calls must return without
    // changing or adding a record.
    for (int bad : {-1, 5}) {
        b.gm().SetUnitDisplay(bad);
        b.gm().TurnOffUnitOverlays(bad);
        b.gm().SetUnitOverlay(bad, "PIN");
    }
    EXPECT_EQ(GM::Units.size(), 1u);
}

TEST(UnitDisplay, OverlaysAreSwitchedByNameAnywhereInTheFigure) {
    NewBattle b;
    const int u = b.gm().CreateUnit(1, "M-16", "x", 300, false, 1);
    SceneObject* fig = GM::Units[u].UntObj.get();
    // A badge nested below another part still counts as part of the figure.
    SceneObject* base = GM::GetChildObject(fig, "_Base");
    // The figure has a PANIC badge of its own as well, so this one is checked through its own
    // reference and not by name.
    SceneRef deep = b.host.GetScene().Create("PANIC", base);
    deep->SetActive(true);
    b.gm().TurnOffUnitOverlays(u);
    EXPECT_FALSE(deep->activeSelf());
    // The base plate is not an overlay and must stay visible.
    EXPECT_TRUE(base->activeSelf());

    b.gm().SetUnitOverlay(u, "PIN");
    EXPECT_EQ(Shown(u), (std::vector<std::string>{"PIN"}));
    // A name that matches nothing changes nothing; in particular, it does not clear the badge
    // already shown.
    b.gm().SetUnitOverlay(u, "NOSUCH");
    EXPECT_EQ(Shown(u), (std::vector<std::string>{"PIN"}));
}

TEST(UnitDisplay, ChildLookupSearchesTheObjectItselfAndHiddenDescendants) {
    NewBattle b;
    const int u = b.gm().CreateUnit(1, "M-16", "Alpha Squad: Ohio", 300, false, 1);
    SceneObject* fig = GM::Units[u].UntObj.get();
    // The search begins with the object itself, and a figure carries its unit's name, so this
    // returns the figure.
    EXPECT_EQ(GM::GetChildObject(fig, "Alpha Squad: Ohio"), fig);
    SceneObject* pin = GM::GetChildObject(fig, "PIN");
    ASSERT_NE(pin, nullptr);
    // Hidden children must be found too, or a badge that was off could not be switched on by name.
    EXPECT_FALSE(pin->activeSelf());
    EXPECT_EQ(pin->Parent(), fig);
    EXPECT_EQ(GM::GetChildObject(fig, "NOSUCH"), nullptr);
    EXPECT_EQ(GM::GetChildObject(nullptr, "PIN"), nullptr);
}

}  // namespace
}  // namespace tf::forces
