/*
 * Checks which hexes SetActionHex accepts for a unit, and what accepting one does to the marker
 * and to the unit's attack list. Each table row starts from a fresh field with the acting unit at
 * column 10 of row 8, and its setUp changes that unit or adds an enemy before the call. A hex's
 * distance is therefore its column minus 10.
 */
#include <gtest/gtest.h>

#include "opponent_ground.h"

namespace tf {
namespace {

using namespace opponent;

int Row8(int col) { return CellAt(8, col); }

// With no movement left the hex can't qualify as a move, so a row that calls this tests its one
// other reason alone.
void Rooted(Field& f, int us) { f.Unit(us).MVC = 0; }

TEST(ActionHex, AHexQualifiesByMoveGrenadeFireSupportOrTarget) {
    struct Case {
        const char* name;
        int cell;
        void (*setUp)(Field&, int);
        bool marked;
    };
    const Case cases[] = {
        {"within a move", Row8(12), [](Field&, int) {}, true},
        {"nothing to do there", Row8(12), Rooted, false},
        {"grenade range", Row8(12),
         [](Field& f, int us) {
             Rooted(f, us);
             f.Unit(us).Grenades = 1;
         },
         true},
        {"beyond grenade range", Row8(13),
         [](Field& f, int us) {
             Rooted(f, us);
             f.Unit(us).Grenades = 1;
         },
         false},
        {"artillery range", Row8(17),
         [](Field& f, int us) {
             Rooted(f, us);
             f.Unit(us).IsHQ = f.Unit(us).HasRadio = true;
             f.Stats().CurFirePts[1] = 1;
         },
         true},
        {"beyond artillery range", Row8(19),
         [](Field& f, int us) {
             Rooted(f, us);
             f.Unit(us).IsHQ = f.Unit(us).HasRadio = true;
             f.Stats().CurFirePts[1] = 1;
         },
         false},
        {"enemy in weapon range", Row8(14),
         [](Field& f, int us) {
             Rooted(f, us);
             f.Soldier(2, Row8(14));
         },
         true},
        {"enemy beyond weapon range", Row8(16),
         [](Field& f, int us) {
             Rooted(f, us);
             f.Soldier(2, Row8(16));
         },
         false},
        {"unit has acted", Row8(12), [](Field& f, int us) { f.Unit(us).TrnAct = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        const int us = f.Soldier(1, Row8(10));
        // Column 17 is 7 hexes off, inside this range of 8; column 19 is 9 off, beyond it.
        f.Stats().ArtyRange = 8;
        c.setUp(f, us);
        UIManagerCS& ui = f.host.UI();
        // The marker starts shown and ActHex holds another hex, so a refusal passes only if the
        // call hides the marker and resets ActHex to -1.
        ui.ActHex->SetActive(true);
        f.Stats().ActHex = Row8(3);
        ui.SetActionHex(us, c.cell);
        EXPECT_EQ(f.Stats().ActHex, c.marked ? c.cell : -1);
        EXPECT_EQ(ui.ActHex->activeSelf(), c.marked);
        if (c.marked) {
            const Vec3 at = ui.ActHex->WorldPosition(), want = MapFunctions::GetHexPosVec(c.cell);
            EXPECT_FLOAT_EQ(at.x, want.x);
            EXPECT_FLOAT_EQ(at.z, want.z);
        }
    }
}

TEST(ActionHex, ChoosingATargetListsItForTheAttack) {
    Field f;
    const int us = f.Soldier(1, Row8(10));
    const int near = f.Soldier(2, Row8(12));
    const int far = f.Soldier(2, Row8(13));
    f.host.UI().SetActionHex(us, Row8(12));
    EXPECT_EQ(f.Stats().ActHex, Row8(12));
    // The far unit is already on the field, yet only the one in the chosen hex is listed.
    EXPECT_EQ(f.Unit(us).canAtk, std::vector<int>{near});
    f.host.UI().SetActionHex(us, -1);
    EXPECT_EQ(f.Stats().ActHex, -1);
    f.host.UI().SetActionHex(us, Row8(13));
    // After the clearing call and the second choice the list holds both targets, in the order
    // chosen.
    EXPECT_EQ(f.Unit(us).canAtk, (std::vector<int>{near, far}));
}

}  // namespace
}  // namespace tf
