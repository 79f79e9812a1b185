// The built simulator, run from outside: its set-up lines must obey the battle's set-up rules, and
// bad command lines must be turned away with one line naming the argument.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A status of -1 means that the program did not exit normally, for instance because a signal ended
// it.
struct SimRun {
    int status = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, so a failed redirection looks like a run
// without output.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the simulator through the shell and waits for it. The arguments are inserted unquoted so
// that the shell splits them at spaces, which means a caller cannot pass an empty word or one with
// blanks without quoting it. The process id in the file names keeps test processes running side by
// side from overwriting each other's output; within one process the runs follow one another and
// reuse the names.
SimRun RunSim(const std::string& args) {
    const std::string base = ::testing::TempDir() + "tf_sim_" + std::to_string(getpid());
    const std::string outPath = base + ".out", errPath = base + ".err";
    const std::string cmd = std::string("'") + TF_SIM_PATH + "' " + args + " >'" + outPath + "' 2>'" + errPath + "'";
    SimRun r;
    int rc = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be extracted before
    // a test can compare it with 0 or 2.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = ReadAll(outPath);
    r.err = ReadAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return r;
}

// The newline that ends the last line adds no empty entry, so "a\nb\n" gives two lines and the
// size equals the number of records printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

// The start-screen choices of one run; vcFire -1 leaves that selector alone.
struct Choices {
    int mission, jungle, usTroops, vcTroops, usFire, vcFire, vcMorale;
};

void PrintTo(const Choices& c, std::ostream* os);

std::string Flags(const Choices& c) {
    std::string f = "--mission " + std::to_string(c.mission) + " --jungle " + std::to_string(c.jungle) +
                    " --us-troops " + std::to_string(c.usTroops) + " --vc-troops " + std::to_string(c.vcTroops) +
                    " --us-fire " + std::to_string(c.usFire) + " --vc-morale " + std::to_string(c.vcMorale);
    // Leaving the flag out differs from passing 0, since the simulator notes whether VC fire
    // support was chosen.
    if (c.vcFire >= 0) f += " --vc-fire " + std::to_string(c.vcFire);
    return f;
}

// GoogleTest finds this overload by argument type and uses it to show a failing parameter as the
// flags that reproduce it.
void PrintTo(const Choices& c, std::ostream* os) { *os << Flags(c); }

std::vector<json> SideUnits(const json& setup, int side) {
    std::vector<json> out;
    for (const json& u : setup["units"])
        if (u["Side"] == side) out.push_back(u);
    return out;
}

// The ASSERT macros return from the enclosing function, so these checkers must return void, and a
// fatal failure leaves only the checker. The calling test has to ask for it separately.
void CheckUnitsStandApart(const json& s, const Choices& c) {
    std::set<int> taken;
    for (const json& u : s["units"]) {
        const int cell = u["Cell"];
        EXPECT_TRUE(u["Side"] == 1 || u["Side"] == 2) << u;
        EXPECT_EQ(u["Status"], 1) << u;
        // Only a side-2 leader sent around the helicopter may find no hex and stand off the map.
        if (cell == -1 && c.mission == 5 && u["Side"] == 2 && u["IsHQ"] == true) continue;
        // These two bounds are fatal because the cell is used as an index into the map list just
        // below.
        ASSERT_GE(cell, 0) << u;
        ASSERT_LT(cell, 576) << u;
        // The insertion reports false when the hex is already in the set, which is how a second
        // unit on the same hex is found.
        EXPECT_TRUE(taken.insert(cell).second) << "two units on hex " << cell;
        const int ip = s["map"]["IP"][cell];
        EXPECT_TRUE(ip != 3 && ip != 4) << "unit on a barricade at " << cell;
    }
}

void CheckSideArrays(const json& s) {
    // Each list has three slots so that sides 1 and 2 can index it directly; slot 0 belongs to
    // neither side and must stay 0.
    for (const char* key : {"CmndDist", "CurFirePts", "MrlBrkPt", "VictoryPts", "MaxCmndPts", "CurCmndPts"}) {
        ASSERT_EQ(s[key].size(), 3u) << key;
        EXPECT_EQ(s[key][0], 0) << key;
    }
    for (int side = 1; side <= 2; ++side) {
        const int pts = s["MaxCmndPts"][side];
        // Command points are an even number from 4 to 12, and both sides start with their full
        // allowance.
        EXPECT_TRUE(pts >= 4 && pts <= 12 && pts % 2 == 0) << "command points " << pts;
        EXPECT_EQ(s["CurCmndPts"][side], pts);
    }
    for (const char* key : {"Type", "Jungle", "IP", "BoobyTrap"}) EXPECT_EQ(s["map"][key].size(), 576u) << key;
}

void CheckTurnsPointsAndBreakPoints(const json& s, const Choices& c) {
    // Mission 0 reports -1 in place of a turn limit. In the others, jungle setting 2 gives 50
    // turns and the lower settings 40.
    const int maxTurn = c.mission == 0 ? -1 : (c.jungle == 2 ? 50 : 40);
    EXPECT_EQ(s["MaxTurn"], maxTurn);
    EXPECT_EQ(s["MrlBrkPt"][1], 33);
    // Side 2's break point varies by seed within a band of ten values around a centre set by
    // morale: morale 1 gives a centre of 50 and so 45 to 54, morale 2 gives 65 to 74.
    const int brk = s["MrlBrkPt"][2], centre = 30 + 20 * c.vcMorale;
    EXPECT_TRUE(brk >= centre - 5 && brk <= centre + 4) << "break point " << brk << " at morale " << c.vcMorale;
    EXPECT_EQ(s["CurFirePts"][1], 2 * c.usFire);
    // Mission 3 gives side 2 four points whatever its selector says.
    EXPECT_EQ(s["CurFirePts"][2], c.mission == 3 ? 4 : 2 * std::max(c.vcFire, 0));
}

void CheckRadios(const json& s, const Choices& c) {
    for (int side = 1; side <= 2; ++side) {
        std::vector<json> radios;
        for (const json& u : SideUnits(s, side))
            if (u["HasRadio"] == true) radios.push_back(u);
        // The VC camp's leader goes without; every other force has exactly one radio, with a leader.
        const size_t want = (side == 2 && c.mission == 4) ? 0 : 1;
        ASSERT_EQ(radios.size(), want) << "side " << side;
        if (want == 0) continue;
        EXPECT_EQ(radios[0]["IsHQ"], true);
        // With three squads the radio must be with the leader whose ID is 2. Side 1 has three in
        // mission 4 whatever was chosen, and elsewhere when the larger troop setting is picked,
        // except in missions 3 and 6, where that setting does not count here. Side 2 has three
        // only in missions 0 to 2 with its larger setting.
        const bool threeUsSquads = side == 1 && (c.mission == 4 || (c.usTroops == 1 && c.mission != 3 && c.mission != 6));
        const bool threeVcSquads = side == 2 && c.vcTroops == 1 && c.mission <= 2;
        if (threeUsSquads || threeVcSquads) {
            EXPECT_EQ(radios[0]["ID"], 2) << "side " << side;
        }
    }
}

void CheckObjective(const json& s, const Choices& c) {
    const json& o = s["VicObj"];
    const int hex = o["Hex"];
    switch (c.mission) {
    case 3: {
        EXPECT_EQ(hex, 432);
        EXPECT_EQ(o["Typ"], 2);
        EXPECT_EQ(o["Val"], 100);
        // The side that holds the objective at the start already owns its 100 points: side 1 in
        // mission 3, side 2 in mission 4.
        EXPECT_EQ(s["VictoryPts"], json({0, 100, 0}));
        std::vector<json> us = SideUnits(s, 1);
        // A multiset keeps duplicates, so the comparison fails on an additional unit even if it
        // stands on a hex that is already listed.
        std::multiset<int> cells;
        for (const json& u : us) cells.insert(u["Cell"].get<int>());
        EXPECT_EQ(cells, (std::multiset<int>{432, 367, 397, 427, 369, 403, 437}));
        for (const json& u : us) {
            const int cell = u["Cell"];
            // The equality works in both directions: the leader must be on the objective hex 432,
            // and nobody else may be there.
            EXPECT_EQ(u["IsHQ"] == true, cell == 432) << u;
            if (cell != 432) {
                EXPECT_EQ(s["map"]["IP"][cell], 1) << "no position under " << u;
            }
        }
        break;
    }
    case 4: {
        EXPECT_EQ(hex, 144);
        EXPECT_EQ(o["Typ"], 1);
        EXPECT_EQ(s["VictoryPts"], json({0, 0, 100}));
        bool leaderOnFlag = false;
        // The flag gathers over all side 2 units, so one leader on hex 144 is enough and the order
        // of the units does not matter.
        for (const json& u : SideUnits(s, 2)) leaderOnFlag |= u["IsHQ"] == true && u["Cell"] == 144;
        EXPECT_TRUE(leaderOnFlag);
        break;
    }
    case 5:
        EXPECT_EQ(hex, 304);
        EXPECT_EQ(o["Typ"], 3);
        EXPECT_EQ(o["Val"], 50);
        break;
    case 6: {
        // The seed decides which of these five hexes is the objective, so a single set-up can only
        // be checked for membership.
        EXPECT_TRUE(hex == 1 || hex == 70 || hex == 44 || hex == 58 || hex == 62) << hex;
        EXPECT_EQ(o["Typ"], 4);
        EXPECT_EQ(s["CmndDist"], json({0, 6, 4}));
        std::vector<json> us = SideUnits(s, 1);
        EXPECT_EQ(us.size(), 4u);
        for (const json& u : us) EXPECT_EQ(u["WpnName"], "CAR") << u;
        break;
    }
    default:
        // Missions 0 to 2 have no objective, which shows as -1 for both the hex and its holder.
        // With a hex set, the holder starts at 0, as checked after the switch.
        EXPECT_EQ(hex, -1);
        EXPECT_EQ(o["Cap"], -1);
        EXPECT_EQ(s["VictoryPts"], json({0, 0, 0}));
    }
    if (hex >= 0) {
        EXPECT_EQ(o["Cap"], 0);
    }
}

class SimSetupRun : public ::testing::TestWithParam<Choices> {};

TEST_P(SimSetupRun, EverySetupObeysTheRules) {
    const Choices c = GetParam();
    // Battle k uses seed + k, so 50 battles cover 50 consecutive seeds. The step of 97 per mission
    // is wider than that and keeps the missions on separate seeds: mission 1 with jungle 2 runs
    // 1099 to 1148, mission 2 with jungle 0 starts at 1194.
    const uint64_t seed = 1000 + 97 * c.mission + c.jungle;
    SimRun r = RunSim("--setup-only --json --battles 50 --seed " + std::to_string(seed) + " " + Flags(c));
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 50u);
    // With --json the seed is announced on stderr, which leaves stdout with nothing but one JSON
    // record per battle.
    EXPECT_NE(r.err.find("seed " + std::to_string(seed)), std::string::npos) << r.err;
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE("battle " + std::to_string(k));
        json s;
        ASSERT_NO_THROW(s = json::parse(lines[k]));
        EXPECT_EQ(s["mission"], c.mission);
        EXPECT_EQ(s["seed"].get<uint64_t>(), seed + k);
        CheckUnitsStandApart(s, c);
        CheckSideArrays(s);
        CheckTurnsPointsAndBreakPoints(s, c);
        CheckRadios(s, c);
        CheckObjective(s, c);
        // A fatal failure inside a checker does not stop this loop by itself; without the return,
        // the remaining battles would add their own failures to the report.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(AllMissions, SimSetupRun,
                         ::testing::Values(Choices{0, 1, 0, 0, 2, -1, 1}, Choices{0, 2, 1, 1, 1, 2, 0},
                                           Choices{1, 2, 1, 0, 3, 1, 2}, Choices{2, 0, 0, 1, 0, 3, 0},
                                           Choices{3, 2, 1, 1, 2, -1, 1}, Choices{3, 0, 0, 0, 1, 0, 2},
                                           Choices{4, 1, 0, 1, 2, 0, 1}, Choices{4, 2, 1, 0, 3, 2, 0},
                                           Choices{5, 2, 1, 1, 2, 1, 2}, Choices{6, 0, 0, 1, 0, 0, 2}),
                         [](const ::testing::TestParamInfo<Choices>& i) {
                             // The test name is built from mission and jungle only. GoogleTest
                             // refuses duplicate names within a suite, so a new row needs a pair
                             // that is not yet in the list, or this name needs another field.
                             return "Mission" + std::to_string(i.param.mission) + "Jungle" +
                                    std::to_string(i.param.jungle);
                         });

TEST(SimCli, NoFlagsGiveTheStartScreensBattle) {
    SimRun r = RunSim("--setup-only --json --seed 77");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    json s = json::parse(lines[0]);
    EXPECT_EQ(s["mission"], 0);
    EXPECT_EQ(s["MaxTurn"], -1);
    // The default US fire support of 2 gives 4 points and the VC default of 0 gives none. The
    // default morale of 1 leads to the break point range of 45 to 54 below.
    EXPECT_EQ(s["CurFirePts"], json({0, 4, 0}));
    const int brk = s["MrlBrkPt"][2];
    EXPECT_TRUE(brk >= 45 && brk <= 54) << brk;
    EXPECT_EQ(SideUnits(s, 1).size(), 9u);  // one US squad: a leader and eight men
}

TEST(SimCli, BattleKReplaysAloneFromSeedPlusK) {
    SimRun batch = RunSim("--setup-only --json --mission 4 --vc-troops 1 --battles 4 --seed 500");
    SimRun alone = RunSim("--setup-only --json --mission 4 --vc-troops 1 --seed 503");
    ASSERT_EQ(batch.status, 0) << batch.err;
    ASSERT_EQ(alone.status, 0) << alone.err;
    std::vector<std::string> lines = Lines(batch.out);
    ASSERT_EQ(lines.size(), 4u);
    // Battle 3 of the batch starting at 500 has seed 503 and must match the lone run byte for
    // byte, so nothing may carry over from the battles before it. The next check makes sure that
    // the match is not just every battle being alike.
    EXPECT_EQ(lines[3], Lines(alone.out).at(0));
    EXPECT_NE(lines[2], lines[3]);
}

TEST(SimCli, WithoutJsonTheSummaryGoesToStdout) {
    SimRun r = RunSim("--setup-only --battles 2 --seed 3");
    ASSERT_EQ(r.status, 0) << r.err;
    // In this mode the summary itself carries the seeds, so stderr must stay empty, and the
    // absence of a brace shows that no JSON slipped in.
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("seed 3"), std::string::npos);
    EXPECT_NE(r.out.find("seed 4"), std::string::npos);
    EXPECT_EQ(r.out.find('{'), std::string::npos);
}

TEST(SimCli, FoughtBattlesPrintTheirOutcome) {
    SimRun r = RunSim("--json --battles 3 --mission 6 --seed 90");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(r.err.find("seed 90"), std::string::npos) << r.err;
    // The sets are compared for equality, so a key added to or dropped from the outcome record
    // must be changed here as well.
    const std::set<std::string> keys = {"mission", "seed", "end_code", "turns", "MaxTurn", "VictoryPts", "kills",
                                        "exfil", "objective_cap", "pulses", "contact", "ms"};
    for (size_t k = 0; k < lines.size(); ++k) {
        json b = json::parse(lines[k]);
        std::set<std::string> got;
        for (auto it = b.begin(); it != b.end(); ++it) got.insert(it.key());
        EXPECT_EQ(got, keys);
        EXPECT_EQ(b["seed"].get<uint64_t>(), 90 + k);
        EXPECT_EQ(b["mission"], 6);
        // An end code of at least 1 shows that the battle reached an ending, which must come
        // within its turn limit and with at least one pulse for each turn.
        EXPECT_GE(b["end_code"].get<int>(), 1);
        EXPECT_LE(b["turns"].get<int>(), b["MaxTurn"].get<int>());
        EXPECT_GE(b["pulses"].get<int>(), b["turns"].get<int>());
        for (const char* side : {"VictoryPts", "kills", "exfil"}) EXPECT_EQ(b[side][0], 0) << side;
    }
}

TEST(SimCli, HelpPrintsUsageAndSucceeds) {
    SimRun r = RunSim("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--setup-only"), std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

TEST(SimCli, BadArgumentsExitTwoWithOneLineNamingThem) {
    // Each row pairs a command line with the flag its message must name. In the last one --json is
    // fine, and the blame must fall on --mission, which lacks its value.
    const std::pair<std::string, std::string> cases[] = {
        {"--mission 7", "--mission"},    {"--jungle", "--jungle"},       {"--us-troops 2", "--us-troops"},
        {"--vc-troops x", "--vc-troops"}, {"--us-fire -1", "--us-fire"}, {"--vc-fire 4", "--vc-fire"},
        {"--vc-morale 3", "--vc-morale"}, {"--battles 0", "--battles"},   {"--seed -5", "--seed"},
        {"--seed 99999999999999999999", "--seed"}, {"--fight", "--fight"}, {"--json --mission", "--mission"},
    };
    for (const auto& [args, named] : cases) {
        SimRun r = RunSim(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        std::vector<std::string> lines = Lines(r.err);
        // This check is fatal because the next one reads the first line, which would not exist if
        // stderr were empty.
        ASSERT_EQ(lines.size(), 1u) << args << ": " << r.err;
        EXPECT_NE(lines[0].find(named), std::string::npos) << args << ": " << lines[0];
    }
}

}  // namespace
