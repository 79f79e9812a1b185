/*
 * Checks the sentences that tell the player what a command will do or why it is closed. Ground
 * starts from a lineup with one shooter and two enemies, selects the shooter, and the tests then
 * press hexes or read button tips. Units, map and points are static state of GameManagerCS, so a
 * test changes them directly and builds a new Ground for each case. After such a change the unit
 * has to be selected again before the tips are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "lineup_ground.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// The base lays out the units first, so their indices are ready here. Both enemies are made known,
// and the press on the shooter's own hex selects it.
struct Ground : lineup::Lineup {
    Ground() {
        GM::Units[shooter].Grenades = 2;
        GM::Units[nearer].IsKnown = GM::Units[farther].IsKnown = true;
        Press(GM::Units[shooter].Cell);
    }
    // Runs one frame before reading, so the tip is the one on show after the latest change.
    std::string Tip(int cmd) {
        host.Frame(1.0f / 60);
        return host.UI().CmdButtons[cmd]->button->tooltip;
    }
    // Finds the first hex more than 8 away that is empty and can be entered, so that distance
    // alone is left as the reason for a refusal. Returns -1 if there is none, which the caller
    // must check.
    int FarHex() {
        const int from = GM::Units[shooter].Cell;
        for (int c = 0; c < int(GM::Map.size()); ++c)
            if (MapFunctions::HexDist(from, c) > 8 && GM::Map[c].Unit < 0 && MapFunctions::GetBaseMveCost(c, -1, true) > 0)
                return c;
        return -1;
    }
};

// The first press on a hex marks the way and shows the price; only the second press on the same
// hex moves the unit.
TEST(CommandReasons, AMarkedMoveShowsItsPathAndPrice) {
    Ground g;
    ASSERT_GE(g.shooter, 0);
    const int from = GM::Units[g.shooter].Cell;
    int dest = -1;
    // At least two hexes away, so the path has a mark between the unit and its goal.
    for (int c = 0; c < int(GM::Map.size()) && dest < 0; ++c)
        if (GM::Map[c].canMoveTo && MapFunctions::HexDist(from, c) >= 2) dest = c;
    ASSERT_GE(dest, 0);
    g.Press(dest);
    const std::string shown = g.Preview();
    // A move costs 1 in command and 2 out of it, which also decides between "point" and "points"
    // below.
    const int price = GM::Units[g.shooter].InCmnd ? 1 : 2;
    EXPECT_TRUE(g.Has(shown, "Move to " + MapFunctions::GetHexRowColStr(dest) + ": " +
                                 std::to_string(GM::Map[dest].costFrom) + " movement, " + std::to_string(price) +
                                 (price == 1 ? " command point" : " command points") + ". Press again to move."))
        << shown;
    // The marks run from the hex back to one step from the unit.
    int steps = 0, last = -1;
    // The marks in use come first, so the first inactive one ends the path.
    for (int i = 0; i < 12; ++i) {
        const SceneObject* step = g.host.Find("PathStep " + std::to_string(i));
        if (!step->activeSelf()) break;
        ++steps;
        // A mark does not tell its hex, so the hex is found by matching the mark's position with
        // the hex positions. After the loop, last is the mark nearest the unit.
        for (int c = 0; c < int(GM::Map.size()); ++c) {
            const Vec3 at = MapFunctions::GetHexPosVec(c);
            if (at.x == step->WorldPosition().x && at.z == step->WorldPosition().z) last = c;
        }
    }
    ASSERT_GE(steps, 2);
    EXPECT_EQ(GM::Map[last].visitedFrom, from);
    g.Press(dest);
    EXPECT_EQ(GM::Units[g.shooter].Cell, dest);
    EXPECT_FALSE(g.Has(g.Preview(), "Press again"));
}

TEST(CommandReasons, APressOnAHexOutOfReachSaysWhy) {
    struct Case {
        const char* what;
        int points;
        bool far;
        // The second text stops before the number, because the price depends on whether the unit
        // is in command.
        const char* why;
    };
    const Case cases[] = {
        {"a hex too far", 12, true, ": out of reach this turn."},
        {"no points left", 0, true, ": not enough command points (a move needs "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        ASSERT_GE(g.shooter, 0);
        GM::GameStats.CurCmndPts[1] = c.points;
        // Nothing to fire or throw, so the press marks nothing.
        GM::Units[g.shooter].Ammo = GM::Units[g.shooter].Grenades = 0;
        // Without a radio there is no fire support to aim at the hex either.
        GM::Units[g.shooter].HasRadio = false;
        const int hex = c.far ? g.FarHex() : GM::Units[g.nearer].Cell;
        ASSERT_GE(hex, 0);
        g.Press(hex);
        const std::string shown = g.Preview();
        EXPECT_TRUE(g.Has(shown, "Cannot move to " + MapFunctions::GetHexRowColStr(hex) + c.why)) << shown;
    }
}

// A press on a seen enemy is about firing at it, never about moving there.
TEST(CommandReasons, APressOnAnEnemySaysWhyTheUnitCannotFireAtIt) {
    struct Case {
        const char* what;
        // Changes one thing on a fresh Ground, so each row has a single reason to refuse.
        void (*set)(Ground&);
        const char* why;  // empty: it can fire, and the odds show
    };
    const Case cases[] = {
        {"able to fire", [](Ground&) {}, ""},
        {"out of ammunition", [](Ground& g) { GM::Units[g.shooter].Ammo = 0; }, "out of ammo: reload first"},
        {"after a shot", [](Ground& g) { GM::Units[g.shooter].TrnAct = true; }, "has already acted this turn"},
        {"pinned", [](Ground& g) { GM::Units[g.shooter].Status = 3; }, "pinned: rally first"},
        {"no points left", [](Ground&) { GM::GameStats.CurCmndPts[1] = 0; }, "not enough command points (needs "},
        {"out of range",
         [](Ground& g) {
             // Puts the enemy on an empty hex exactly one step beyond the weapon's range, the
             // nearest distance that must be refused. It is marked sighted after the move, so the
             // press still falls on a seen enemy.
             const int range = GeneralFunctions::GetWpnRng(g.shooter), from = GM::Units[g.shooter].Cell;
             int cell = -1;
             for (int c = 0; c < int(GM::Map.size()) && cell < 0; ++c)
                 if (MapFunctions::HexDist(from, c) == range + 1 && GM::Map[c].Unit < 0) cell = c;
             g.Place(g.nearer, cell);
             GM::Units[g.nearer].Sighted = true;
         },
         "out of range: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        // With no grenades left, the text can only be about firing.
        GM::Units[g.shooter].Grenades = 0;
        c.set(g);
        const int hex = GM::Units[g.nearer].Cell;
        ASSERT_GE(hex, 0);
        g.host.AI().CanAttack(g.shooter, hex);  // the pointer rests on the hex before the press
        g.Press(hex);
        const std::string shown = g.Preview(), at = MapFunctions::GetHexRowColStr(hex);
        EXPECT_FALSE(g.Has(shown, "Cannot move to " + at)) << shown;
        if (*c.why) {
            EXPECT_TRUE(g.Has(shown, "Cannot fire at " + at + ": " + c.why)) << shown;
        } else {
            EXPECT_TRUE(g.Has(shown, "Attack at " + at)) << shown;
            EXPECT_FALSE(g.Has(shown, "Cannot")) << shown;
        }
    }
}

TEST(CommandReasons, AClosedButtonsTipSaysWhy) {
    Ground g;
    ASSERT_GE(g.shooter, 0);
    enum { Attack = 0, Grenade = 2, Reload = 3, FireSupport = 8 };
    const std::string own = g.Tip(Reload);
    EXPECT_TRUE(g.Has(own, "Not now: still has ammunition")) << own;
    EXPECT_TRUE(g.Has(g.Tip(Grenade), "Not now: needs a target hex")) << g.Tip(Grenade);
    if (!GM::Units[g.shooter].IsHQ) EXPECT_TRUE(g.Has(g.Tip(FireSupport), "only a leader with a radio"));
    // An open button's tip is its own again.
    EXPECT_FALSE(g.Has(g.Tip(Attack), "Not now")) << g.Tip(Attack);
    // An empty weapon swaps the two buttons: Attack closes and Reload opens. Selecting the unit
    // again brings the buttons up to date.
    GM::Units[g.shooter].Ammo = 0;
    g.host.UI().SelectUnit(g.shooter);
    EXPECT_TRUE(g.Has(g.Tip(Attack), "Not now: out of ammo")) << g.Tip(Attack);
    EXPECT_FALSE(g.Has(g.Tip(Reload), "Not now")) << g.Tip(Reload);
    // Ammunition is still out, so Reload can now be closed only by its price.
    GM::GameStats.CurCmndPts[1] = 0;
    g.host.UI().SelectUnit(g.shooter);
    EXPECT_TRUE(g.Has(g.Tip(Reload), "Not now: not enough command points (needs ")) << g.Tip(Reload);
}

// The grenade button is closed until a hex is aimed at, but the key still answers with a prompt.
// Pressing the enemy's hex replaces the prompt with the throw's details and opens the button.
TEST(CommandReasons, GrenadeWithoutATargetHexAsksForOne) {
    Ground g;
    ASSERT_GE(g.shooter, 0);
    ASSERT_FALSE(g.host.UI().CmdButtons[2]->button->interactable);
    g.host.GetInput().keysPressed = {'G'};
    EXPECT_TRUE(g.Has(g.Preview(), "Grenade: press a hex within 2 hexes to aim it.")) << g.Preview();
    g.Press(GM::Units[g.nearer].Cell);
    const std::string shown = g.Preview();
    EXPECT_FALSE(g.Has(shown, "press a hex within 2")) << shown;
    EXPECT_TRUE(g.Has(shown, "Grenade at " + MapFunctions::GetHexRowColStr(GM::Units[g.nearer].Cell))) << shown;
    EXPECT_TRUE(g.host.UI().CmdButtons[2]->button->interactable);
}

}  // namespace
}  // namespace tf
