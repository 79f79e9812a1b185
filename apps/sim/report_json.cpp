/*
 * Builds the simulator's JSON objects and turns them into text. SetupJson reads the live battle
 * state, so it must be called after the set-up and before another battle replaces it. OutcomeJson
 * needs only the outcome it is given and does not look at the live state.
 */
#include "sim/report_json.h"

#include "core/game_manager.h"

namespace tf::sim {

namespace {

using nlohmann::json;

// Slot 0 is written too, so a reader finds side 1 at position 1 and side 2 at position 2.
json Sides(const SideArray& a) { return json::array({a[0], a[1], a[2]}); }

json Objective(const ObjectiveType& o) {
    return {{"Hex", o.Hex}, {"Typ", o.Typ}, {"Cap", o.Cap}, {"Val", o.Val}, {"Name", o.Name}, {"AdvHexDx", o.AdvHexDx}};
}

json Unit(const UnitType& u) {
    return {{"Side", u.Side},         {"ID", u.ID},         {"WpnName", u.WpnName},   {"Name", u.Name},
            {"Cell", u.Cell},         {"Class", u.Class},   {"Status", u.Status},     {"IsHQ", u.IsHQ},
            {"HasRadio", u.HasRadio}, {"Grenades", u.Grenades}, {"Mine", u.Mine},     {"Ammo", u.Ammo}};
}

json MapLists(const std::vector<MapType>& map) {
    // Four lists in step: entry k of each belongs to the same element of the map. Starting from
    // json::array() makes an empty map give [] and not null.
    json type = json::array(), jungle = json::array(), ip = json::array(), trap = json::array();
    for (const MapType& m : map) {
        type.push_back(m.Type);
        jungle.push_back(m.Jungle);
        ip.push_back(m.IP);
        trap.push_back(m.BoobyTrap);
    }
    return {{"Type", type}, {"Jungle", jungle}, {"IP", ip}, {"BoobyTrap", trap}};
}

}  // namespace

json SetupJson(int mission, uint64_t seed) {
    const GameStatsClass& g = GameManagerCS::GameStats;
    json units = json::array();
    for (const UnitType& u : GameManagerCS::Units) units.push_back(Unit(u));
    return {{"mission", mission},
            {"seed", seed},
            {"MaxTurn", g.MaxTurn},
            {"CmndDist", Sides(g.CmndDist)},
            {"CurFirePts", Sides(g.CurFirePts)},
            {"MrlBrkPt", Sides(g.MrlBrkPt)},
            {"VictoryPts", Sides(g.VictoryPts)},
            {"MaxCmndPts", Sides(g.MaxCmndPts)},
            {"CurCmndPts", Sides(g.CurCmndPts)},
            {"VicObj", Objective(g.VicObj)},
            {"units", units},
            {"map", MapLists(GameManagerCS::Map)}};
}

json OutcomeJson(const BattleOutcome& b) {
    return {{"mission", b.mission},     {"seed", b.seed},
            {"end_code", b.endCode},    {"turns", b.turns},
            {"MaxTurn", b.maxTurn},     {"VictoryPts", Sides(b.victoryPts)},
            {"kills", Sides(b.kills)},  {"exfil", Sides(b.exfil)},
            {"objective_cap", b.objectiveCap}, {"pulses", b.pulses},
            {"contact", b.contact},     {"ms", b.ms}};
}

// An indent of -1 keeps the object on one line. The replace handler puts a substitute character
// where a string is not valid UTF-8, while the default handler would throw.
std::string JsonLine(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace tf::sim
