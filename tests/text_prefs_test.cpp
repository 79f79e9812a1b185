/*
 * These tests drive TextPrefStore against an in-memory FakeStorage and check what reaches the
 * storage and what a later store reads back. A test usually sets values or plants raw text under
 * kKey, builds a store on it, calls Save and then inspects storage.values directly. The storage
 * outlives the stores built on it, so a second store stands for the next run of the program. The
 * last test goes through a whole Host, so that a failed write is seen as the player sees it.
 */
#include <gtest/gtest.h>

#include <string>

#include "checkpoint_fixture.h"
#include "fake_text_storage.h"
#include "platform/text_prefs.h"
#include "tanglefire.h"

namespace tf {
namespace {

using fixtures::FakeStorage;

// The inner scope destroys the first store before the count is read, so one write covers the three
// setters, Save and the destructor together. A setter that wrote by itself would raise the count.
TEST(TextPrefs, ACommitIsOneWriteAndReadsBackWhole) {
    FakeStorage storage;
    {
        TextPrefStore prefs(storage);
        EXPECT_TRUE(prefs.LoadWarning().empty());
        prefs.SetInt("TF_GQ", 3);
        prefs.SetFloat("camX", -12.5f);
        // The stored text uses tabs between fields and newlines between records, as the cut-short
        // case below shows. A string holding those characters, or a backslash, must be escaped or
        // it would split its own record.
        prefs.SetString("_Rpt0", "tab\there\nand a newline \\ too");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(storage.writes, 1);
    ASSERT_EQ(storage.values.size(), 1u);
    TextPrefStore again(storage);
    EXPECT_TRUE(again.LoadWarning().empty());
    EXPECT_EQ(again.GetInt("TF_GQ"), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("camX"), -12.5f);
    EXPECT_EQ(again.GetString("_Rpt0"), "tab\there\nand a newline \\ too");
}

// Loading is all or nothing: the cut-short text holds a well-formed record for TF_GQ, yet none of
// it may appear in Values. A missing key is a normal first start without a warning, while a key
// holding an empty text counts as damage.
TEST(TextPrefs, WhatCannotBeReadIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        bool stored;
        std::string text;
        bool warned;
    } cases[] = {
        {"nothing stored", false, "", false},
        {"cut short", true, "tanglefire-prefs 1\ni\tTF_GQ\t2\n", true},
        {"not a store at all", true, "{\"TF_GQ\": 2}", true},
        {"empty", true, "", true},
    };
    for (const Case& c : cases) {
        FakeStorage storage;
        // The key is created only for stored cases, which keeps "nothing stored" distinct from
        // "empty".
        if (c.stored) storage.values[TextPrefStore::kKey] = c.text;
        TextPrefStore prefs(storage);
        EXPECT_TRUE(prefs.Values().empty()) << c.what;
        EXPECT_EQ(!prefs.LoadWarning().empty(), c.warned) << c.what;
        if (c.warned) EXPECT_EQ(storage.values["store.corrupt.1"], c.text) << c.what;
        // The space after the number ends it, so a message naming store.corrupt.10 would not
        // match.
        if (c.warned) EXPECT_NE(prefs.LoadWarning().find("kept them as store.corrupt.1 "), std::string::npos) << c.what;
        // The next save replaces the damaged value and leaves the set-aside copy alone.
        prefs.SetInt("TF_GQ", 1);
        ASSERT_TRUE(prefs.Save()) << c.what;
        EXPECT_EQ(TextPrefStore(storage).GetInt("TF_GQ"), 1) << c.what;
        if (c.warned) EXPECT_EQ(storage.values["store.corrupt.1"], c.text) << c.what;
    }
}

// Each damaged value gets a key of its own; the newest few stay, and an old-style copy is left be.
TEST(TextPrefs, EachDamagedValueIsKeptUnderItsOwnKey) {
    FakeStorage storage;
    storage.values["store.corrupt"] = "from an older build";
    // Two rounds more than are kept means exactly the copies numbered 1 and 2 must be gone at the
    // end, whatever kAsideKept is.
    const int rounds = TextPrefStore::kAsideKept + 2;
    for (int n = 1; n <= rounds; ++n) {
        // This overwrites the good value saved in the round before, so each new store meets fresh
        // damage.
        storage.values[TextPrefStore::kKey] = "damaged " + std::to_string(n);
        TextPrefStore prefs(storage);
        EXPECT_NE(prefs.LoadWarning().find("store.corrupt." + std::to_string(n) + " "), std::string::npos)
            << prefs.LoadWarning();
        prefs.SetInt("TF_GQ", n);
        ASSERT_TRUE(prefs.Save());
    }
    for (int n = 1; n <= rounds; ++n) {
        const std::string key = "store.corrupt." + std::to_string(n);
        // Numbers go on rising and are not reused after a removal, so the newest copies are those
        // with the highest numbers.
        if (n > rounds - TextPrefStore::kAsideKept)
            EXPECT_EQ(storage.values.at(key), "damaged " + std::to_string(n));
        else
            EXPECT_EQ(storage.values.count(key), 0u) << key;
    }
    EXPECT_EQ(storage.values.at("store.corrupt"), "from an older build");
}

// Room for a copy of a large damaged value: older copies make way; with none left to give way, the
// damaged value stays where it is and no save may replace it.
TEST(TextPrefs, ADamagedValueTooLargeToCopyIsNeverReplaced) {
    const std::string big(1000, 'd');
    struct Case {
        const char* what;
        // Counting values alone, the damaged text and its copy need 2000. With the older copies, 7
        // + 600 + 1000 + 1000 = 2607 is over 2100, but without them 2000 fits. A quota of 1500
        // can't hold both texts whatever is removed.
        size_t quota;
        std::vector<std::string> older;  // copies set aside before
        bool kept;
    } cases[] = {
        {"room enough", 5000, {}, true},
        {"room once the older copies go", 2100, {"old one", std::string(600, 'o')}, true},
        {"no room at all", 1500, {}, false},
    };
    for (const Case& c : cases) {
        FakeStorage storage;
        for (size_t i = 0; i < c.older.size(); ++i) storage.values["store.corrupt." + std::to_string(i + 1)] = c.older[i];
        storage.values[TextPrefStore::kKey] = big;
        storage.quota = c.quota;
        TextPrefStore prefs(storage);
        EXPECT_EQ(prefs.Attached(), c.kept) << c.what;
        // The new copy takes the number after the highest older one, so it is 3 in the second case
        // even though 1 and 2 have to make way.
        const std::string aside = "store.corrupt." + std::to_string(c.older.size() + 1);
        prefs.SetInt("TF_GQ", 2);
        // A store that could not set the damage aside is detached, and its Save must fail, because
        // writing would destroy the last copy of the old text.
        EXPECT_EQ(prefs.Save(), c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(storage.values.at(aside), big) << c.what;
            EXPECT_NE(prefs.LoadWarning().find(aside), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(storage.values.at(TextPrefStore::kKey), big) << c.what;
            EXPECT_NE(prefs.LoadWarning().find("no room"), std::string::npos) << c.what;
        }
    }
}

// A full or blocked storage: the save says so and the checkpoint stored before stays loadable.
TEST(TextPrefs, AFullStorageKeepsTheEarlierCheckpoint) {
    FakeStorage storage;
    int firstTurn = 0;
    {
        // The store is declared before the host that points to it, so it is destroyed after the
        // host.
        TextPrefStore prefs(storage);
        Host host(HostOptions{8, ""});
        host.Pf().prefs = &prefs;
        host.Start();
        ckpt::StartMission(host, 0);
        firstTurn = GameManagerCS::GameStats.CurTurn;
        host.UI().SaveCheckPoint();
        ASSERT_EQ(host.Report().back(), "Game Saved...");

        storage.full = true;
        // A different turn tells the two saves apart: if the failed one had replaced the first,
        // loading would give firstTurn + 4.
        GameManagerCS::GameStats.CurTurn = firstTurn + 4;
        host.UI().SaveCheckPoint();
        EXPECT_EQ(host.Report().back(), "Game could not be saved...");
    }
    storage.full = false;
    TextPrefStore prefs(storage);
    Host host(HostOptions{9, ""});
    host.Pf().prefs = &prefs;
    host.Start();
    ASSERT_TRUE(host.IO().LoadGame());
    EXPECT_EQ(GameManagerCS::GameStats.CurTurn, firstTurn);
}

}  // namespace
}  // namespace tf
