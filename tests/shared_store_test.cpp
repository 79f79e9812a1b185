// Two copies of the game on one store, as two windows on one preference file or two pages on one
// origin's storage: each commit carries only its own changes, so neither loses what the other saved.

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "checkpoint_fixture.h"
#include "fake_text_storage.h"
#include "platform/file_prefs.h"
#include "platform/store_files.h"
#include "platform/text_prefs.h"
#include "storage/checkpoint_check.h"
#include "temp_folder.h"

namespace tf {
namespace {

using fixtures::TempDir;
using Values = std::map<std::string, PrefStore::Value>;

// A battle saved through the game's own checkpoint, as the store then holds it.
Values SavedBattle(int turnsOn) {
    Host host(HostOptions{41, ""});
    host.Start();
    ckpt::StartMission(host, 2, 1, 1);
    GameManagerCS::GameStats.CurTurn += turnsOn;
    EXPECT_TRUE(host.IO().SaveGame());
    return host.Prefs().Values();
}

// The battle's keys written over whatever the store holds, as a checkpoint save does.
void Put(PrefStore& store, const Values& values) {
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&v))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(v));
    }
}

bool HoldsCheckpoint(const PrefStore& store, const Values& battle) {
    checkpoint::CheckPoint cp;
    if (!checkpoint::ReadCheckPoint(store, cp)) return false;
    for (const auto& [key, value] : battle) {
        auto it = store.Values().find(key);
        if (it == store.Values().end() || it->second != value) return false;
    }
    return true;
}

// The fault as players met it: window B opened first, A saved a battle, B quit and wrote its
// window's place. The same runs on a file and on a page's storage.
template <class Open>
void SecondCopysExitKeepsTheFirstCopysCheckpoint(Open open) {
    const Values battle = SavedBattle(2);
    auto b = open();
    auto a = open();
    Put(*a, battle);
    a->SetInt("TF_Both", 2);
    ASSERT_TRUE(a->Save());
    b->SetInt("TF_WinW", 1280);
    b->SetInt("TF_Both", 0);  // a key both hold: the later commit wins
    ASSERT_TRUE(b->Save());
    auto back = open();
    EXPECT_EQ(back->GetInt("TF_WinW"), 1280);
    Values expected = battle;
    expected["TF_Both"] = 0;
    for (const auto& [key, value] : expected) EXPECT_EQ(back->Values().at(key), value) << key;
    // Each copy now sees the other's keys too, and a deletion travels like a setting.
    EXPECT_EQ(b->Values(), back->Values());
    a->DeleteKey("TF_WinW");
    ASSERT_TRUE(a->Save());
    EXPECT_FALSE(open()->HasKey("TF_WinW"));
    EXPECT_TRUE(HoldsCheckpoint(*open(), battle));
}

TEST(SharedStore, ASecondWindowsExitKeepsTheFirstWindowsCheckpoint) {
    TempDir dir;
    SecondCopysExitKeepsTheFirstCopysCheckpoint([&] { return std::make_unique<FilePrefStore>(dir / "prefs"); });
}

TEST(SharedStore, ASecondPagesSettingKeepsTheFirstPagesCheckpoint) {
    fixtures::FakeStorage storage;
    SecondCopysExitKeepsTheFirstCopysCheckpoint([&] { return std::make_unique<TextPrefStore>(storage); });
}

// A page told by the browser that another page stored something sees it, with its own
// uncommitted changes still on top.
TEST(SharedStore, APageRereadingSeesTheOtherPagesSaveUnderItsOwnChanges) {
    fixtures::FakeStorage storage;
    TextPrefStore first(storage), second(storage);
    second.SetInt("TF_GQ", 1);
    first.SetString("TF_NAM", "Y");
    first.SetInt("TF_GQ", 3);
    ASSERT_TRUE(first.Save());
    second.Reread();
    EXPECT_EQ(second.GetString("TF_NAM"), "Y");
    EXPECT_EQ(second.GetInt("TF_GQ"), 1);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(TextPrefStore(storage).GetInt("TF_GQ"), 1);
    storage.values[TextPrefStore::kKey] = "damaged by hand";
    second.Reread();
    EXPECT_EQ(second.GetString("TF_NAM"), "Y") << "a damaged value is not taken for the store";
}

[[noreturn]] void CountSaves(const std::string& path, const std::string& key, int rounds, const Values& battle) {
    FilePrefStore store(path);
    for (int n = 1; n <= rounds; ++n) {
        if (n % 10 == 1) Put(store, battle);
        store.SetInt(key, n);
        if (!store.Save()) ::_exit(1);
    }
    ::_exit(0);
}

pid_t Spawn(const std::string& path, const std::string& key, int rounds, const Values& battle = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) CountSaves(path, key, rounds, battle);
    return pid;
}

// Two processes saving at once: the lock makes every read, merge and rename one step, so the last
// count of each survives and the checkpoint is whole.
TEST(SharedStore, TwoProcessesSavingAtOnceLoseNothing) {
    TempDir dir;
    const std::string path = dir / "prefs";
    const Values battle = SavedBattle(1);
    constexpr int kRounds = 40;
    const pid_t a = Spawn(path, "A", kRounds, battle);
    const pid_t b = Spawn(path, "B", kRounds);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    for (pid_t pid : {a, b}) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    FilePrefStore back(path);
    EXPECT_EQ(back.LoadWarning(), "");
    EXPECT_EQ(back.GetInt("A"), kRounds);
    EXPECT_EQ(back.GetInt("B"), kRounds);
    EXPECT_TRUE(HoldsCheckpoint(back, battle));
}

// One copy killed at any moment of its saves: the kernel lets its lock go, the other goes on
// saving, and the file holds a whole checkpoint and the other's latest count.
TEST(SharedStore, ACopyKilledMidSaveNeitherBlocksNorDamagesTheOther) {
    TempDir dir;
    const std::string path = dir / "prefs";
    const Values battle = SavedBattle(3);
    FilePrefStore first(path);
    Put(first, battle);
    ASSERT_TRUE(first.Save());
    SeededRandom moments(20270104);
    for (int kill = 0; kill < 8; ++kill) {
        const pid_t a = Spawn(path, "A", 1 << 30, battle);
        const pid_t b = Spawn(path, "B", 1 << 30);
        ::usleep(useconds_t(moments.Range(2000, 30000)));
        ::kill(a, SIGKILL);
        ::waitpid(a, nullptr, 0);
        // The other copy is not stuck behind the dead one's lock: its count goes on (a hung
        // lock would stop it for good; a busy machine only slows it).
        const int countAtKill = FilePrefStore(path).GetInt("B");
        bool goesOn = false;
        for (int wait = 0; wait < 2000 && !goesOn; ++wait) {
            ::usleep(5000);
            goesOn = FilePrefStore(path).GetInt("B") > countAtKill + 1;
        }
        ::kill(b, SIGKILL);
        ::waitpid(b, nullptr, 0);
        EXPECT_TRUE(goesOn) << "the other copy stopped saving after kill " << kill;
        FilePrefStore back(path);
        ASSERT_EQ(back.LoadWarning(), "") << "after kill " << kill;
        EXPECT_TRUE(HoldsCheckpoint(back, battle)) << "after kill " << kill;
    }
}

// Every copy says it is running for as long as it runs; a copy that comes while another runs is
// told so, and one that comes after all have gone is not.
TEST(SharedStore, ASecondCopyIsToldThatAnotherIsRunning) {
    TempDir dir;
    const std::string path = dir / "prefs";
    auto othersInChild = [&] {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(store_files::Presence(path).Others() ? 1 : 0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    };
    EXPECT_FALSE(othersInChild());
    {
        store_files::Presence first(path);
        EXPECT_FALSE(first.Others());
        EXPECT_TRUE(othersInChild());
        store_files::Presence second(path);  // opened anyway: the third is told too
        EXPECT_TRUE(second.Others());
    }
    EXPECT_FALSE(othersInChild());
}

}  // namespace
}  // namespace tf
