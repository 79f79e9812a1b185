#include <gtest/gtest.h>

#include <string>

#include "tanglefire.h"

namespace tf {
namespace {

// The named rows must stay where the weapon table puts each weapon, and the two kinds of weapon
// the rules treat apart must be the ones the table names.
TEST(Vocabulary, WeaponRowsNameTheirWeaponsInTheTable) {
    GeneralFunctions::InitWeapons();
    struct Row {
        int wpn;
        const char* name;
        bool launcher, heavy;
    };
    const Row rows[] = {
        {kUSGeneric, "US GENERIC ", false, false}, {kVCGeneric, "VC GENERIC ", false, false},
        {kM16, "M-16", false, false},              {kAK47, "AK-47", false, false},
        {kM60, "M-60", false, true},               {kRPD, "RPD", false, true},
        {kM79, "M-79", true, false},               {kRPG, "RPG", true, true},
        {kShotGun, "Shot Gun", false, false},      {kSKS, "SKS", false, false},
        {kCAR15, "CAR-15", false, false},
    };
    ASSERT_EQ(GameManagerCS::Weapons.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(GameManagerCS::Weapons[r.wpn].Name, r.name);
        EXPECT_EQ(IsLauncher(r.wpn), r.launcher);
        EXPECT_EQ(IsHeavyWeapon(r.wpn), r.heavy);
    }
}

}  // namespace
}  // namespace tf
