#include <gtest/gtest.h>

#include <string>
#include <iterator>
#include <tuple>
#include <vector>
#include <type_traits>
#include <variant>

#include "sim/autoplayer.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf::sim {

namespace {

// What a battle came to, field by field.
auto Result(const BattleOutcome& b) {
    return std::make_tuple(b.endCode, b.turns, b.maxTurn, b.victoryPts, b.kills, b.exfil, b.objectiveCap, b.pulses,
                           b.contact);
}

// How a display paces the battle: the game speed, the graphics quality (how many trees are
// planted) and whether frames come at a steady 60 Hz or unevenly, as a busy or slow display's do.
struct Pacing {
    const char* what;
    float speed;
    int quality;
    bool uneven;
};

// Frame lengths of a display that stutters: 60 Hz, a dropped frame, a fast monitor, a long stall.
constexpr float kUnevenFrames[] = {1 / 60.0f, 1 / 60.0f, 1 / 30.0f, 1 / 144.0f, 1 / 20.0f, 1 / 75.0f, 1 / 60.0f};

BattleOutcome FightAt(SimArgs a, uint64_t seed, const Pacing& p) {
    a.quality = p.quality;
    BattleRunner runner(a, seed);
    runner.SetUp();
    runner.GetHost().GetClock().SetSpeed(p.speed);
    if (p.uneven) {
        size_t frame = 0;
        runner.SetFramePace([frame]() mutable { return kUnevenFrames[frame++ % std::size(kUnevenFrames)]; });
    }
    return runner.Fight(AutoPlay);
}

SimArgs Choices(int mission) {
    SimArgs a;
    a.mission = mission;
    a.usTroops = 1;
    a.vcTroops = 1;
    a.usFire = 2;
    a.vcFire = 1;
    a.vcFireGiven = true;
    return a;
}

}  // namespace

// Time, frame rate and graphics quality decide nothing in a battle: only draws that are rules come
// from the battle's source, so a seeded battle comes out the same however it is shown.
TEST(GameSpeed, SeededBattlesEndAlikeAtEverySpeed) {
    struct Battle {
        SimArgs set;
        uint64_t seed;
    };
    std::vector<Battle> battles;
    for (int mission = 0; mission < 7; ++mission)
        for (uint64_t seed : {300ull, 6504280649756922181ull}) battles.push_back({Choices(mission), seed + mission});
    // A footstep once drew its length from the rules' source only while none was playing: this one
    // ended at turn 30 at x1 and at turn 34 at x4.
    SimArgs footstep = Choices(1);
    footstep.jungle = 2;
    footstep.usTroops = 0;
    footstep.vcFire = 2;
    footstep.vcMorale = 2;
    battles.push_back({footstep, 6504280649756922181ull});

    const Pacing steady{"x1 steady, medium", 1, 1, false};
    const Pacing others[] = {{"x4 steady, medium", 4, 1, false},
                             {"x1 uneven, low", 1, 0, true},
                             {"x0.5 uneven, medium", 0.5f, 1, true},
                             {"x4 uneven, high", 4, 2, true}};
    for (const Battle& b : battles) {
        SCOPED_TRACE(::testing::Message() << "mission " << b.set.mission << " seed " << b.seed);
        const BattleOutcome normal = FightAt(b.set, b.seed, steady);
        EXPECT_GT(normal.pulses, 0);
        for (const Pacing& p : others) {
            SCOPED_TRACE(p.what);
            EXPECT_EQ(Result(FightAt(b.set, b.seed, p)), Result(normal));
        }
    }
}

TEST(GameSpeed, TheClockScalesEveryWaitAndRefusesNonsense) {
    Clock c(0.1f);
    c.SetSpeed(4);
    int done = 0;
    // The wait is one second of game time. At speed 4 the first step brings 0.8 s, too early; the
    // second adds 0.4 s, and at 1.2 s the call is due.
    c.Invoke([&] { ++done; }, 1.0f);
    c.Step(0.2f);  // 0.8 s of game time
    EXPECT_EQ(done, 0);
    c.Step(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(c.Time(), 1.2, 1e-5);
    // Zero, a negative speed and infinity are ignored, and the last good speed stays in force.
    for (float bad : {0.0f, -1.0f, 1.0f / 0.0f}) {
        c.SetSpeed(bad);
        EXPECT_EQ(c.Speed(), 4.0f);
    }
}

}  // namespace tf::sim

namespace tf {
namespace {

TEST(GameSpeedSetting, ThePressCyclesTheSpeedsAndStoresTheChoice) {
    Host host{HostOptions{3, ""}};
    host.Start();
    Button& b = *host.Find("Btn_GameSpeed")->button;
    EXPECT_EQ(b.label, "Game speed: Normal");
    EXPECT_EQ(host.GetClock().Speed(), 1.0f);
    // The stored number is a place in the cycle, not the speed: x4 is stored as 3, and the next
    // press wraps round to x0.5 at 0.
    const struct {
        const char* label;
        float speed;
        int stored;
    } steps[] = {{"Game speed: Fast x2", 2, 2}, {"Game speed: Very fast x4", 4, 3}, {"Game speed: Slow x0.5", 0.5f, 0}};
    for (const auto& s : steps) {
        b.onClick();
        EXPECT_EQ(b.label, s.label);
        EXPECT_EQ(host.GetClock().Speed(), s.speed);
        EXPECT_EQ(host.Prefs().GetInt("TF_GameSpeed", -1), s.stored);
    }
}

TEST(GameSpeedSetting, AStoredChoiceComesBackAndABadOneIsNormal) {
    const struct {
        const char* what;
        PrefStore::Value stored;
        float speed;
    } cases[] = {{"very fast", 3, 4}, {"out of range", 9, 1}, {"negative", -1, 1}, {"a text", std::string("4"), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host{HostOptions{3, ""}};
        // The value is written with the type it holds, so the text case really stores a string
        // under a key that is read as a number. This comes before Start, which applies the stored
        // choice.
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) host.Prefs().SetInt("TF_GameSpeed", v);
            else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) host.Prefs().SetString("TF_GameSpeed", v);
        }, c.stored);
        host.Start();
        EXPECT_EQ(host.GetClock().Speed(), c.speed);
    }
}

}  // namespace
}  // namespace tf
