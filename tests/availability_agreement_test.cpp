// The availability tests that clear the move grid once must agree with clearing it before the
// movement search and again inside it: the same flags, marks, cleared overlay and draws.

#include <gtest/gtest.h>

#include <vector>

#include "agreement_fixture.h"
#include "reference/forms.h"

namespace tf {
namespace {

using agreement::Drawing;
using agreement::MoveMarks;

// The availability results of one unit. The defaulted comparison covers each field, including the
// order of the target list.
struct Flags {
    bool move, cap, recon, rally, ent, reload, fs, grenade, mine;
    int exfil;
    std::vector<int> atk;
    bool operator==(const Flags&) const = default;
};

// The values are matched to the fields of Flags by position, so both lists must keep the same
// order; swapping two bools would still compile.
Flags FlagsOf(const UnitType& u) {
    return {u.canMove,   u.canCaptureObj, u.canRecon,   u.canRally, u.canEntrench, u.canReLoad,
            u.canCallFS, u.canGrenade,    u.canMine,    u.canExfil, u.canAtk};
}

// A marker left on the overlay, as the interface leaves one for a reachable hex.
void LeaveMarker(Host& host) {
    if (host.UI().MoveOverlay) host.GetScene().Create("_tmpMarker", host.UI().MoveOverlay.get());
}

size_t Markers(Host& host) { return host.UI().MoveOverlay ? host.UI().MoveOverlay->ChildCount() : 0; }

TEST(AvailabilityAgreement, EveryUnitAtEverySampledPulseGetsTheSameFlags) {
    const std::vector<agreement::BattleCase> cases = {
        {0, 0, 0, 0, 31, 2}, {0, 2, 1, 1, 32, 6}, {1, 1, 0, 1, 33, 2}, {2, 2, 0, 0, 34, 2},
        {3, 0, 1, 0, 35, 4}, {4, 1, 0, 0, 36, 2}, {5, 2, 0, 0, 37, 2}, {6, 0, 1, 1, 38, 4},
    };
    int asked = 0, moving = 0, withDraws = 0;
    agreement::AtSampledPulses(cases, [&](Host& host, int pulse) {
        AIManagerCS& ai = host.AI();
        const MoveMarks before = MoveMarks::Take();
        auto& units = GameManagerCS::Units;
        for (int udx = 0; udx < static_cast<int>(units.size()); ++udx) {
            const UnitType kept = units[udx];
            // Both forms run from the same seed, which makes their draws comparable. Pulse 2, unit
            // 3 gives 10003, so units get different seeds.
            const uint64_t seed = 5000ull * pulse + udx;
            LeaveMarker(host);
            const auto litDraws = Drawing(host.Pf(), seed, [&] { reference::GetUnitActions(ai, udx); });
            const Flags lit = FlagsOf(units[udx]);
            const MoveMarks litMarks = MoveMarks::Take();
            EXPECT_EQ(Markers(host), 0u);
            // The reference run has just removed its marker, so a new one is needed to see that
            // the fast form clears the overlay too.
            LeaveMarker(host);
            const auto fastDraws = Drawing(host.Pf(), seed, [&] { ai.GetUnitActions(udx); });
            EXPECT_TRUE(lit == FlagsOf(units[udx])) << "pulse " << pulse << ", unit " << udx;
            EXPECT_TRUE(litMarks == MoveMarks::Take()) << "pulse " << pulse << ", unit " << udx;
            EXPECT_EQ(litDraws, fastDraws) << "pulse " << pulse << ", unit " << udx;
            EXPECT_EQ(Markers(host), 0u) << "pulse " << pulse << ", unit " << udx;
            ++asked;
            if (lit.move) ++moving;
            if (!litDraws.empty()) ++withDraws;
            // Puts the unit back, so that the next one is judged in the battle as sampled and not
            // as changed by these calls.
            units[udx] = kept;
        }
        // Restores the move marks before the battle plays on, so the comparison does not influence
        // later pulses.
        before.Put();
    });
    // Agreement would mean little if hardly any unit could move or drew a number, so a minimum
    // share of both is required.
    EXPECT_GT(moving, asked / 10);
    EXPECT_GT(withDraws, asked / 20);
}

}  // namespace
}  // namespace tf
