/*
 * Checks the parsing of the command line and the text that explains it. ParseLaunchOptions takes
 * the arguments and returns a LaunchParse, which holds either the filled options or an error of
 * one line; the tests look at Ok before they rely on the options. Quoted shortens an argument for
 * that error line. The last test compares LaunchUsage with LaunchHelp, so an option added to the
 * usage line needs its own line in the help too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/launch_options.h"

namespace tf {
namespace {

TEST(LaunchOptions, NoArgumentsPlayWithTheDefaults) {
    const LaunchParse p = ParseLaunchOptions({});
    ASSERT_TRUE(p.Ok());
    // The seed is optional, so that none given stays distinct from a seed of 0.
    EXPECT_FALSE(p.opts.seed);
    EXPECT_EQ(p.opts.prefsPath, "");
    EXPECT_EQ(p.opts.smokeFrames, 0);
    EXPECT_FALSE(p.opts.frameStats);
    EXPECT_EQ(p.opts.width, 1280);
    EXPECT_EQ(p.opts.height, 720);
    // Tells the default 1280 x 720 apart from the same size asked for on the command line.
    EXPECT_FALSE(p.opts.sizeGiven);
}

TEST(LaunchOptions, EveryOptionIsRead) {
    const LaunchParse p = ParseLaunchOptions({"--seed", "18446744073709551615", "--prefs", "/tmp/p.txt", "--frame-stats",
                                              "--smoke", "30", "--shot", "out.png", "--state-file", "s.json", "--size",
                                              "800x600"});
    ASSERT_TRUE(p.Ok()) << p.error;
    // The largest 64-bit unsigned value, 2^64 - 1. One more is refused in the table of bad
    // arguments and does not wrap round to 0.
    EXPECT_EQ(*p.opts.seed, 18446744073709551615ull);
    EXPECT_EQ(p.opts.prefsPath, "/tmp/p.txt");
    EXPECT_TRUE(p.opts.frameStats);
    EXPECT_EQ(p.opts.smokeFrames, 30);
    EXPECT_EQ(p.opts.shotPath, "out.png");
    EXPECT_EQ(p.opts.stateFile, "s.json");
    EXPECT_EQ(p.opts.width, 800);
    EXPECT_EQ(p.opts.height, 600);
    EXPECT_TRUE(p.opts.sizeGiven);
}

TEST(LaunchOptions, StartBattleTakesTheSimulatorsSetUpFlags) {
    const LaunchParse plain = ParseLaunchOptions({"--start-battle"});
    ASSERT_TRUE(plain.Ok()) << plain.error;
    EXPECT_TRUE(plain.opts.startBattle);
    EXPECT_EQ(plain.opts.choices.jungle, 1);
    EXPECT_FALSE(plain.opts.choices.vcFireGiven);
    const LaunchParse p = ParseLaunchOptions({"--start-battle", "--mission", "6", "--jungle", "2", "--us-troops", "1",
                                              "--vc-troops", "1", "--us-fire", "0", "--vc-fire", "0", "--vc-morale",
                                              "2", "--quality", "0", "--seed", "3", "--smoke", "100", "--smoke-pan"});
    ASSERT_TRUE(p.Ok()) << p.error;
    const BattleChoices& c = p.opts.choices;
    EXPECT_EQ(c.mission, 6);
    EXPECT_EQ(c.jungle, 2);
    EXPECT_EQ(c.usTroops, 1);
    EXPECT_EQ(c.vcTroops, 1);
    EXPECT_EQ(c.usFire, 0);
    EXPECT_EQ(c.vcFire, 0);
    EXPECT_TRUE(c.vcFireGiven);  // chosen, even at the value the selector opens on
    EXPECT_EQ(c.vcMorale, 2);
    EXPECT_EQ(p.opts.smokeFrames, 100);
    EXPECT_TRUE(p.opts.smokePan);
    EXPECT_FALSE(plain.opts.smokePan);
    // Compared as an optional because 0 (low) is a real choice: a quality of 0 must differ from no
    // quality given.
    EXPECT_EQ(p.opts.quality, std::optional<int>(0));
    EXPECT_FALSE(plain.opts.quality);
}

TEST(LaunchOptions, BadArgumentsNameTheArgumentInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Each row pairs arguments with a piece of text its error must contain. Numbers are refused
    // just outside their range, as mission 7 is when 0 to 6 exist, and both sides of a size are
    // checked, so 3841x100 and 100x2161 each fail. An option that needs a value does not swallow a
    // following flag: '--seed --smoke 5' complains about '--smoke'. Battle options without
    // --start-battle are errors, and --smoke-pan needs both --smoke and --start-battle.
    const Case cases[] = {
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--prefs"}, "--prefs"},
        {{"--prefs", ""}, "--prefs"},
        {{"--smoke", "0"}, "--smoke"},
        {{"--smoke", "1000001"}, "--smoke"},
        {{"--size", "800"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"--frame-stats", "extra"}, "extra"},
        {{"--start-battle", "--mission", "7"}, "--mission"},
        {{"--start-battle", "--vc-fire", "-1"}, "--vc-fire"},
        {{"--start-battle", "--jungle"}, "--jungle"},
        {{"--mission", "2"}, "--start-battle"},
        {{"--quality", "1"}, "--start-battle"},
        {{"--start-battle", "--quality", "3"}, "0 (low), 1 (medium) or 2 (high)"},
        {{"--start-battle", "--quality", "-1"}, "--quality"},
        {{"--start-battle", "--quality"}, "--quality needs"},
        {{"--prefs", "--frame-stats"}, "not the flag '--frame-stats'"},
        {{"--seed", "--smoke", "5"}, "not the flag '--smoke'"},
        {{"--shot", "-h"}, "--shot needs"},
        {{"--start-battle", "--mission", "--jungle", "1"}, "--mission needs"},
        {{"--size", "3841x100"}, "3840x2160"},
        {{"--size", "100x2161"}, "3840x2160"},
        {{"--size", "7680x4320"}, "3840x2160"},
        {{"--smoke-pan"}, "--smoke FRAMES and --start-battle"},
        {{"--smoke", "5", "--smoke-pan"}, "--smoke-pan"},
        {{"--start-battle", "--smoke-pan"}, "--smoke-pan"},
        {{"--smoke-pan", "1"}, "'1'"},
    };
    for (const Case& c : cases) {
        const LaunchParse p = ParseLaunchOptions(c.args);
        // Every row has at least one argument, so args[0] exists.
        EXPECT_FALSE(p.Ok()) << c.args[0];
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
    }
}

TEST(LaunchOptions, TheLargestSizeOpensAndAFlagIsNeverAPath) {
    const LaunchParse big = ParseLaunchOptions({"--size", "3840x2160"});
    ASSERT_TRUE(big.Ok()) << big.error;
    EXPECT_EQ(big.opts.width, 3840);
    EXPECT_EQ(big.opts.height, 2160);
    const LaunchParse p = ParseLaunchOptions({"--prefs", "--frame-stats"});
    // The refused flag must not be left behind as the path either.
    EXPECT_EQ(p.opts.prefsPath, "");
}

// However long or odd the argument, the error line repeats at most a short, printable piece of it.
TEST(LaunchOptions, AnErrorLineQuotesAShortPieceOfTheArgument) {
    const std::string huge(5000, 'x');
    const std::string letters = std::string(76, 'a') + "\u00e9\u00e9\u00e9";  // a cut would split the é
    // The --smoke value carries a line feed, a carriage return and an escape character, none of
    // which may reach the error line.
    const std::vector<std::string> args[] = {
        {huge}, {"--seed", huge}, {"--size", huge}, {"--smoke", std::string("1\n2\r3\x1b[2J")}, {letters}};
    for (const auto& a : args) {
        const LaunchParse p = ParseLaunchOptions(a);
        ASSERT_FALSE(p.Ok());
        // Leaves the usage text out of the length check. If the marker is not found, the whole
        // error is measured.
        const std::string head = p.error.substr(0, p.error.find("; usage"));
        // Allows 80 bytes for the words around the quoted piece.
        EXPECT_LE(head.size(), kQuotedMax + 80) << head;
        // Where char is signed, a UTF-8 byte above 0x7F would be negative and fail this without
        // the cast.
        for (char c : p.error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << p.error;
    }
    // The limit of 80 counts bytes and includes the three dots, but not the quotes: 80 letters
    // stay whole and 81 become 77 and the dots. Here 76 letters and three two-byte characters make
    // 82 bytes. A cut after 77 would keep half of the first é, so it falls back to 76.
    EXPECT_EQ(Quoted(letters), "'" + std::string(76, 'a') + "...'");
    EXPECT_EQ(Quoted(std::string(80, 'b')), "'" + std::string(80, 'b') + "'");
    EXPECT_EQ(Quoted(std::string(81, 'b')), "'" + std::string(77, 'b') + "...'");
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Every option the usage line names has a line of its own in the help that says what it takes.
TEST(LaunchHelp, ExplainsEveryOptionOfTheUsageLine) {
    const std::string usage = LaunchUsage(), help = LaunchHelp();
    // Searching backwards from position 0 can match at the start alone, so this means the help
    // begins with the usage line.
    EXPECT_EQ(help.rfind(usage, 0), 0u);
    int named = 0;
    // Moves on by two to get past the dashes just found. A flag ends at a space or a closing
    // bracket; with neither, substr takes the rest of the text.
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        const size_t end = usage.find_first_of(" ]", at);
        const std::string flag = usage.substr(at, end - at);
        ++named;
        // The line break and indent tie the match to the start of a help line, and the space after
        // the flag keeps --smoke from being satisfied by the line for --smoke-pan.
        EXPECT_NE(help.find("\n  " + flag + " "), std::string::npos) << flag;
    }
    // Without a minimum, a usage line with no flags in it would pass, as the loop would check
    // nothing.
    EXPECT_GE(named, 15);
    // A comma follows --help here, so the pattern in the loop would not match this entry.
    EXPECT_NE(help.find("--help, -h"), std::string::npos);
    EXPECT_NE(help.find("--mission N   mission: 0 Search and Destroy ... 6 MAC-V-SOG Recondo (0 to 6)"), std::string::npos);
}

}  // namespace
}  // namespace tf
