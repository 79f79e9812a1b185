/*
 * Checks saved battles from the shelf that names, lists, exports and imports them down to the
 * storage that holds their bytes. Six of the eight tests start a battle on a fake storage, which
 * is a plain map from key to bytes, and act on it through the shelf or the host; several then
 * compare that map before and after, so a stray write shows up. The battle itself is global state,
 * so a load is judged by comparing digests of it. The last two tests need no battle: one works on
 * a real folder, the other on dates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "checkpoint_fixture.h"
#include "fake_text_storage.h"
#include "platform/file_prefs.h"
#include "platform/folder_storage.h"
#include "storage/save_shelf.h"
#include "tanglefire.h"

namespace tf {
namespace {

using ckpt::GM;
using fixtures::FakeStorage;
using saves::Shelf;

// A started battle whose saves go to a storage the test can fill up.
struct SavesBattle {
    Host host{HostOptions{21, ""}};
    FakeStorage storage;
    SavesBattle() {
        // The storage goes in before Start, so the autosave made as the battle begins already
        // lands in it.
        host.Pf().saves = &storage;
        host.Start();
        ckpt::StartMission(host, 0);
    }
    Shelf& S() { return *host.IO().Shelf(); }
    // Picks the entries with slot number 0 from the shelf's list, which also holds the numbered
    // slots, and keeps the list's order, newest first.
    std::vector<saves::Entry> Autosaves() {
        std::vector<saves::Entry> out;
        for (saves::Entry& e : S().List())
            if (e.slot == 0) out.push_back(e);
        return out;
    }
};

TEST(Saves, TheAutosavesKeepTheNewestThree) {
    SavesBattle b;
    // The battle's start made the first.
    ASSERT_EQ(b.Autosaves().size(), 1u);
    // Five more autosaves make six, so those of turns 1 to 3 have to go. The clock moves 60
    // seconds a turn, which puts turn 6 at 300 seconds past the default time and turn 4, the
    // oldest kept, at 180.
    for (int turn = 2; turn <= 6; ++turn) {
        GM::GameStats.CurTurn = turn;
        b.host.Wall().at += 60;
        b.host.IO().Autosave();
    }
    const std::vector<saves::Entry> autos = b.Autosaves();
    ASSERT_EQ(autos.size(), 3u);
    const char* newestFirst[] = {"Autosave, turn 6", "Autosave, turn 5", "Autosave, turn 4"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(autos[k].summary.name, newestFirst[k]);
        EXPECT_EQ(autos[k].summary.turn, 6 - k);
        EXPECT_EQ(autos[k].summary.when, FixedWallClock::kDefault + 60 * (5 - k));
    }
    // Only the three autosaves are stored: no slot was touched.
    EXPECT_EQ(b.storage.values.size(), 3u);
}

TEST(Saves, TheNextPlayerTurnAutosaves) {
    SavesBattle b;
    auto& gs = GM::GameStats;
    gs.CurCmndPts = {0, 0, 0};
    b.host.GetClock().Start(b.host.Game().RunNextPulse(0));
    b.host.Advance(1.0f);
    ASSERT_EQ(gs.CurTurn, 2);
    // The new turn's autosave waits for the platoon's first pulse of it.
    for (int k = 0; k < 200 && b.Autosaves().size() < 2; ++k) b.host.Advance(0.5f);
    // The loop above gives up after 200 half seconds, so an autosave that never comes fails here
    // instead of hanging the test.
    ASSERT_EQ(b.Autosaves().size(), 2u);
    EXPECT_EQ(b.Autosaves()[0].summary.turn, 2);
}

// The battle as a load leaves it, without the pools of names still to hand out, which no load touches.
std::vector<std::string> LoadedBattle() {
    std::vector<std::string> out;
    // rfind from position 0 matches only at the start of a line, so a line that merely mentions a
    // name pool stays.
    for (const std::string& line : ckpt::BattleDigest())
        if (line.rfind("LdrNames", 0) != 0 && line.rfind("UntNames", 0) != 0) out.push_back(line);
    return out;
}

TEST(Saves, ASavedSlotLoadsTheBattleBackAsItWas) {
    SavesBattle b;
    // The save keeps the plain moment, 12:00, and the offset is added only when the stamp is made,
    // giving 13:30.
    b.host.Wall().offsetMinutes = 90;
    const saves::Outcome out = b.S().SaveInto(4, "  Before the river\n");
    ASSERT_TRUE(out.ok) << out.message;
    // No time passes between the slot's save and this checkpoint, so the two can be compared
    // further down.
    ASSERT_TRUE(b.host.IO().SaveGame());
    // The list has the autosaves first, here just one, and then the slots in order, empty ones
    // included: slot 4 sits at index 1 + 3.
    const saves::Entry e = b.S().List()[1 + 3];
    ASSERT_FALSE(e.empty);
    EXPECT_EQ(e.summary.name, "  Before the river");
    EXPECT_EQ(e.summary.mission, 0);
    EXPECT_EQ(e.summary.turn, 1);
    EXPECT_EQ(LocalStamp(*b.host.Pf().wall, e.summary.when), "2027-01-04 13:30");
    // The picture marks every platoon unit and no enemy the platoon has not seen.
    int platoon = 0, enemies = 0, seen = 0;
    for (const UnitType& u : GM::Units)
        if (u.Status > 0 && u.Cell >= 0) (u.Side == 1 ? platoon : enemies) += 1, seen += u.Side == 2 && u.Sighted;
    EXPECT_EQ(std::count(e.summary.hexes.begin(), e.summary.hexes.end(), saves::kPlatoonMark), platoon);
    EXPECT_EQ(std::count(e.summary.hexes.begin(), e.summary.hexes.end(), saves::kEnemyMark), seen);
    // At least one enemy has to be unseen, or the count of enemy marks could not tell a picture
    // that hides them from one that shows them all.
    EXPECT_GT(enemies, seen);

    // The save brings back the battle exactly as the checkpoint of the same moment does.
    ckpt::StartMission(b.host, 2);
    ASSERT_TRUE(b.host.IO().LoadGame());
    const std::vector<std::string> checkpoint = LoadedBattle();
    // Another mission replaces the battle, and the check that it differs makes sure the match at
    // the end comes from LoadSave, not from what LoadGame left.
    ckpt::StartMission(b.host, 2);
    ASSERT_NE(LoadedBattle(), checkpoint);
    std::string why;
    ASSERT_TRUE(b.host.IO().LoadSave(e.key, why)) << why;
    EXPECT_TRUE(ckpt::SameLines(checkpoint, LoadedBattle()));
}

TEST(Saves, RenameAndDeleteChangeOnlyTheirSave) {
    SavesBattle b;
    ASSERT_TRUE(b.S().SaveInto(1, "One").ok);
    ASSERT_TRUE(b.S().SaveInto(2, "Two").ok);
    const std::string two = b.storage.values[Shelf::SlotKey(2)];
    ASSERT_TRUE(b.S().Rename(Shelf::SlotKey(1), "First patrol").ok);
    EXPECT_EQ(b.S().Read(Shelf::SlotKey(1)).summary.name, "First patrol");
    EXPECT_EQ(b.storage.values[Shelf::SlotKey(2)], two);
    ASSERT_TRUE(b.S().Delete(Shelf::SlotKey(1)).ok);
    // count leaves the map alone, whereas the index operator would add an empty value for the
    // missing key.
    EXPECT_EQ(b.storage.values.count(Shelf::SlotKey(1)), 0u);
    EXPECT_EQ(b.storage.values[Shelf::SlotKey(2)], two);
    EXPECT_FALSE(b.S().Delete(Shelf::SlotKey(1)).ok);
}

// A full disk and a full quota look the same to the shelf: the store refuses the write.
TEST(Saves, AFullStoreSaysSoAndLosesNoEarlierSave) {
    struct Case {
        const char* name;
        bool full;
        bool quota;
    };
    const Case cases[] = {{"disk full", true, false}, {"quota used up", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavesBattle b;
        ASSERT_TRUE(b.S().SaveInto(1, "Kept").ok);
        std::string exported, file;
        // Exported while there is room, so the later import is refused for lack of space and not
        // for bad bytes.
        ASSERT_TRUE(b.S().Export(Shelf::SlotKey(1), file, exported));
        GM::GameStats.CurTurn = 2;
        b.host.IO().Autosave();
        const std::map<std::string, std::string> before = b.storage.values;
        b.storage.full = c.full;
        // A quota equal to what is in use leaves no spare byte. Both names tried on slot 1 are
        // longer than "Kept", so even replacing it needs more room.
        if (c.quota) b.storage.quota = b.storage.Used();

        GM::GameStats.CurTurn = 3;
        const saves::Outcome over = b.S().SaveInto(1, "Overwrite");
        const saves::Outcome fresh = b.S().SaveInto(2, "New");
        const saves::Outcome renamed = b.S().Rename(Shelf::SlotKey(1), "A much longer name than before");
        const saves::Outcome imported = b.S().Import(exported);
        // The refusal of an autosave is read from the report line. Repeated attempts must not cost
        // an older autosave either, which the comparison with before shows.
        b.host.IO().Autosave();
        b.host.IO().Autosave();
        b.host.IO().Autosave();
        for (const saves::Outcome& o : {over, fresh, renamed, imported}) {
            EXPECT_FALSE(o.ok);
            EXPECT_NE(o.message.find("no room"), std::string::npos) << o.message;
        }
        EXPECT_EQ(b.storage.values, before);
        EXPECT_EQ(b.host.Report().back().find("Autosave: Not saved"), 0u);
    }
}

// The save as stored with one key's value replaced (or the key dropped for an empty value).
std::string Tampered(const std::string& bytes, const std::string& key, const PrefStore::Value* v) {
    std::map<std::string, PrefStore::Value> values;
    // EXPECT and not ASSERT, since gtest's fatal assertions need a function returning void.
    EXPECT_TRUE(FilePrefStore::Parse(bytes, values));
    if (v) values[key] = *v; else values.erase(key);
    // Going through the store's own serializer keeps the file well formed, so a refusal has to
    // come from its content.
    MemoryPrefStore store;
    ckpt::Restore(store, values);
    return FilePrefStore::Serialize(store);
}

TEST(Saves, ImportRefusesDamagedAndForeignFilesChangingNothing) {
    SavesBattle b;
    ASSERT_TRUE(b.S().SaveInto(1, "Good").ok);
    std::string good, file;
    ASSERT_TRUE(b.S().Export(Shelf::SlotKey(1), file, good));
    EXPECT_EQ(file, "tanglefire-Good-20270104-1200.tfsave");
    MemoryPrefStore prefs;
    prefs.SetInt("TF_GQ", 2);
    const PrefStore::Value format2 = 2, otherKind = std::string("record"), offMap = 9999;
    const std::string unit0Cell = checkpoint::UnitKey(0, "_Hex");
    struct Case {
        const char* name;
        std::string bytes;
        saves::Opened why;
    };
    // In "one byte changed" the 7 skips the six letters of GS_CRT and the tab, so the first byte
    // of the value changes. "A later store format" swaps only the first line.
    const Case cases[] = {
        {"empty", "", saves::Opened::NotOurs},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + "....", saves::Opened::NotOurs},
        {"the preference file", FilePrefStore::Serialize(prefs), saves::Opened::NotOurs},
        {"another kind of file", Tampered(good, saves::kKindKey, &otherKind), saves::Opened::NotOurs},
        {"a later save format", Tampered(good, saves::kFormatKey, &format2), saves::Opened::OtherVersion},
        {"a later store format", "tanglefire-prefs 2\n" + good.substr(good.find('\n') + 1), saves::Opened::OtherVersion},
        {"cut short", good.substr(0, good.size() / 2), saves::Opened::Damaged},
        {"one byte changed", std::string(good).replace(good.find("GS_CRT\t") + 7, 1, "x"), saves::Opened::Damaged},
        {"a unit off the map", Tampered(good, unit0Cell, &offMap), saves::Opened::Damaged},
        {"no checkpoint marker", Tampered(good, checkpoint::kMarkerKey, nullptr), saves::Opened::Damaged},
    };
    const std::vector<std::string> battle = ckpt::BattleDigest();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, std::string> before = b.storage.values;
        const saves::Outcome out = b.S().Import(c.bytes);
        EXPECT_FALSE(out.ok);
        // Import adds that nothing was changed, while LoadSave below gives the bare reason.
        EXPECT_EQ(out.message, saves::RefusalText(c.why) + " Nothing was changed.");
        EXPECT_EQ(b.storage.values, before);
        // Put in place behind the shelf's back, it does not load either.
        b.storage.values["slot-09.tfsave"] = c.bytes;
        std::string why;
        EXPECT_FALSE(b.host.IO().LoadSave("slot-09.tfsave", why));
        EXPECT_EQ(why, saves::RefusalText(c.why));
        b.storage.values.erase("slot-09.tfsave");
        EXPECT_TRUE(ckpt::SameLines(battle, ckpt::BattleDigest()));
    }
    // The untouched bytes do get in, so the refusals above come from the edits. Slot 1 holds the
    // original, which makes slot 2 the first empty one.
    const saves::Outcome in = b.S().Import(good);
    ASSERT_TRUE(in.ok) << in.message;
    EXPECT_EQ(in.message, "Imported \"Good\" into slot 2.");
    EXPECT_EQ(b.storage.values[Shelf::SlotKey(2)], good);
}

TEST(Saves, TheFolderKeepsOneFilePerSaveAndOnlyPlainNames) {
    // The process id keeps runs side by side out of each other's folder.
    const std::string dir = ::testing::TempDir() + "tf_saves_folder_" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    FolderStorage folder(dir + "/saves");
    EXPECT_TRUE(folder.Keys().empty());
    ASSERT_TRUE(folder.Write("slot-01.tfsave", "one"));
    ASSERT_TRUE(folder.Write("slot-01.tfsave", "two"));
    std::string out;
    ASSERT_TRUE(folder.Read("slot-01.tfsave", out));
    EXPECT_EQ(out, "two");
    // One key after two writes: the second replaced the first and left no other file in the list.
    EXPECT_EQ(folder.Keys(), std::vector<std::string>{"slot-01.tfsave"});
    for (const char* bad : {"../prefs", "a/b", "", ".hidden", "x.tmp.abcdef"}) {
        EXPECT_FALSE(folder.Write(bad, "x")) << bad;
        EXPECT_FALSE(folder.Read(bad, out)) << bad;
    }
    EXPECT_EQ(folder.Keys().size(), 1u);
    folder.Remove("slot-01.tfsave");
    EXPECT_TRUE(folder.Keys().empty());
    std::filesystem::remove_all(dir);
}

TEST(Saves, TheStampIsTheLocalDateAndTime) {
    struct Case {
        int64_t at;
        int offset;
        const char* stamp;
    };
    // Thirteen hours back from noon crosses into the day before, and 2000 has a leap day although
    // it is a century year. The moment -1 needs division that rounds down: cutting toward zero
    // would put it on 1970-01-01.
    const Case cases[] = {{0, 0, "1970-01-01 00:00"},
                          {FixedWallClock::kDefault, 0, "2027-01-04 12:00"},
                          {FixedWallClock::kDefault, -13 * 60, "2027-01-03 23:00"},
                          {951782400 + 86399, 0, "2000-02-29 23:59"},
                          {-1, 0, "1969-12-31 23:59"}};
    for (const Case& c : cases) {
        FixedWallClock clock;
        clock.offsetMinutes = c.offset;
        EXPECT_EQ(LocalStamp(clock, c.at), c.stamp) << c.at;
    }
}

}  // namespace
}  // namespace tf
