/*
 * Checks two pure steps at the edges of the simulator: turning command-line words into choices,
 * and turning battle state into JSON. The argument tests need no set-up. Each one parses a list of
 * words and inspects either the resulting fields or the error text, and one compares the seed
 * rules with those of the game's own launch options. The JSON tests for set-ups write into the
 * static collections of GameManagerCS and then serialize them, so they share a fixture that clears
 * those collections around each test.
 */
#include <gtest/gtest.h>

#include "platform/launch_options.h"
#include "sim/args.h"
#include "sim/report_json.h"
#include "tanglefire.h"

namespace tf::sim {

namespace {

// The vector parameter lets a test pass a braced list of words directly; an empty list stands for
// a command line without arguments.
ParseResult Parse(std::vector<std::string> a) { return ParseArgs(a); }

}  // namespace

TEST(SimArgs, NoArgumentsGiveTheStartScreenChoices) {
    ParseResult r = Parse({});
    ASSERT_TRUE(r.Ok()) << r.error;
    const SimArgs& a = r.args;
    EXPECT_EQ(a.mission, 0);
    EXPECT_EQ(a.jungle, 1);
    EXPECT_EQ(a.usTroops, 0);
    EXPECT_EQ(a.vcTroops, 0);
    EXPECT_EQ(a.usFire, 2);
    EXPECT_EQ(a.vcFire, 0);
    // The value 0 alone cannot tell a default from a choice, so this flag records whether
    // --vc-fire was present. Mission 3 depends on it: unchosen, the stored VC fire support becomes
    // 2, while a chosen 0 stays 0.
    EXPECT_FALSE(a.vcFireGiven);
    EXPECT_EQ(a.vcMorale, 1);
    EXPECT_FALSE(a.seed.has_value());
    EXPECT_EQ(a.battles, 1);
    EXPECT_FALSE(a.quality.has_value());
    EXPECT_FALSE(a.setupOnly);
    EXPECT_FALSE(a.json);
    EXPECT_FALSE(a.help);
}

TEST(SimArgs, EveryFlagLandsInItsOwnField) {
    // Each value here differs from the default checked in the previous test, so a flag that is
    // accepted but never stored shows up. The seed is the largest unsigned 64-bit number, which a
    // signed or narrower parse could not hold.
    ParseResult r = Parse({"--mission", "6", "--jungle", "2", "--us-troops", "1", "--vc-troops", "1", "--us-fire", "0",
                           "--vc-fire", "3", "--vc-morale", "0", "--seed", "18446744073709551615", "--battles", "50",
                           "--quality", "2", "--setup-only", "--json"});
    ASSERT_TRUE(r.Ok()) << r.error;
    const SimArgs& a = r.args;
    EXPECT_EQ(a.mission, 6);
    EXPECT_EQ(a.jungle, 2);
    EXPECT_EQ(a.usTroops, 1);
    EXPECT_EQ(a.vcTroops, 1);
    EXPECT_EQ(a.usFire, 0);
    EXPECT_EQ(a.vcFire, 3);
    EXPECT_TRUE(a.vcFireGiven);
    EXPECT_EQ(a.vcMorale, 0);
    ASSERT_TRUE(a.seed.has_value());
    EXPECT_EQ(*a.seed, 18446744073709551615ull);
    EXPECT_EQ(a.battles, 50);
    EXPECT_EQ(a.quality, std::optional<int>(2));
    EXPECT_TRUE(a.setupOnly);
    EXPECT_TRUE(a.json);
}

TEST(SimArgs, ValueMayFollowAnEqualsSignAndTheLastOneCounts) {
    // Both spellings may be mixed in one command line: --mission=3 is stored first, then --mission
    // 4 replaces it. Seed 0 must come back as a present value, distinct from no seed at all.
    ParseResult r = Parse({"--mission=3", "--seed=0", "--mission", "4"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.args.mission, 4);
    EXPECT_EQ(*r.args.seed, 0u);
}

TEST(SimArgs, ChoosingVcFireZeroStillCountsAsChosen) {
    ParseResult r = Parse({"--mission", "3", "--vc-fire", "0"});
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.args.vcFireGiven);
    EXPECT_EQ(r.args.vcFire, 0);
}

TEST(SimArgs, HelpWinsOverEverythingElse) {
    // Mission 9 is out of range and stands before --help, yet the result must still be Ok, so an
    // error met earlier may not hide the request for help.
    ParseResult r = Parse({"--mission", "9", "--help"});
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.args.help);
    EXPECT_NE(Usage().find("--vc-morale L"), std::string::npos);
}

TEST(SimArgs, BadArgumentsNameTheArgumentAndWhatItAllows) {
    // Both strings are fragments that the error message must contain: the first identifies the
    // offending word, the second tells the user what would be accepted.
    struct Case {
        std::vector<std::string> argv;
        std::string named, allowed;
    };
    const std::string seedAllowed = "0 to 18446744073709551615";
    // Numbers must be plain digits filling the whole word: a sign, a leading blank, trailing
    // letters and an empty word are all refused. Limits are probed one step outside, such as
    // 1000001 battles or a seed of 18446744073709551616, which no longer fits 64 bits. An unknown
    // flag must be answered with known ones, and in the last row the good --battles 2 must not
    // draw the blame away from --jungle.
    const Case cases[] = {
        {{"--mission", "7"}, "--mission", "0 to 6"},
        {{"--mission", "-1"}, "--mission", "0 to 6"},
        {{"--mission"}, "--mission", "0 to 6"},
        {{"--mission", "2x"}, "--mission", "0 to 6"},
        {{"--mission", " 2"}, "--mission", "0 to 6"},
        {{"--mission", "+2"}, "--mission", "0 to 6"},
        {{"--mission", ""}, "--mission", "0 to 6"},
        {{"--jungle", "3"}, "--jungle", "0 to 2"},
        {{"--us-troops", "2"}, "--us-troops", "0 to 1"},
        {{"--vc-troops", "one"}, "--vc-troops", "0 to 1"},
        {{"--us-fire", "4"}, "--us-fire", "0 to 3"},
        {{"--vc-fire", "99999999999999999999"}, "--vc-fire", "0 to 3"},
        {{"--vc-morale", "3"}, "--vc-morale", "0 to 2"},
        {{"--battles", "0"}, "--battles", "1 to 1000000"},
        {{"--battles", "1000001"}, "--battles", "1 to 1000000"},
        {{"--seed", "-1"}, "--seed", seedAllowed},
        {{"--seed", "18446744073709551616"}, "--seed", seedAllowed},
        {{"--seed", "1.5"}, "--seed", seedAllowed},
        {{"--seed"}, "--seed", seedAllowed},
        {{"--frobnicate"}, "--frobnicate", "--battles"},
        {{"7"}, "'7'", "--mission"},
        {{"--json=1"}, "--json", "no value"},
        {{"--quality", "3"}, "--quality", "0 (low), 1 (medium) or 2 (high)"},
        {{"--quality", "-1"}, "--quality", "0 (low), 1 (medium) or 2 (high)"},
        {{"--quality"}, "--quality", "0 (low), 1 (medium) or 2 (high)"},
        {{"--battles", "2", "--jungle=9"}, "--jungle", "0 to 2"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseArgs(c.argv);
        std::string shown = c.argv[0] + (c.argv.size() > 1 ? " " + c.argv[1] : "");
        EXPECT_FALSE(r.Ok()) << shown;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << shown << " -> " << r.error;
        EXPECT_NE(r.error.find(c.allowed), std::string::npos) << shown << " -> " << r.error;
        // The message has to fit on one line, because the command-line tests expect exactly one
        // line on stderr.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << shown;
    }
}

TEST(SimArgs, MissingValueDoesNotSwallowTheNextFlagSilently) {
    // "--seed --json": the value of --seed is "--json", which is not a number.
    ParseResult r = Parse({"--seed", "--json"});
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("--seed"), std::string::npos);
}

// A seed written down from one program replays in the other, and both refuse the same texts.
TEST(SimArgs, TheSimulatorAndTheGameTakeTheSameSeeds) {
    // Leading zeros do not count against the range, so the long text ending in 42 is a valid seed,
    // while hexadecimal, exponent and decimal-point forms are in the list to be judged alike by
    // both parsers.
    const char* const texts[] = {"0", "7", "18446744073709551615", "000000000000000000000042", "18446744073709551616",
                                 "-1", "+1", " 1", "1 ", "0x10", "1e3", "", "1.0", "\xd9\xa3", "--json"};
    for (const char* t : texts) {
        const ParseResult sim = Parse({"--seed", t});
        const LaunchParse game = ParseLaunchOptions({"--seed", t});
        EXPECT_EQ(sim.Ok(), game.Ok()) << "'" << t << "': " << sim.error << " | " << game.error;
        if (sim.Ok() && game.Ok()) EXPECT_EQ(sim.args.seed, game.opts.seed) << t;
    }
    // The loop only proves that the two parsers agree, which they would also do if both were
    // wrong. These two lines pin the actual verdicts at either side of the limit.
    EXPECT_TRUE(Parse({"--seed", "000000000000000000000042"}).Ok());
    EXPECT_FALSE(Parse({"--seed", "18446744073709551616"}).Ok());
}

TEST(SimArgs, AValueTakingFlagRefusesAFlagAsItsValue) {
    // The first element spells out its type because the loop deduces the element type from it; the
    // bare braced lists that follow cannot supply one.
    for (const std::vector<std::string>& a : {std::vector<std::string>{"--mission", "--json"},
                                              {"--battles", "--setup-only"}, {"--seed", "--battles", "5"}}) {
        const ParseResult r = Parse(a);
        EXPECT_FALSE(r.Ok()) << a[0];
        EXPECT_NE(r.error.find(a[0] + " needs a value"), std::string::npos) << r.error;
    }
    // The offending value is 3000 characters long, so the bound of 160 holds only if the message
    // does not echo it in full.
    const ParseResult huge = Parse({"--mission", std::string(3000, '9')});
    EXPECT_LT(huge.error.size(), 160u) << huge.error;
}

// The battle state is static and outlives a test, so it is cleared before each one to start from
// known contents and again afterwards to leave nothing for later tests.
class SimJson : public ::testing::Test {
protected:
    void SetUp() override { GameManagerCS::ResetCollections(); }
    void TearDown() override { GameManagerCS::ResetCollections(); }
};

TEST_F(SimJson, SetupCarriesTheBattleStateAsRead) {
    GameStatsClass& g = GameManagerCS::GameStats;
    g.MaxTurn = 50;
    g.CmndDist = {0, 6, 4};
    g.CurFirePts = {0, 4, 0};
    g.MrlBrkPt = {0, 33, 47};
    g.VictoryPts = {0, 100, 0};
    g.MaxCmndPts = {0, 8, 6};
    g.CurCmndPts = {0, 7, 6};
    g.VicObj.Hex = 432;
    g.VicObj.Typ = 2;
    g.VicObj.Cap = 0;
    g.VicObj.Val = 100;
    g.VicObj.Name = "US Camp 100 Pts";
    g.VicObj.AdvHexDx = -1;
    UnitType u;
    u.Side = 1, u.ID = 1, u.WpnName = "M-16", u.Name = "Alpha Squad HQ", u.Cell = 432, u.Class = 2, u.Status = 1;
    u.IsHQ = true, u.HasRadio = true, u.Grenades = 3, u.Mine = 1, u.Ammo = 10;
    GameManagerCS::Units = {u};
    // The map has 576 hexes, indexed 0 to 575. The marks below sit on different hexes, including
    // the first and the last, so a shifted index or a swapped list is noticed.
    GameManagerCS::Map.assign(576, MapType{});
    GameManagerCS::Map[575].Type = TerType::Stream;
    GameManagerCS::Map[10].Jungle = 1;
    GameManagerCS::Map[367].IP = 1;
    GameManagerCS::Map[0].BoobyTrap = 2;

    // Mission and seed are passed in, while everything else is read from the static state filled
    // above. This seed needs more than 32 bits, so a narrowing conversion would change it.
    nlohmann::json j = SetupJson(3, 12345678901234ull);
    EXPECT_EQ(j["mission"], 3);
    EXPECT_EQ(j["seed"].get<uint64_t>(), 12345678901234ull);
    EXPECT_EQ(j["MaxTurn"], 50);
    EXPECT_EQ(j["CmndDist"], nlohmann::json({0, 6, 4}));
    EXPECT_EQ(j["CurFirePts"], nlohmann::json({0, 4, 0}));
    EXPECT_EQ(j["MrlBrkPt"], nlohmann::json({0, 33, 47}));
    EXPECT_EQ(j["VictoryPts"], nlohmann::json({0, 100, 0}));
    EXPECT_EQ(j["MaxCmndPts"], nlohmann::json({0, 8, 6}));
    EXPECT_EQ(j["CurCmndPts"], nlohmann::json({0, 7, 6}));
    // Comparing the whole object also fails on a missing or additional key, which checks of single
    // keys would not notice.
    EXPECT_EQ(j["VicObj"], nlohmann::json({{"Hex", 432}, {"Typ", 2}, {"Cap", 0}, {"Val", 100},
                                           {"Name", "US Camp 100 Pts"}, {"AdvHexDx", -1}}));
    ASSERT_EQ(j["units"].size(), 1u);
    EXPECT_EQ(j["units"][0], nlohmann::json({{"Side", 1}, {"ID", 1}, {"WpnName", "M-16"}, {"Name", "Alpha Squad HQ"},
                                             {"Cell", 432}, {"Class", 2}, {"Status", 1}, {"IsHQ", true},
                                             {"HasRadio", true}, {"Grenades", 3}, {"Mine", 1}, {"Ammo", 10}}));
    // The map is written as one list per property, not as a list of hexes, so the same index in
    // all four lists describes the same hex.
    for (const char* key : {"Type", "Jungle", "IP", "BoobyTrap"}) ASSERT_EQ(j["map"][key].size(), 576u) << key;
    EXPECT_EQ(j["map"]["Type"][575], 3);
    EXPECT_EQ(j["map"]["Type"][574], 0);
    EXPECT_EQ(j["map"]["Jungle"][10], 1);
    EXPECT_EQ(j["map"]["IP"][367], 1);
    EXPECT_EQ(j["map"]["BoobyTrap"][0], 2);
}

TEST_F(SimJson, FoughtBattleKeys) {
    BattleOutcome b;
    b.mission = 2, b.seed = 9, b.endCode = 5, b.turns = 17, b.maxTurn = 40;
    b.victoryPts = {0, 30, 20}, b.kills = {0, 2, 3}, b.exfil = {0, 1, 0};
    b.objectiveCap = -1, b.pulses = 321, b.contact = 1, b.ms = 12.5;
    nlohmann::json j = OutcomeJson(b);
    // nlohmann::json reads a braced list of pairs that each start with a string as an object,
    // while {0, 30, 20} becomes an array. The comparison therefore fixes the full set of keys as
    // well as their values.
    EXPECT_EQ(j, nlohmann::json({{"mission", 2}, {"seed", 9}, {"end_code", 5}, {"turns", 17}, {"MaxTurn", 40},
                                 {"VictoryPts", {0, 30, 20}}, {"kills", {0, 2, 3}}, {"exfil", {0, 1, 0}},
                                 {"objective_cap", -1}, {"pulses", 321}, {"contact", 1}, {"ms", 12.5}}));
}

TEST_F(SimJson, LineIsOneLineEvenWithOddBytesInAName) {
    UnitType u;
    // The byte 0xff is not valid UTF-8, on which nlohmann's default dump throws, so JsonLine must
    // replace it. The newline has to leave as an escape, or it would split the record in two.
    u.Name = std::string("Sgt \xff\nBell");
    GameManagerCS::Units = {u};
    std::string line = JsonLine(SetupJson(0, 1));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    nlohmann::json back;
    ASSERT_NO_THROW(back = nlohmann::json::parse(line));
    EXPECT_EQ(back["units"][0]["Name"], "Sgt \xef\xbf\xbd\nBell");  // the odd byte becomes U+FFFD
}

}  // namespace tf::sim
