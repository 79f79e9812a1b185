/*
 * Checks that game speed changes how fast a battle runs but not how it ends, and that the player's
 * choice is kept. Seeded battles are fought at several speeds and compared, the clock is stepped
 * by hand to see when a wait falls due, and the settings button is pressed to follow its label,
 * the clock and the stored value together.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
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

BattleOutcome FightAt(int mission, uint64_t seed, float speed) {
    SimArgs a;
    a.mission = mission;
    a.usTroops = 1;
    a.vcTroops = 1;
    a.usFire = 2;
    a.vcFire = 1;
    a.vcFireGiven = true;
    BattleRunner runner(a, seed);
    runner.SetUp();
    // The speed is set after the setup and before the fight, so runs with the same seed differ in
    // nothing but the clock.
    runner.GetHost().GetClock().SetSpeed(speed);
    return runner.Fight(AutoPlay);
}

}  // namespace

// Slower and faster clocks keep every wait in its place, so a seeded battle comes out the same.
TEST(GameSpeed, SeededBattlesEndAlikeAtEverySpeed) {
    for (int mission = 0; mission < 7; ++mission) {
        const uint64_t seed = 300 + mission;
        SCOPED_TRACE(::testing::Message() << "mission " << mission << " seed " << seed);
        const BattleOutcome normal = FightAt(mission, seed, 1.0f);
        // A battle that never ran would equal itself at every speed, so at least one pulse is
        // required first.
        EXPECT_GT(normal.pulses, 0);
        for (float speed : {0.5f, 4.0f}) {
            SCOPED_TRACE(::testing::Message() << "speed " << speed);
            EXPECT_EQ(Result(FightAt(mission, seed, speed)), Result(normal));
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
