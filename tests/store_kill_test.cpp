// A child process saving checkpoints in a loop, killed at random moments: whatever the moment,
// the file then holds the checkpoint before the save or the one after it, whole.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "checkpoint_fixture.h"
#include "platform/file_prefs.h"
#include "storage/checkpoint_check.h"
#include "temp_folder.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, PrefStore::Value>;

constexpr int kKills = 36;
constexpr int kLongestWaitMicros = 40000;  // a checkpoint save takes a few ms: some kills land mid-save

// Two checkpoints of one battle, turns apart, each as the store holds it.
std::pair<Values, Values> TwoCheckpoints() {
    Host host(HostOptions{77, ""});
    host.Start();
    ckpt::StartMission(host, 4, 1, 1);
    EXPECT_TRUE(host.IO().SaveGame());
    const Values first = host.Prefs().Values();
    GameManagerCS::GameStats.CurTurn += 3;
    GameManagerCS::GameStats.RptTxt = {"later", "and longer, so the two files differ in size too"};
    EXPECT_TRUE(host.IO().SaveGame());
    return {first, host.Prefs().Values()};
}

[[noreturn]] void SaveForever(const std::string& path, const Values& a, const Values& b) {
    FilePrefStore store(path);
    for (bool second = true;; second = !second) {
        ckpt::Restore(store, second ? b : a);
        store.Save();
    }
}

TEST(StoreKill, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewCheckpoint) {
    char name[] = "/tmp/tf-kill-XXXXXX";
    const std::string dir = ::mkdtemp(name);
    const std::string path = dir + "/prefs";
    const auto [a, b] = TwoCheckpoints();
    ASSERT_NE(a, b);
    {
        FilePrefStore first(path);
        ckpt::Restore(first, a);
        ASSERT_TRUE(first.Save());
    }
    SeededRandom moments(20261224);
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) SaveForever(path, a, b);
        ::usleep(useconds_t(moments.Range(0, kLongestWaitMicros)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        FilePrefStore back(path);
        ASSERT_EQ(back.LoadWarning(), "") << "after kill " << kill;
        const bool isA = back.Values() == a, isB = back.Values() == b;
        ASSERT_TRUE(isA || isB) << "after kill " << kill << " the store holds " << back.Values().size() << " keys";
        sawA += isA;
        sawB += isB;
        checkpoint::CheckPoint cp;
        EXPECT_TRUE(checkpoint::ReadCheckPoint(back, cp)) << "after kill " << kill;
    }
    std::printf("%d kills: %d left the first checkpoint, %d the second\n", kKills, sawA, sawB);
    // What the killed saves left half-written stays while a save could still be running, and goes
    // at the first load once it is older than any save can take.
    std::vector<std::string> temps;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.tanglefire-save.", 0) == 0) temps.push_back(e.path());
    for (const std::string& t : temps) {
        const timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, t.c_str(), old, 0), 0) << t;
    }
    FilePrefStore last(path);
    const std::vector<std::string> kept = {"prefs", "prefs.lock"};
    EXPECT_EQ(fixtures::Names(dir), kept) << temps.size() << " temporary files were left by the kills";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tf
