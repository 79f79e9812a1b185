// The movement search that passes over reached hexes before pricing them must agree with pricing
// every neighbour: the same count, the same marks on every hex, the same draws.

#include <gtest/gtest.h>

#include <vector>

#include "agreement_fixture.h"
#include "reference/forms.h"

namespace tf {
namespace {

using agreement::Drawing;
using agreement::MoveMarks;

struct Tally {
    int searches = 0, withMoves = 0, fleeing = 0, fleeingWithDraws = 0;
};

void CompareSearch(Host& host, int udx, uint64_t seed, Tally& t) {
    AIManagerCS& ai = host.AI();
    int lit = 0, fast = 0;
    const auto litDraws = Drawing(host.Pf(), seed, [&] { lit = reference::GetAllMoves(ai, udx, 0, 0); });
    const MoveMarks litMarks = MoveMarks::Take();
    const auto fastDraws = Drawing(host.Pf(), seed, [&] { fast = ai.GetAllMoves(udx, 0, 0); });
    EXPECT_EQ(lit, fast) << "unit " << udx;
    EXPECT_TRUE(litMarks == MoveMarks::Take()) << "unit " << udx;
    EXPECT_EQ(litDraws, fastDraws) << "unit " << udx;
    ++t.searches;
    if (lit > 0) ++t.withMoves;
    if (GameManagerCS::Units[udx].Status == 2) {
        ++t.fleeing;
        if (!litDraws.empty()) ++t.fleeingWithDraws;
    }
}

TEST(MoveSearchAgreement, EveryUnitAtEverySampledPulseReachesTheSameHexes) {
    const std::vector<agreement::BattleCase> cases = {
        {0, 0, 0, 0, 41, 2}, {0, 2, 1, 1, 42, 6}, {1, 1, 0, 1, 43, 3}, {2, 2, 0, 0, 44, 2},
        {3, 0, 1, 0, 45, 4}, {4, 1, 0, 0, 46, 3}, {6, 0, 1, 1, 47, 4},
    };
    Tally t;
    agreement::AtSampledPulses(cases, [&](Host& host, int pulse) {
        const MoveMarks before = MoveMarks::Take();
        auto& units = GameManagerCS::Units;
        for (int udx = 0; udx < static_cast<int>(units.size()); ++udx) {
            UnitType& u = units[udx];
            CompareSearch(host, udx, 7000ull * pulse + udx, t);
            // Each ready unit searched once more as if panicked, unacted and with its full move:
            // the falling-back rule and its tie draws get their share of the sample.
            if (u.Status != 1) continue;
            const UnitType kept = u;
            u.Status = 2;
            u.TrnAct = false;
            u.MVC = u.MVP;
            CompareSearch(host, udx, 9000ull * pulse + udx, t);
            u = kept;
        }
        before.Put();
    });
    EXPECT_GT(t.withMoves, t.searches / 4);
    EXPECT_GT(t.fleeingWithDraws, t.fleeing / 10);
}

}  // namespace
}  // namespace tf
