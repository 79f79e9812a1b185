#include <gtest/gtest.h>

#include <map>
#include <string>

#include "checkpoint_fixture.h"
#include "platform/text_prefs.h"
#include "tanglefire.h"

namespace tf {
namespace {

// A browser's storage as the store sees it: values by key, and a quota that can run out.
struct FakeStorage : TextStorage {
    std::map<std::string, std::string> values;
    bool full = false;
    int writes = 0;
    bool Read(const std::string& key, std::string& out) override {
        auto it = values.find(key);
        if (it == values.end()) return false;
        out = it->second;
        return true;
    }
    bool Write(const std::string& key, const std::string& text) override {
        ++writes;
        if (full) return false;
        values[key] = text;
        return true;
    }
};

TEST(TextPrefs, ACommitIsOneWriteAndReadsBackWhole) {
    FakeStorage storage;
    {
        TextPrefStore prefs(storage);
        EXPECT_TRUE(prefs.LoadWarning().empty());
        prefs.SetInt("TF_GQ", 3);
        prefs.SetFloat("camX", -12.5f);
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
        if (c.stored) storage.values[TextPrefStore::kKey] = c.text;
        TextPrefStore prefs(storage);
        EXPECT_TRUE(prefs.Values().empty()) << c.what;
        EXPECT_EQ(!prefs.LoadWarning().empty(), c.warned) << c.what;
        if (c.warned) EXPECT_EQ(storage.values[TextPrefStore::kAsideKey], c.text) << c.what;
        // The next save replaces the damaged value and leaves the set-aside copy alone.
        prefs.SetInt("TF_GQ", 1);
        ASSERT_TRUE(prefs.Save()) << c.what;
        EXPECT_EQ(TextPrefStore(storage).GetInt("TF_GQ"), 1) << c.what;
        if (c.warned) EXPECT_EQ(storage.values[TextPrefStore::kAsideKey], c.text) << c.what;
    }
}

// A full or blocked storage: the save says so and the checkpoint stored before stays loadable.
TEST(TextPrefs, AFullStorageKeepsTheEarlierCheckpoint) {
    FakeStorage storage;
    int firstTurn = 0;
    {
        TextPrefStore prefs(storage);
        Host host(HostOptions{8, ""});
        host.Pf().prefs = &prefs;
        host.Start();
        ckpt::StartMission(host, 0);
        firstTurn = GameManagerCS::GameStats.CurTurn;
        host.UI().SaveCheckPoint();
        ASSERT_EQ(host.Report().back(), "Game Saved...");

        storage.full = true;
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
