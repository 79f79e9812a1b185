// A checkpoint that is missing, cut short or tampered with is refused whole: the load says so and
// the running battle, the start screen and every scene object stay exactly as they were.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "checkpoint_fixture.h"

using namespace tf;
using ckpt::GM;

namespace {

// The test recognises a refusal by this exact text, so it must match the loader's message to the
// last dot.
const char* const kRefused = "Checkpoint could not be loaded...";

using Values = std::map<std::string, PrefStore::Value>;

// Each test gets its own Host and a freshly saved mission 4 checkpoint, while an ordinary mission
// 0 battle is running. The battle itself lives in the static members of GM, so whatever a load
// changes is visible there and not through the host alone.
class StoredCheckPoint : public ::testing::Test {
protected:
    Host host{HostOptions{31, ""}};
    // Snapshot of the store right after the save, types included. Tests go back to it before
    // damaging anything, so no damage is built on earlier damage.
    Values good;
    int units = 0;

    // The VC camp: positions, mines and an objective all go into the checkpoint.
    void SetUp() override {
        host.Start();
        ckpt::StartMission(host, 4, 1, 1);
        // Two lines make the stored count 2, with _Rpt0 and _Rpt1 behind it. The cases that count
        // three lines or plant a stray _Rpt2 depend on this.
        GM::GameStats.RptTxt = {"one", "two"};
        ASSERT_TRUE(host.IO().SaveGame());
        good = host.Prefs().Values();
        // Must be read before the second StartMission, which replaces GM::Units with the units of
        // another battle.
        units = int(GM::Units.size());
        // The cases name units up to UNT5, so indexes 0 to 5 have to exist. With fewer units a
        // case would add a stray key instead of damaging a stored one.
        ASSERT_GE(units, 6);
        // The battle that is running when the load is tried.
        ckpt::StartMission(host, 0, 0, 0);
    }
};

// One way to damage a store that holds the full checkpoint. The unit count lets a case reach the
// last unit, and the good values let it set a number relative to the saved one, such as one more
// than the turn's maximum.
struct Spoil {
    const char* name;
    std::function<void(PrefStore&, int units, const Values& good)> apply;
};

// Throws when the key is absent or holds another type, so a renamed key breaks the test loudly
// instead of feeding a default into a case.
int IntOf(const Values& v, const std::string& key) { return std::get<int>(v.at(key)); }

// Indexes run from zero: with 576 hexes the last is MAP575, and with n units the last is n - 1.
// Cases that leave the value plausible but change its type (text "12" for a number, 3.0 for a
// turn) check that the loader does not convert. Where one changed key would also trip a different
// rule, the case changes its companions too, so that the rule in its name is the one tested.
const Spoil kRefusedCases[] = {
    {"no marker", [](PrefStore& p, int, const Values&) { p.DeleteKey("TF_NAM"); }},
    {"marker of another value", [](PrefStore& p, int, const Values&) { p.SetString("TF_NAM", "N"); }},
    {"marker as a number", [](PrefStore& p, int, const Values&) { p.SetInt("TF_NAM", 1); }},
    {"a unit key missing", [](PrefStore& p, int, const Values&) { p.DeleteKey("UNT3_Hex"); }},
    {"the last unit's last key missing",
     [](PrefStore& p, int n, const Values&) { p.DeleteKey("UNT" + std::to_string(n - 1) + "Mne"); }},
    {"the last hex key missing", [](PrefStore& p, int, const Values&) { p.DeleteKey("MAP575_TRP"); }},
    {"a battle-wide key missing", [](PrefStore& p, int, const Values&) { p.DeleteKey("GS_MBP2"); }},
    {"the objective's name missing", [](PrefStore& p, int, const Values&) { p.DeleteKey("GS_VONm"); }},
    {"more report lines counted than stored", [](PrefStore& p, int, const Values&) { p.SetInt("_RptCT", 3); }},
    {"report count of ten million", [](PrefStore& p, int, const Values&) { p.SetInt("_RptCT", 10000000); }},
    {"negative report count", [](PrefStore& p, int, const Values&) { p.SetInt("_RptCT", -1); }},
    {"a cell of 900", [](PrefStore& p, int, const Values&) { p.SetInt("UNT0_Hex", 900); }},
    {"a cell of -2", [](PrefStore& p, int, const Values&) { p.SetInt("UNT1_Hex", -2); }},
    {"unit count of ten million", [](PrefStore& p, int, const Values&) { p.SetInt("UNT_Ct", 10000000); }},
    {"one unit more than stored",
     [](PrefStore& p, int n, const Values&) { p.SetInt("UNT_Ct", n + 1); }},
    {"negative unit count", [](PrefStore& p, int, const Values&) { p.SetInt("UNT_Ct", -1); }},
    {"unit count as text", [](PrefStore& p, int, const Values&) { p.SetString("UNT_Ct", "12"); }},
    {"575 hexes", [](PrefStore& p, int, const Values&) { p.SetInt("MAP_Ct", 575); }},
    {"an unknown weapon", [](PrefStore& p, int, const Values&) { p.SetString("UNT2_WpnNam", "BFG"); }},
    {"a weapon as a number", [](PrefStore& p, int, const Values&) { p.SetInt("UNT2_WpnNam", 3); }},
    {"a name as a number", [](PrefStore& p, int, const Values&) { p.SetInt("UNT2_Nam", 5); }},
    {"a flag as text", [](PrefStore& p, int, const Values&) { p.SetString("UNT2_IHQ", "1"); }},
    {"the turn as text", [](PrefStore& p, int, const Values&) { p.SetString("GS_CRT", "3"); }},
    {"the turn as a float", [](PrefStore& p, int, const Values&) { p.SetFloat("GS_CRT", 3.0f); }},
    {"side 3", [](PrefStore& p, int, const Values&) { p.SetInt("UNT1_Sde", 3); }},
    {"status 4", [](PrefStore& p, int, const Values&) { p.SetInt("UNT1_Sts", 4); }},
    {"status -3", [](PrefStore& p, int, const Values&) { p.SetInt("UNT1_Sts", -3); }},
    {"class 3", [](PrefStore& p, int, const Values&) { p.SetInt("UNT1_Cls", 3); }},
    {"terrain type 5", [](PrefStore& p, int, const Values&) { p.SetInt("MAP10_TYP", 5); }},
    {"jungle 2", [](PrefStore& p, int, const Values&) { p.SetInt("MAP10_JNG", 2); }},
    {"position code 7", [](PrefStore& p, int, const Values&) { p.SetInt("MAP10_MIP", 7); }},
    {"position code -2", [](PrefStore& p, int, const Values&) { p.SetInt("MAP10_MIP", -2); }},
    {"mine code 3", [](PrefStore& p, int, const Values&) { p.SetInt("MAP10_TRP", 3); }},
    {"mission 7", [](PrefStore& p, int, const Values&) { p.SetInt("GS_MT", 7); }},
    {"jungle density 3", [](PrefStore& p, int, const Values&) { p.SetInt("GS_JD", 3); }},
    {"fire support level 4", [](PrefStore& p, int, const Values&) { p.SetInt("GS_FS2", 4); }},
    {"acting side 0", [](PrefStore& p, int, const Values&) { p.SetInt("GS_HTS", 0); }},
    {"the computer playing side 1", [](PrefStore& p, int, const Values&) { p.SetInt("GS_AIS", 1); }},
    {"current hex 576", [](PrefStore& p, int, const Values&) { p.SetInt("GS_HTH", 576); }},
    {"selected unit 10000", [](PrefStore& p, int, const Values&) { p.SetInt("GS_HTU", 10000); }},
    {"victory points at the int limit", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VCP1", INT_MAX); }},
    {"ammunition at the int floor", [](PrefStore& p, int, const Values&) { p.SetInt("UNT0_Amo", INT_MIN); }},
    {"advance trail 3", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VOAv", 3); }},
    {"objective kind 5", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VOTp", 5); }},
    {"objective hex 900", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VOHx", 900); }},
    {"objective placed without a kind", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VOTp", -1); }},
    {"objective placed without a capture state", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VOCp", -1); }},
    {"a capture state with no objective", [](PrefStore& p, int, const Values&) { p.SetInt("GS_VOHx", -1); }},
    {"an eliminated unit still on the map", [](PrefStore& p, int, const Values&) { p.SetInt("UNT0_Sts", 0); }},
    {"two units in one hex",
     [](PrefStore& p, int, const Values& v) { p.SetInt("UNT1_Hex", IntOf(v, "UNT0_Hex")); }},
    {"the whole store gone", [](PrefStore& p, int, const Values&) { p.DeleteAll(); }},
    // What the checks after every pulse call broken, the loader refuses too.
    {"a unit in play off the map", [](PrefStore& p, int, const Values&) { p.SetInt("UNT5_Hex", -1); }},
    {"more command points than the turn gave",
     [](PrefStore& p, int, const Values& v) { p.SetInt("GS_CCP1", IntOf(v, "GS_MCP1") + 1); }},
    {"a negative command point maximum",
     [](PrefStore& p, int, const Values&) {
         // Both numbers go down together: the current points then equal the maximum, and the case
         // turns on the negative value, not on the rule about having more points than the turn
         // gave.
         p.SetInt("GS_MCP2", -2);
         p.SetInt("GS_CCP2", -2);
     }},
    {"negative fire points", [](PrefStore& p, int, const Values&) { p.SetInt("GS_CFP1", -1); }},
    {"a unit that left for points where the mission gives none",
     [](PrefStore& p, int, const Values& v) {
         // The unit is also taken off the map and the score raised by 10, so neither a gone unit
         // still in a hex nor a missing score gives the case away. What is left to object to is
         // the status itself in a mission that pays nothing for leaving.
         p.SetInt("UNT0_Sts", -1);
         p.SetInt("UNT0_Hex", -1);
         p.SetInt("GS_VCP1", IntOf(v, "GS_VCP1") + 10);
     }},
    {"points nobody earned", [](PrefStore& p, int, const Values& v) { p.SetInt("GS_VCP2", IntOf(v, "GS_VCP2") + 10); }},
    {"an empty weapon code", [](PrefStore& p, int, const Values&) { p.SetString("UNT2_WpnNam", ""); }},
};

// For each case the store is restored, damaged once and then offered to both HaveCheckPoint and
// LoadGame, which have to agree. Digests from before and after show that the battle and the scene
// were not touched, even for damage found late in the data, such as the last unit's last key.
TEST_F(StoredCheckPoint, DamagedCheckpointsAreRefusedAndChangeNothing) {
    // Shows that the checkpoint is good to begin with; otherwise the refusals below would prove
    // nothing.
    ASSERT_TRUE(host.IO().HaveCheckPoint());
    for (const Spoil& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        // Cases delete and overwrite keys, and one empties the store, so the full set of values
        // has to be put back before the next damage.
        ckpt::Restore(host.Prefs(), good);
        c.apply(host.Prefs(), units, good);
        // The damage touches the store and not the running battle, so a digest taken here is still
        // the state from before the load.
        const auto battle = ckpt::BattleDigest();
        const auto scene = ckpt::SceneDigest(host.GetScene());
        // Counted before both calls: asking whether a checkpoint exists must stay silent, and the
        // load must add exactly one line. A message from HaveCheckPoint would make the difference
        // two.
        const size_t lines = host.Report().size();
        EXPECT_FALSE(host.IO().HaveCheckPoint());
        EXPECT_FALSE(host.IO().LoadGame());
        ASSERT_EQ(host.Report().size(), lines + 1);
        EXPECT_EQ(host.Report().back(), kRefused);
        EXPECT_TRUE(ckpt::SameLines(battle, ckpt::BattleDigest()));
        EXPECT_TRUE(ckpt::SameLines(scene, ckpt::SceneDigest(host.GetScene())));
    }
    // Untouched, the same checkpoint loads: the refusals above were the damage's doing.
    ckpt::Restore(host.Prefs(), good);
    EXPECT_TRUE(host.IO().HaveCheckPoint());
    EXPECT_TRUE(host.IO().LoadGame());
    // Mission 0 was running until now, so a 4 here can only have come out of the checkpoint.
    EXPECT_EQ(GM::GameStats.MissionType, 4);
}

// A change the loader must put up with. The check runs after the load and looks at the GM statics
// to see how the odd value was read.
struct Accepted {
    const char* name;
    std::function<void(PrefStore&, int units)> apply;
    std::function<void()> check;
};

// The counterpart of the refusals: the loader must not grow so strict that it rejects values with
// a defined reading. A new rule in the loader that breaks one of these cases is too tight.
TEST_F(StoredCheckPoint, OddButHarmlessValuesStillLoad) {
    // The decoy codes are looked up like weapons: "US" has to give index 0 and "VC" index 1. A
    // flag counts as set for 1, so a stored 2 loads as false and is not an error.
    const Accepted cases[] = {
        {"a side-1 decoy", [](PrefStore& p, int) { p.SetString("UNT2_WpnNam", "US"); },
         [] { EXPECT_EQ(GM::Units[2].Wpn, 0); }},
        {"a side-2 decoy",
         [](PrefStore& p, int n) { p.SetString("UNT" + std::to_string(n - 1) + "_WpnNam", "VC"); },
         [] { EXPECT_EQ(GM::Units.back().Wpn, 1); }},
        {"a flag stored as 2 reads as not set", [](PrefStore& p, int) { p.SetInt("UNT3_IHQ", 2); },
         [] { EXPECT_FALSE(GM::Units[3].IsHQ); }},
        {"stale keys beyond every count",
         [](PrefStore& p, int n) {
             // With n units the last index read is n - 1, with two report lines it is 1, and with
             // 576 hexes it is 575, so these three keys lie one past the end. They also have the
             // wrong type, so a loader that read one step too far would trip over them.
             p.SetString("UNT" + std::to_string(n) + "_Sde", "x");
             p.SetInt("_Rpt2", 5);
             p.SetString("MAP576_TYP", "?");
         },
         [] { EXPECT_EQ(GM::GameStats.RptTxt, (std::vector<std::string>{"one", "two"})); }},
        {"the hex's own unit field is never read", [](PrefStore& p, int) { p.SetInt("MAP0_Unt", 12345); },
         [] { EXPECT_NE(GM::Map[0].Unit, 12345); }},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.name);
        ckpt::Restore(host.Prefs(), good);
        c.apply(host.Prefs(), units);
        EXPECT_TRUE(host.IO().HaveCheckPoint());
        // Stops the test on failure, because the check indexes into GM::Units and would otherwise
        // look at the units of some other battle.
        ASSERT_TRUE(host.IO().LoadGame());
        // None of these changes touches a count, so the number of units must be the saved one.
        EXPECT_EQ(int(GM::Units.size()), units);
        c.check();
    }
}

// Takes the path of the load command in the settings panel, which would normally close the panel
// and resume play. After a refusal both must stay as they were, so the player is still in the
// paused game.
TEST_F(StoredCheckPoint, ARefusedLoadFromTheSettingsPanelLeavesThePanelUp) {
    ckpt::Restore(host.Prefs(), good);
    // Hexes end at 575, so 900 is enough to have the checkpoint refused.
    host.Prefs().SetInt("UNT0_Hex", 900);
    host.UI().GameSettings->SetActive(true);
    GM::GameStats.Status = "PAUSED";
    // Taken after the panel and the status are set, so the digests hold the paused state that has
    // to survive.
    const auto battle = ckpt::BattleDigest();
    const auto scene = ckpt::SceneDigest(host.GetScene());
    host.UI().LoadCheckPoint();
    EXPECT_EQ(host.Report().back(), kRefused);
    EXPECT_TRUE(host.UI().GameSettings->activeSelf());
    EXPECT_EQ(GM::GameStats.Status, "PAUSED");
    EXPECT_TRUE(ckpt::SameLines(battle, ckpt::BattleDigest()));
    EXPECT_TRUE(ckpt::SameLines(scene, ckpt::SceneDigest(host.GetScene())));
}

// Binary mode keeps the bytes as stored, so cutting at a byte position cuts the real file. A file
// that cannot be opened gives an empty string, which the caller's size check catches.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on file before
// a Host opens the path. Truncation matters because a later case may be shorter than the one
// before it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Half the lines of a store file, closed as a whole file would be: the store reads it, the
// checkpoint in it is incomplete.
std::string FirstHalfWellFormed(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    const size_t keep = lines.size() / 2;
    for (size_t i = 0; i < keep; ++i) out += lines[i] + "\n";
    return out + "end\t" + std::to_string(keep - 1) + "\n";
}

// Damage to the file itself rather than to single values. A new Host opens each damaged file as a
// second run of the game would, and must come up on a working start screen with no load on offer.
TEST(CheckPointFile, ADamagedFileOffersNoLoadAndLeavesTheStartScreenAlone) {
    // The process id keeps test processes running at the same time from writing to each other's
    // file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tf_damaged_" + std::to_string(::getpid()) + ".prefs"))
                                 .string();
    std::filesystem::remove(path);
    {
        // The inner block ends the first run before its file is read back.
        Host first(HostOptions{17, path});
        first.Start();
        ckpt::StartMission(first, 4, 1, 1);
        ASSERT_TRUE(first.IO().SaveGame());
    }
    const std::string whole = ReadText(path);
    // Makes sure a real checkpoint was written; half of a nearly empty file would say little.
    ASSERT_GT(whole.size(), 1000u);
    std::string garbage(4096, '\0');
    // Repeatable noise: 131 is odd, so each stretch of 256 bytes holds every byte value once, zero
    // and newline included. The first bytes are 7, 138 and 13.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 131 + 7) % 256);
    // The cases fail at different depths: some files are not complete store files at all, while
    // the last one is closed properly and lacks only part of the checkpoint's keys.
    const std::pair<const char*, std::string> cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut before its end line", whole.substr(0, whole.rfind("end\t"))},
        {"garbage bytes", garbage},
        {"garbage after a good header", "tanglefire-prefs 1\n" + garbage},
        {"empty", ""},
        {"well formed, half the keys", FirstHalfWellFormed(whole)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteText(path, text);
        Host host(HostOptions{18, path});
        host.Start();
        EXPECT_FALSE(host.IO().HaveCheckPoint());
        EXPECT_FALSE(host.UI().LoadBtn->button->interactable);
        const auto battle = ckpt::BattleDigest();
        const auto scene = ckpt::SceneDigest(host.GetScene());
        // Calls the command directly although its button is disabled, so the refusal does not
        // depend on the button.
        host.UI().LoadCheckPoint();
        EXPECT_EQ(host.Report().back(), kRefused);
        EXPECT_TRUE(host.UI().GameStart->activeSelf());
        EXPECT_EQ(GM::GameStats.Status, "OPTIONS");
        EXPECT_TRUE(ckpt::SameLines(battle, ckpt::BattleDigest()));
        EXPECT_TRUE(ckpt::SameLines(scene, ckpt::SceneDigest(host.GetScene())));
    }
    std::filesystem::remove(path);
    // Removing a file that is not there is no error, so this line holds whether or not such a file
    // was left beside the store.
    std::filesystem::remove(path + ".corrupt");
}

}  // namespace
