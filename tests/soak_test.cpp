// Whole battles, both sides played by the computer's own tests, with the battle's rules checked
// after every pulse. TF_SOAK_BATTLES sets how many seeds each set-up is fought with (default 2).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/autoplayer.h"
#include "sim/battle_checks.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf::sim {

namespace {

struct Levels {
    int jungle, usTroops, vcTroops, usFire, vcFire, vcMorale;
};

// Between them every value of every start-screen selector.
const Levels kLevels[] = {
    {0, 0, 0, 0, 3, 0},
    {2, 0, 1, 1, 0, 2},
    {1, 1, 1, 3, 2, 1},
};

int SeedsPerSetUp() {
    const char* v = std::getenv("TF_SOAK_BATTLES");
    if (!v) return 2;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end != v && *end == '\0' && n > 0 && n <= 1000 ? static_cast<int>(n) : 2;
}

SimArgs Choose(int mission, const Levels& l) {
    SimArgs a;
    a.mission = mission;
    a.jungle = l.jungle;
    a.usTroops = l.usTroops;
    a.vcTroops = l.vcTroops;
    a.usFire = l.usFire;
    a.vcFire = l.vcFire;
    a.vcFireGiven = true;
    a.vcMorale = l.vcMorale;
    return a;
}

// The first pulse whose state breaks a rule is reported in full; later pulses would only repeat it.
void FightOne(int mission, const Levels& levels, uint64_t seed) {
    BattleRunner runner(Choose(mission, levels), seed);
    runner.SetUp();
    BattleChecks checks;
    bool broken = false;
    auto watch = [&](Host& host) {
        if (broken) return;
        for (const std::string& fault : checks.Look()) {
            ADD_FAILURE() << "pulse " << host.Game().pulseCount << ", turn " << GameManagerCS::GameStats.CurTurn
                          << ": " << fault;
            broken = true;
        }
    };
    const BattleOutcome b = runner.Fight(AutoPlay, watch);
    watch(runner.GetHost());
    EXPECT_EQ(GameManagerCS::GameStats.Status, "OVER") << "turn " << b.turns << " of " << b.maxTurn;
    EXPECT_GE(b.endCode, 1);
    if (b.endCode >= 1) EXPECT_EQ(BattleChecks::EndCodeFault(b.endCode), "");
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, EveryPulseKeepsTheRulesAndTheBattleEnds) {
    const int mission = GetParam();
    const int seeds = SeedsPerSetUp();
    for (size_t lv = 0; lv < std::size(kLevels); ++lv)
        for (int k = 0; k < seeds; ++k) {
            const uint64_t seed = 9000 + 1000 * mission + 100 * lv + k;
            SCOPED_TRACE("mission " + std::to_string(mission) + ", levels " + std::to_string(lv) + ", seed " +
                         std::to_string(seed));
            FightOne(mission, kLevels[lv], seed);
        }
}

INSTANTIATE_TEST_SUITE_P(AllMissions, Soak, testing::Range(0, 7),
                         [](const testing::TestParamInfo<int>& p) { return "Mission" + std::to_string(p.param); });

}  // namespace

}  // namespace tf::sim
