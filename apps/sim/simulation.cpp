#include "sim/simulation.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/random.h"
#include "sim/autoplayer.h"
#include "sim/battle_checks.h"
#include "interface/ui_manager.h"
#include "sim/battle_runner.h"
#include "sim/input_player.h"
#include "sim/record_files.h"
#include "sim/report_json.h"
#include "sim/summary.h"

namespace tf::sim {

namespace {

// A battle whose state breaks a rule is not worth its figures: it fails the run, with the seed.
BattleOutcome FightChecked(BattleRunner& runner, bool byInputs) {
    BattleChecks checks;
    auto watch = [&](Host& host) {
        std::vector<std::string> faults = checks.Look();
        if (!faults.empty())
            throw std::runtime_error("at pulse " + std::to_string(host.Game().pulseCount) + ": " + faults.front());
    };
    BattleOutcome b = runner.Fight(byInputs ? InputPlay : AutoPlay, watch);
    watch(runner.GetHost());
    if (b.endCode > 0)
        if (std::string fault = BattleChecks::EndCodeFault(b.endCode); !fault.empty()) throw std::runtime_error(fault);
    return b;
}

}  // namespace

int RunSimulation(const SimArgs& args, std::ostream& out, std::ostream& err) {
    if (!args.replayFile.empty()) return ReplayRecordFile(args.replayFile, out, err);
    const uint64_t firstSeed = args.seed ? *args.seed : SeededRandom::SystemSeed();
    std::ostream& people = args.json ? err : out;
    RunTotals totals;
    for (int k = 0; k < args.battles; ++k) {
        const uint64_t seed = firstSeed + static_cast<uint64_t>(k);  // wraps past the top, as unsigned does
        try {
            BattleRunner runner(args, seed);
            // The autoplayer calls the rules, nobody looks and no record is written; a recorded
            // battle is played through the interface's buttons, which the views keep.
            const bool recorded = !args.recordDir.empty();
            if (!recorded) runner.GetHost().StopWatching();
            runner.SetUp(recorded);
            if (args.setupOnly) {
                if (args.json) out << JsonLine(SetupJson(args.mission, seed)) << "\n";
                else people << SetupLine(k, seed) << "\n";
                continue;
            }
            BattleOutcome b = FightChecked(runner, !args.recordDir.empty());
            if (std::string why; !args.recordDir.empty() &&
                                 !WriteRecordFile(args.recordDir, runner.GetHost().UI().recorder.Record(), why))
                throw std::runtime_error(why);
            totals.Add(b);
            if (args.json) out << JsonLine(OutcomeJson(b)) << "\n";
            else people << OutcomeLine(k, b) << "\n";
        } catch (const std::exception& e) {
            err << "tanglefire-sim: battle " << k + 1 << " (seed " << seed << ") failed: " << e.what() << "\n";
            return 1;
        }
    }
    people << totals.Text(args.battles, args.mission, firstSeed, args.setupOnly) << "\n";
    return 0;
}

}  // namespace tf::sim
