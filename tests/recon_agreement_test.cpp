// The recon choice that scores a hex before measuring its distance must agree with gathering every
// hex in range first: the same hex for every unit, and the same draws for the same ties.

#include <gtest/gtest.h>

#include "agreement_fixture.h"
#include "hand_built_battle.h"
#include "reference/forms.h"

namespace tf {
namespace {

using agreement::Drawing;

TEST(ReconAgreement, EveryUnitAtEverySampledPulseChoosesAlike) {
    const std::vector<agreement::BattleCase> cases = {
        {0, 1, 0, 0, 61, 1}, {0, 2, 1, 1, 62, 4}, {2, 0, 0, 0, 63, 1}, {3, 1, 1, 0, 64, 3},
        {4, 2, 0, 1, 65, 2}, {5, 0, 0, 0, 66, 1}, {6, 1, 0, 0, 67, 1},
    };
    int asked = 0, tied = 0, chosen = 0;
    agreement::AtSampledPulses(cases, [&](Host& host, int pulse) {
        ActionManagerCS& am = host.Actions();
        for (int udx = 0; udx < static_cast<int>(GameManagerCS::Units.size()); ++udx) {
            const uint64_t seed = 100000ull * pulse + udx;
            int lit = 0, fast = 0;
            const auto litDraws = Drawing(host.Pf(), seed, [&] { lit = reference::GetBestReconHex(am, udx); });
            const auto fastDraws = Drawing(host.Pf(), seed, [&] { fast = am.GetBestReconHex(udx); });
            EXPECT_EQ(lit, fast) << "pulse " << pulse << ", unit " << udx;
            EXPECT_EQ(litDraws, fastDraws) << "pulse " << pulse << ", unit " << udx;
            ++asked;
            if (!litDraws.empty()) ++tied;
            if (lit >= 0) ++chosen;
        }
    });
    // Ties and real choices must both be common in the sample, or it proves little.
    EXPECT_GT(tied, asked / 10);
    EXPECT_GT(chosen, asked / 4);
}

// Hand-built maps with hidden and seen hexes, positions of both sides, units and the objective
// scattered at random, asked at every reach from none to beyond the map.
TEST(ReconAgreement, ScatteredMapsAtEveryReach) {
    handbuilt::HandBuiltBattle b;
    SeededRandom scatter(77);
    auto& map = GameManagerCS::Map;
    ActionManagerCS& am = b.host.Actions();
    int asked = 0, tied = 0;
    for (int round = 0; round < 40; ++round) {
        for (MapType& m : map) {
            m.Visible = scatter.Range(0, 3) == 0;
            m.IP = scatter.Range(0, 8) == 0 ? scatter.Range(-1, 7) : -1;
            m.Unit = -1;
        }
        GameManagerCS::Units.clear();
        for (int k = 0; k < 16; ++k) {
            const int cell = scatter.Range(0, 576);
            if (map[cell].Unit < 0) b.Place({.side = 1 + k % 2, .cell = cell});
        }
        GameManagerCS::GameStats.VicObj.Hex = scatter.Range(-1, 576);
        for (int reach : {-1, 0, 1, 3, 8, 12, 40}) {
            GameManagerCS::GameStats.ReconRange = reach;
            for (int udx = 0; udx < static_cast<int>(GameManagerCS::Units.size()); ++udx) {
                const uint64_t seed = 1000ull * round + 50ull * (reach + 1) + udx;
                int lit = 0, fast = 0;
                const auto litDraws = Drawing(b.host.Pf(), seed, [&] { lit = reference::GetBestReconHex(am, udx); });
                const auto fastDraws = Drawing(b.host.Pf(), seed, [&] { fast = am.GetBestReconHex(udx); });
                EXPECT_EQ(lit, fast) << "round " << round << ", reach " << reach << ", unit " << udx;
                EXPECT_EQ(litDraws, fastDraws) << "round " << round << ", reach " << reach << ", unit " << udx;
                ++asked;
                if (!litDraws.empty()) ++tied;
            }
        }
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(tied, asked / 4);
}

}  // namespace
}  // namespace tf
