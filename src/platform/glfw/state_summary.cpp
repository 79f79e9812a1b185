/*
 * Gathers the battle's global state, its units, the last report line and the seed into one line of
 * JSON, and writes that to a file, replacing what it held.
 */
#include "platform/glfw/state_summary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/host.h"

namespace tf::desktop {

std::string StateSummary(Host& host) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    nlohmann::json units = nlohmann::json::array();
    for (const UnitType& u : GameManagerCS::Units) units.push_back({{"Side", u.Side}, {"Cell", u.Cell}, {"Status", u.Status}});
    const std::vector<std::string>& report = host.Report();
    nlohmann::json j = {
        {"Status", gs.Status},
        {"MissionType", gs.MissionType},
        {"CurTurn", gs.CurTurn},
        {"MaxTurn", gs.MaxTurn},
        {"HotUnit", gs.HotUnit},
        {"HotHex", gs.HotHex},
        {"ActHex", gs.ActHex},
        {"CurCmndPts", gs.CurCmndPts},
        {"VictoryPts", gs.VictoryPts},
        {"pulses", host.Game().pulseCount},
        {"units", units},
        {"lastReport", report.empty() ? std::string() : report.back()},
        {"seed", host.Seed()},
    };
    // An indent of -1 keeps everything on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteStateFile(const std::string& path, Host& host) {
    std::ofstream out(path, std::ios::trunc);
    // If the file could not be opened, the stream ignores this output and the result is false.
    out << StateSummary(host) << "\n";
    return bool(out);
}

}  // namespace tf::desktop
