// tanglefire-frame-times: seeded battles of every mission, platoon against platoon in dense
// jungle, with the game logic of every frame timed. Prints one JSON object: for frames, frames
// with the stand-in player's command, computer pulses and computer turns, the count, median,
// 95th and 99th percentiles and the maximum in ms, and per battle the time in frames and in the
// stand-in player's commands; the same per mission under "missions".
#include <cstdlib>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "fixtures.h"
#include "platform/frame_stats.h"

namespace tf::bench {
namespace {

constexpr int kMissions = 7;

struct Timings {
    FrameStats frame, frameWithCommand, pulse, turn;
    double maxFrame = 0, maxFrameWithCommand = 0, maxPulse = 0, maxTurn = 0;
    double framesMs = 0, commandsMs = 0;  // totals
    int battles = 0;

    void Frame(const FrameStep& s) {
        framesMs += s.frameMs;
        commandsMs += s.playerMs;
        Add(frame, maxFrame, s.frameMs);
        Add(frameWithCommand, maxFrameWithCommand, s.frameMs + s.playerMs);
        if (s.computerPulse) Add(pulse, maxPulse, s.frameMs);
    }
    void Turn(double ms) { Add(turn, maxTurn, ms); }

    static void Add(FrameStats& stats, double& max, double ms) {
        stats.Add(ms);
        if (ms > max) max = ms;
    }
};

nlohmann::json Figures(const FrameStats& s, double max) {
    return {{"count", s.Count()}, {"p50", s.Median()}, {"p95", s.Percentile(95)}, {"p99", s.Percentile(99)},
            {"max", max}};
}

nlohmann::json Figures(const Timings& t) {
    return {{"frame", Figures(t.frame, t.maxFrame)},
            {"frame_with_command", Figures(t.frameWithCommand, t.maxFrameWithCommand)},
            {"computer_pulse", Figures(t.pulse, t.maxPulse)},
            {"computer_turn", Figures(t.turn, t.maxTurn)},
            {"per_battle_ms", {{"frames", t.framesMs / t.battles}, {"commands", t.commandsMs / t.battles}}}};
}

// One battle to its end; a computer turn is the sum of its pulses' frames from one turn to the next.
void Fight(const BattleSetup& setup, Timings& mission, Timings& all) {
    BenchBattle battle(setup);
    ++mission.battles;
    ++all.battles;
    double turnMs = 0;
    int turnPulses = 0;
    while (!battle.Done()) {
        const FrameStep s = battle.Step();
        mission.Frame(s);
        all.Frame(s);
        if (s.computerPulse) {
            turnMs += s.frameMs;
            ++turnPulses;
        }
        if (s.turnBegan || battle.Done()) {
            if (turnPulses > 0) {
                mission.Turn(turnMs);
                all.Turn(turnMs);
            }
            turnMs = 0;
            turnPulses = 0;
        }
    }
}

int Run(int battles, uint64_t seed) {
    Timings all;
    nlohmann::json missions = nlohmann::json::array();
    for (int m = 0; m < kMissions; ++m) {
        Timings mission;
        for (int k = 0; k < battles; ++k)
            Fight(BattleSetup{.mission = m, .seed = seed + static_cast<uint64_t>(k)}, mission, all);
        nlohmann::json j = Figures(mission);
        j["mission"] = m;
        missions.push_back(j);
    }
    nlohmann::json out = Figures(all);
    out["battles_per_mission"] = battles;
    out["first_seed"] = seed;
    out["missions"] = missions;
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace
}  // namespace tf::bench

int main(int argc, char** argv) {
    int battles = 3;
    uint64_t seed = 1;
    bool ok = argc % 2 == 1;
    for (int i = 1; ok && i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        char* end = nullptr;
        if (a == "--battles") battles = static_cast<int>(std::strtol(argv[i + 1], &end, 10));
        else if (a == "--seed") seed = std::strtoull(argv[i + 1], &end, 10);
        ok = end && end != argv[i + 1] && *end == '\0';
    }
    if (!ok || battles < 1 || battles > 10000) {
        std::cerr << "usage: tanglefire-frame-times [--battles N (per mission, 1 to 10000)] [--seed S]\n";
        return 2;
    }
    return tf::bench::Run(battles, seed);
}
