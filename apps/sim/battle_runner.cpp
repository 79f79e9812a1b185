/*
 * Plays one battle from start-up to result on the host's clock, not in real time. SetUp must run
 * before Fight, which takes turns between the player's move and a frame until the battle ends or a
 * bound is passed. Tally then reads the result from the game manager's state.
 */
#include "sim/battle_runner.h"

#include <chrono>

#include "core/battle_choices.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "rules/action_manager.h"

namespace tf::sim {

BattleRunner::BattleRunner(const SimArgs& choices, uint64_t seed)
    : choices_(choices), seed_(seed), host_(HostOptions{seed, "", false}) {}

void BattleRunner::SetUp(bool keepRecord) {
    host_.Start();
    // Set before StartBattle, so the choice already holds when the battle opens.
    host_.UI().recorder.enabled = keepRecord;
    ApplyChoices();
    host_.UI().StartBattle();
}

void BattleRunner::ApplyChoices() {
    // Picked as a player would on the start screen, before the battle plants its trees.
    if (choices_.quality) ChooseQuality(host_, *choices_.quality);
    ApplyBattleChoices(host_, choices_);
}

void BattleRunner::EndTurn(Host& host) {
    GameManagerCS::GameStats.CurCmndPts[1] = 0;
    host.GetClock().Start(host.Game().RunNextPulse(0));
}

BattleOutcome BattleRunner::Fight(const PlayerMove& move, const PulseWatch& watch) {
    const auto start = std::chrono::steady_clock::now();
    const GameStatsClass& g = GameManagerCS::GameStats;
    GameManagerCS& gm = host_.Game();
    Clock& clock = host_.GetClock();
    // The battle opens in side 1's pulse before any pulse routine has run.
    int movedInPulse = -1;
    int watchedPulse = -1;
    // Whether the player's move reached into the battle since the last frame; the watch only reads.
    bool touched = true;
    // Calls the watch once for each new pulse count, however many frames the pulse lasts.
    auto look = [&] {
        if (!watch || gm.pulseCount == watchedPulse) return;
        watchedPulse = gm.pulseCount;
        watch(host_);
    };
    look();
    while (g.Status != kStatusOver && clock.TimeExact() < kMaxGameSeconds && g.CurTurn <= kMaxTurns) {
        // The status can stay active for several frames while the next pulse waits out its delay;
        // the count keeps the player to one move per pulse.
        if (g.Status == kStatusActive && gm.pulseCount != movedInPulse) {
            movedInPulse = gm.pulseCount;
            move(host_);
            touched = true;
        }
        const float dt = pace_ ? pace_() : clock.FrameSeconds();
        // The first frame and the one after each move are full frames; the others go through
        // QuietFrame.
        touched ? host_.Frame(dt) : host_.QuietFrame(dt);
        touched = false;
        look();
    }
    const bool over = g.Status == kStatusOver;
    if (over) host_.Advance(1.5f);  // let the after-action report come up
    int endCode = over ? host_.Actions().IsMsnOver() : 0;
    // Covers moves, watches and the closing advance, but not SetUp.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return Tally(endCode, ms);
}

BattleOutcome BattleRunner::Tally(int endCode, double ms) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    BattleOutcome b;
    b.mission = choices_.mission;
    b.seed = seed_;
    b.endCode = endCode;
    b.turns = g.CurTurn;
    b.maxTurn = g.MaxTurn;
    b.victoryPts = g.VictoryPts;
    // A unit at status 0 counts for the other side: 3 - 1 credits side 2, and 3 - 2 credits side
    // 1.
    for (const UnitType& u : GameManagerCS::Units)
        if (u.Status == 0 && (u.Side == 1 || u.Side == 2)) ++b.kills[3 - u.Side];
    for (int s = 1; s <= 2; ++s) b.exfil[s] = host_.Actions().GetExfilCt(s);
    b.objectiveCap = g.VicObj.Cap;
    b.pulses = host_.Game().pulseCount;
    b.contact = g.Contact;
    b.ms = ms;
    return b;
}

}  // namespace tf::sim
