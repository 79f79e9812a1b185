#include "sim/simulation.h"

#include <exception>

#include "platform/random.h"
#include "sim/battle_runner.h"
#include "sim/report_json.h"
#include "sim/summary.h"

namespace tf::sim {

int RunSimulation(const SimArgs& args, std::ostream& out, std::ostream& err) {
    const uint64_t firstSeed = args.seed ? *args.seed : SeededRandom::SystemSeed();
    std::ostream& people = args.json ? err : out;
    RunTotals totals;
    for (int k = 0; k < args.battles; ++k) {
        const uint64_t seed = firstSeed + static_cast<uint64_t>(k);  // wraps past the top, as unsigned does
        try {
            BattleRunner runner(args, seed);
            runner.SetUp();
            if (args.setupOnly) {
                if (args.json) out << JsonLine(SetupJson(args.mission, seed)) << "\n";
                else people << SetupLine(k, seed) << "\n";
                continue;
            }
            BattleOutcome b = runner.Fight();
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
