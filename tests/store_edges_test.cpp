// The preference file at the edges of the file system: what stands at its path, at the temporary
// name and beside it, and who may read it. Every case runs on a real folder.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_prefs.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

using fixtures::ReadFile;
using fixtures::TempDir;
using fixtures::WriteFile;

std::string StoreText(int quality) {
    MemoryPrefStore store;
    store.SetInt("TF_GQ", quality);
    store.SetString("TF_NAM", "Y");
    return FilePrefStore::Serialize(store);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A link at a temporary name, old or new style, must not let a save write through it.
TEST(StoreEdges, ASaveNeverWritesThroughALinkAtATemporaryName) {
    TempDir dir;
    const std::string path = dir / "prefs";
    WriteFile(dir / "victim", "precious");
    for (const char* tmp : {"prefs.tmp", "prefs.tmp.AAAAAA", "prefs.tanglefire-save.XXXXXX"})
        ASSERT_EQ(::symlink((dir / "victim").c_str(), (dir / tmp).c_str()), 0) << tmp;
    FilePrefStore store(path);
    store.SetInt("TF_GQ", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(dir / "victim"), "precious");
    EXPECT_EQ(FilePrefStore(path).GetInt("TF_GQ"), 2);
    struct stat st;
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Start-up sweeps away only what an interrupted save of this game left: its own name, a plain
// owner-only file, older than a save can take. Everything else beside the store stays.
TEST(StoreEdges, StartUpRemovesOnlyTheGamesOwnStaleTemporaryFiles) {
    struct Case {
        const char* name;
        unsigned mode;
        int ageSeconds;
        bool link;
        bool removed;
    } cases[] = {
        {"prefs.tanglefire-save.Ab3xZ9", 0600, 3600, false, true},
        {"prefs.tanglefire-save.Ab3xZ9", 0600, 5, false, false},   // a save running right now
        {"prefs.tanglefire-save.Ab3xZ9", 0644, 3600, false, false},  // not made by the writer
        {"prefs.tanglefire-save.Ab3xZ9", 0600, 3600, true, false},
        {"prefs.tanglefire-save.backups", 0600, 3600, false, false},
        {"prefs.tanglefire-save.Ab-x.9", 0600, 3600, false, false},
        {"prefs.tmp.backup", 0600, 3600, false, false},  // a player's file that only looks like an old one
        {"prefs.tmp.AAAAAA", 0600, 3600, false, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string name = dir / c.name;
        WriteFile(dir / "victim", "precious");
        if (c.link) {
            ASSERT_EQ(::symlink((dir / "victim").c_str(), name.c_str()), 0) << c.name;
        } else {
            WriteFile(name, "half a save");
            ASSERT_EQ(::chmod(name.c_str(), c.mode), 0) << c.name;
        }
        const timespec when[2] = {{0, UTIME_OMIT}, {::time(nullptr) - c.ageSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << c.name;
        FilePrefStore store(dir / "prefs");
        EXPECT_EQ(fs::exists(fs::symlink_status(name)), !c.removed) << c.name << " mode " << c.mode << " age " << c.ageSeconds;
        EXPECT_EQ(ReadFile(dir / "victim"), "precious") << c.name;
    }
}

// Damaged once, saved, damaged again: each copy gets its own name and only the newest few stay.
TEST(StoreEdges, EachDamagedStoreIsKeptUnderItsOwnName) {
    TempDir dir;
    const std::string path = dir / "prefs";
    const int rounds = FilePrefStore::kAsideKept + 2;
    for (int n = 1; n <= rounds; ++n) {
        WriteFile(path, "damaged copy " + std::to_string(n));
        FilePrefStore store(path);
        const std::string aside = path + ".corrupt." + std::to_string(n);
        EXPECT_TRUE(Contains(store.LoadWarning(), "kept it as " + aside + " ")) << store.LoadWarning();
        store.SetInt("TF_GQ", n);
        ASSERT_TRUE(store.Save());
    }
    for (int n = 1; n <= rounds; ++n) {
        const std::string aside = path + ".corrupt." + std::to_string(n);
        if (n > rounds - FilePrefStore::kAsideKept)
            EXPECT_EQ(ReadFile(aside), "damaged copy " + std::to_string(n));
        else
            EXPECT_FALSE(fs::exists(aside)) << aside;
    }
    EXPECT_EQ(FilePrefStore(path).GetInt("TF_GQ"), rounds);
}

TEST(StoreEdges, ASetAsideNameAlreadyTakenIsNeverOverwritten) {
    TempDir dir;
    const std::string path = dir / "prefs";
    WriteFile(path + ".corrupt.7", "older");
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (path + ".corrupt.8").c_str()), 0);
    WriteFile(path, "damaged");
    FilePrefStore store(path);
    EXPECT_TRUE(Contains(store.LoadWarning(), path + ".corrupt.9")) << store.LoadWarning();
    EXPECT_EQ(ReadFile(path + ".corrupt.9"), "damaged");
    EXPECT_EQ(ReadFile(path + ".corrupt.7"), "older");
}

// Link policy: a link is followed to its final target, which is what is read and replaced.
TEST(StoreEdges, ALinkAtThePathIsFollowedAndItsTargetReplaced) {
    struct Case {
        const char* what;
        const char* linkTo;  // relative to the folder
        bool targetExists;
    } cases[] = {
        {"a link to a valid store", "real/prefs", true},
        {"a link to a link", "second", true},
        {"a link to a file not made yet", "real/new-prefs", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir / "real");
        ::symlink("real/prefs", (dir / "second").c_str());
        WriteFile(dir / "real/prefs", StoreText(2));
        ASSERT_EQ(::symlink(c.linkTo, (dir / "prefs").c_str()), 0);
        FilePrefStore store(dir / "prefs");
        EXPECT_EQ(store.LoadWarning(), "") << c.what;
        EXPECT_EQ(store.GetInt("TF_GQ", -1), c.targetExists ? 2 : -1) << c.what;
        store.SetInt("TF_GQ", 0);
        ASSERT_TRUE(store.Save()) << c.what;
        EXPECT_TRUE(fs::is_symlink(dir / "prefs")) << c.what;
        const std::string target = c.targetExists ? "real/prefs" : c.linkTo;
        EXPECT_EQ(ReadFile(dir / target), FilePrefStore::Serialize(store)) << c.what;
        EXPECT_EQ(FilePrefStore(dir / "prefs").GetInt("TF_GQ", -1), 0) << c.what;
    }
}

// What is not a plain file, or cannot be a file, is left alone and the store runs in memory.
TEST(StoreEdges, WhatCannotHoldTheStoreIsLeftAloneAndReportedAtStart) {
    struct Case {
        const char* what;
        std::string (*make)(const TempDir& dir);  // the path to give the store
        const char* warned;
    } cases[] = {
        {"a FIFO", [](const TempDir& d) { ::mkfifo((d / "prefs").c_str(), 0600); return d / "prefs"; },
         "is not a regular file"},
        {"a device", [](const TempDir& d) { ::symlink("/dev/zero", (d / "prefs").c_str()); return d / "prefs"; },
         "is not a regular file"},
        {"a folder", [](const TempDir& d) { fs::create_directory(d / "prefs"); return d / "prefs"; },
         "is not a regular file"},
        {"a file where the folder should be",
         [](const TempDir& d) { WriteFile(d / "data", "x"); return d / "data/tanglefire/prefs"; }, "cannot be used"},
        {"a name too long for the folder", [](const TempDir& d) { return d / std::string(250, 'p'); },
         "cannot be used"},
        {"links that go round",
         [](const TempDir& d) {
             ::symlink("b", (d / "a").c_str());
             ::symlink("a", (d / "b").c_str());
             return d / "a";
         },
         "cannot be used"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = c.make(dir);
        const auto before = fs::symlink_status(path).type();
        FilePrefStore store(path);
        EXPECT_FALSE(store.Attached()) << c.what;
        EXPECT_TRUE(Contains(store.LoadWarning(), c.warned)) << c.what << ": " << store.LoadWarning();
        EXPECT_TRUE(Contains(store.LoadWarning(), "nothing will be saved")) << c.what;
        store.SetInt("TF_GQ", 1);
        EXPECT_FALSE(store.Save()) << c.what;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << c.what;
        EXPECT_EQ(ReadFile(dir / "data"), fs::exists(dir / "data") ? "x" : "") << c.what;
    }
}

TEST(StoreEdges, AnOverLargeFileIsSetAsideUnread) {
    TempDir dir;
    const std::string path = dir / "prefs";
    WriteFile(path, StoreText(2));
    // Sparse: the size is there without the bytes, so reading it whole would show.
    ASSERT_EQ(::truncate(path.c_str(), off_t(FilePrefStore::kMaxFileBytes) + 1), 0);
    FilePrefStore store(path);
    EXPECT_TRUE(store.Attached());
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(Contains(store.LoadWarning(), "larger than 8 MB; kept it as " + path + ".corrupt.1"))
        << store.LoadWarning();
    EXPECT_EQ(fs::file_size(path + ".corrupt.1"), FilePrefStore::kMaxFileBytes + 1);
    EXPECT_FALSE(fs::exists(path));
}

// Runs `check` in a child that cannot read what root made, as a player would meet a file left
// by a run under sudo. The child's failures come back as text.
std::string InAChildThatCannotRead(const std::string& path, std::string (*check)(const std::string&)) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string failed;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) failed = "could not drop to nobody";
        if (failed.empty()) failed = check(path);
        (void)!::write(fds[1], failed.data(), failed.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return "the child died: " + out;
    return out;
}

std::string UnreadableStoreIsLeftWhole(const std::string& path) {
    std::string failed;
    Host host(HostOptions{5, path});
    host.Start();
    const std::string warning = host.Prefs().LoadWarning();
    if (!Contains(warning, "could not be read (Permission denied); it is left as it is"))
        failed += "warning: " + warning + "\n";
    if (warning.empty() || host.Report().back() != "T" + warning.substr(1))
        failed += "report line: " + host.Report().back() + "\n";
    host.UI().StartBattle();
    host.UI().SaveCheckPoint();
    if (host.Report().back() != "Game could not be saved...") failed += "save said: " + host.Report().back() + "\n";
    return failed;
}

TEST(StoreEdges, AFileThatCannotBeReadIsNeverReplaced) {
    TempDir dir;
    const std::string path = dir / "prefs";
    WriteFile(path, StoreText(2));
    ::chmod(path.c_str(), 0);
    ::chmod(dir.path.c_str(), 0755);  // the unprivileged child must reach the file to be refused by it
    if (::geteuid() != 0 && ::access(path.c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads a mode 000 file";
    EXPECT_EQ(InAChildThatCannotRead(path, UnreadableStoreIsLeftWhole), "");
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadFile(path), StoreText(2));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

// The warning reaches the start screen, once, as the player reads it.
TEST(StoreEdges, TheStartScreenSaysWhereTheDamagedStoreWasKept) {
    TempDir dir;
    const std::string path = dir / "prefs";
    WriteFile(path, "tanglefire-prefs 1\ni\tTF_GQ\t2\n");
    Host host(HostOptions{5, path});
    host.Start();
    const std::string expected = "The preference file " + path + " was damaged; kept it as " + path +
                                 ".corrupt.1 and started with empty preferences";
    EXPECT_EQ(host.Report(), (std::vector<std::string>{"", "Tanglefire: VietNam", expected}));
    host.Advance(2.5f);  // each start-up line shows a second after the one before
    ASSERT_NE(host.Find("Txt_Report"), nullptr);
    EXPECT_EQ(host.Find("Txt_Report")->text->text, "// " + expected);
}

}  // namespace
}  // namespace tf
