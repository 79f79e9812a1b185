// The fire test that passes over enemies beyond the weapon's reach before walking their lines must
// agree with walking every line: the same answer and the same list of targets, in the same order.

#include <gtest/gtest.h>

#include <vector>

#include "agreement_fixture.h"
#include "reference/forms.h"

namespace tf {
namespace {

TEST(AttackAgreement, EveryUnitAtEverySampledPulseFindsTheSameTargets) {
    const std::vector<agreement::BattleCase> cases = {
        {0, 0, 0, 0, 51, 1}, {0, 2, 1, 1, 52, 3}, {1, 1, 0, 1, 53, 1}, {3, 0, 1, 0, 54, 2},
        {4, 1, 0, 0, 55, 1}, {5, 2, 0, 0, 56, 1}, {6, 0, 1, 1, 57, 2},
    };
    int asked = 0, withTargets = 0, aimedHits = 0;
    agreement::AtSampledPulses(cases, [&](Host& host, int pulse) {
        AIManagerCS& ai = host.AI();
        auto& units = GameManagerCS::Units;
        for (int udx = 0; udx < static_cast<int>(units.size()); ++udx) {
            // Any target at all, the hex of each unit in turn (either side), and a hex off the map.
            std::vector<int> hexes = {-1, 600};
            for (const UnitType& t : units) hexes.push_back(t.Cell);
            const std::vector<int> kept = units[udx].canAtk;
            for (int hex : hexes) {
                const bool lit = reference::CanAttack(ai, udx, hex);
                const std::vector<int> litList = units[udx].canAtk;
                const bool fast = ai.CanAttack(udx, hex);
                EXPECT_EQ(lit, fast) << "pulse " << pulse << ", unit " << udx << ", hex " << hex;
                EXPECT_EQ(litList, units[udx].canAtk) << "pulse " << pulse << ", unit " << udx << ", hex " << hex;
                ++asked;
                if (!litList.empty()) ++withTargets;
                if (lit && hex >= 0) ++aimedHits;
            }
            units[udx].canAtk = kept;
        }
    });
    EXPECT_GT(withTargets, asked / 50);
    EXPECT_GT(aimedHits, 100);
}

}  // namespace
}  // namespace tf
