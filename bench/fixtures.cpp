/*
 * Wraps a seeded simulator battle so that benchmarks can advance it one frame at a time and time
 * the game logic. Step does the work, and the Advance methods repeat it until a condition holds or
 * Done turns true. Battle state is read from GameManagerCS statics, so only one battle should
 * exist at a time.
 */
#include "fixtures.h"

#include <chrono>

#include "core/game_manager.h"
#include "sim/args.h"
#include "sim/autoplayer.h"

namespace tf::bench {

namespace {

sim::SimArgs Choices(const BattleSetup& s) {
    sim::SimArgs a;
    a.mission = s.mission;
    a.jungle = s.jungle;
    a.usTroops = s.usTroops;
    a.vcTroops = s.vcTroops;
    return a;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

BenchBattle::BenchBattle(const BattleSetup& setup) : runner_(Choices(setup), setup.seed) { runner_.SetUp(); }

bool BenchBattle::Over() const { return GameManagerCS::GameStats.Status == "OVER"; }

bool BenchBattle::Done() { return Over() || Stalled(); }

int BenchBattle::Turn() const { return GameManagerCS::GameStats.CurTurn; }

int BenchBattle::Pulses() { return GetHost().Game().pulseCount; }

// The simulator's own bounds on a battle that never ends.
bool BenchBattle::Stalled() {
    // The turn bound is exclusive: turn kMaxTurns is still played, and the next one counts as
    // stalled.
    return runner_.GetHost().GetClock().TimeExact() >= sim::BattleRunner::kMaxGameSeconds ||
           Turn() > sim::BattleRunner::kMaxTurns;
}

FrameStep BenchBattle::Step() {
    Host& host = GetHost();
    const GameStatsClass& g = GameManagerCS::GameStats;
    FrameStep step;
    const int pulse = Pulses();
    // Remembering the pulse limits the player to one command per pulse, however many frames that
    // pulse lasts.
    if (g.Status == "ACTIVE" && pulse != movedInPulse_) {
        movedInPulse_ = pulse;
        const auto t0 = std::chrono::steady_clock::now();
        sim::AutoPlay(host);
        step.playerMs = MsSince(t0);
    }
    // Read after the player's command, so a change the command itself makes is not credited to the
    // frame.
    const int pulseBefore = Pulses();
    const int turnBefore = Turn();
    const auto t0 = std::chrono::steady_clock::now();
    host.Frame(host.GetClock().FrameSeconds());
    step.frameMs = MsSince(t0);
    step.pulseBegan = Pulses() != pulseBefore;
    step.computerPulse = step.pulseBegan && g.HotSide == g.AI_Sde;
    step.turnBegan = Turn() != turnBefore;
    return step;
}

bool BenchBattle::AdvanceToContact() {
    while (!Done() && GameManagerCS::GameStats.Contact == 0) Step();
    return !Done();
}

bool BenchBattle::AdvanceToNextComputerPulse() {
    // Once contact is made this runs no frames, so repeated calls move from pulse to pulse.
    if (!AdvanceToContact()) return false;
    while (!Done())
        if (Step().computerPulse) return true;
    return false;
}

std::vector<int> BenchBattle::LiveUnits(int side) {
    std::vector<int> out;
    const auto& units = GameManagerCS::Units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i)
        if (units[i].Side == side && units[i].Status > 0 && units[i].Cell >= 0) out.push_back(i);
    return out;
}

std::unique_ptr<BenchBattle> BattleAtContact(BattleSetup setup, int tries) {
    // With seed 1 and 20 tries, seeds 1 to 20 are used; each failed battle is destroyed before the
    // next is built.
    for (int k = 0; k < tries; ++k, ++setup.seed) {
        auto b = std::make_unique<BenchBattle>(setup);
        if (b->AdvanceToContact()) return b;
    }
    return nullptr;
}

}  // namespace tf::bench
