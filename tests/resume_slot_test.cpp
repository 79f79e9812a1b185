/*
 * Checks the resume slot, the store from which Continue brings back a battle as it stood at the
 * start of the player's latest turn. Tests drive a host through its buttons, let the slot be
 * written, then look into it or open a second host on the same storage. They cover a clean close,
 * a killed process, full and damaged storage, the end of a battle, and the slot's separation from
 * the player's own checkpoint and preferences.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "checkpoint_fixture.h"
#include "fake_text_storage.h"
#include "platform/prefixed_storage.h"
#include "support/started_battle.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

using GM = GameManagerCS;
namespace fs = std::filesystem;

using fixtures::TempDir;

// Where every unit stands and how it is, and the turn: what a resumed battle must give back.
struct Snapshot {
    int turn = 0, pts = 0;
    std::vector<std::vector<int>> units;
    bool operator==(const Snapshot&) const = default;
};

// Reads the shared game state, so it describes whichever host is running now. Units are compared
// in list order.
Snapshot Take() {
    Snapshot s{GM::GameStats.CurTurn, GM::GameStats.CurCmndPts[1], {}};
    for (const UnitType& u : GM::Units) s.units.push_back({u.Side, u.Cell, u.Status, u.Ammo, u.Grenades});
    return s;
}

// Presses a button only as a player could: one that is locked or hidden is refused with false.
bool Click(Host& host, const char* name) {
    Button& b = *host.Find(name)->button;
    if (!b.interactable || !host.Find(name)->ActiveInHierarchy()) return false;
    b.onClick();
    return true;
}

bool Open(Host& host, const char* name) { return host.Find(name)->button->interactable; }

// Ends the player's turn without its question and plays on until the player commands again.
void PlayATurn(Host& host) {
    const int turn = GM::GameStats.CurTurn;
    host.IO().askEndTurn = false;
    // The ASSERTs leave only this helper when they fail; the calling test runs on.
    ASSERT_TRUE(Click(host, "Btn_EndTurn"));
    // At most 36,000 frames of a sixtieth of a second, 600 seconds of play, so a turn that never
    // comes back fails instead of hanging.
    for (int frame = 0; frame < 60 * 600 && !(GM::GameStats.CurTurn > turn && host.UI().IsCmndOpen()); ++frame)
        host.Frame(1.0f / 60);
    ASSERT_TRUE(host.UI().IsCmndOpen());
    ASSERT_EQ(GM::GameStats.CurTurn, turn + 1);
}

TEST(ResumeSlot, AClosedGameContinuesFromTheStartOfTheLatestTurnAndLeavesTheCheckpointAlone) {
    TempDir dir;
    Snapshot atTurnStart;
    {
        // The braces end this host before the second opens the same path, as closing the game
        // would.
        Host first(HostOptions{31, dir / "prefs"});
        first.Start();
        EXPECT_FALSE(Open(first, "Btn_Continue"));
        ASSERT_TRUE(Click(first, "Btn_Start"));
        first.Advance(0.2f);
        PlayATurn(first);
        atTurnStart = Take();
        // The turn starts with full points, so the one taken off below makes the live state differ
        // from the kept one.
        ASSERT_EQ(atTurnStart.pts, GM::GameStats.MaxCmndPts[1]);
        // The player's own moves after that are not kept until the next turn begins.
        GM::GameStats.CurCmndPts[1] -= 1;
    }
    ASSERT_TRUE(fs::exists(Host::ResumePath(dir / "prefs")));
    Host second(HostOptions{32, dir / "prefs"});
    second.Start();
    EXPECT_FALSE(second.Prefs().HasKey("TF_NAM")) << "the player's checkpoint slot was written";
    EXPECT_FALSE(Open(second, "LoadBtn"));
    EXPECT_EQ(second.Find("Btn_Continue")->button->tooltip.rfind("Carry on Search and Destroy at turn 2 of ", 0), 0u)
        << second.Find("Btn_Continue")->button->tooltip;
    ASSERT_TRUE(Click(second, "Btn_Continue"));
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    EXPECT_FALSE(second.Find("GameStart")->activeSelf());
    EXPECT_TRUE(second.UI().IsCmndOpen());
    EXPECT_EQ(Take(), atTurnStart);
}

int Said(Host& host, const std::string& line) {
    const std::vector<std::string>& report = host.Report();
    return int(std::count(report.begin(), report.end(), line));
}

// A full storage: the new battle's slot cannot be written. The older battle in it must not come
// back by Continue as though it were the new one; the player is told once; a save that works
// again ends the warning, and the next failure is told afresh.
TEST(ResumeSlot, ASlotThatCannotBeSavedSaysSoOnceAndNeverBringsBackAnOlderBattle) {
    fixtures::FakeStorage storage;
    const std::string warning = IOManagerCS::kResumeNotKept;
    {
        TextPrefStore slot(storage);
        Host first(HostOptions{36, ""});
        // Points the host at a slot on the fake storage, which outlives both hosts.
        first.Pf().resume = &slot;
        first.Start();
        ckpt::StartMission(first, 0, 0, 0);
        GM::GameStats.CurTurn = 4;
        ASSERT_TRUE(first.IO().SaveResume());
        storage.full = true;
        first.UI().ShowGameStartScreen();
        ckpt::StartMission(first, 0, 1, 1);
        EXPECT_EQ(Said(first, warning), 1);
        EXPECT_FALSE(first.IO().SaveResume());
        EXPECT_EQ(Said(first, warning), 1) << "told once, not at every turn";
        // Though nothing new could be written, the old entry has to go, or Continue would offer
        // it.
        EXPECT_EQ(storage.values.count(TextPrefStore::kKey), 0u) << "the squad battle stayed in the slot";
        EXPECT_FALSE(first.IO().HaveResume());
    }
    TextPrefStore slot(storage);
    Host again(HostOptions{37, ""});
    again.Pf().resume = &slot;
    again.Start();
    EXPECT_FALSE(Open(again, "Btn_Continue")) << "Continue offers the earlier battle";
    ckpt::StartMission(again, 0, 1, 1);
    // The storage is still full, so this host's first try fails and it gives its own first
    // warning.
    EXPECT_EQ(Said(again, warning), 1);
    storage.full = false;
    ASSERT_TRUE(again.IO().SaveResume());
    EXPECT_TRUE(again.IO().HaveResume());
    storage.full = true;
    // A good save came between, so this failure counts as new and takes the count from 1 to 2.
    EXPECT_FALSE(again.IO().SaveResume());
    EXPECT_EQ(Said(again, warning), 2) << "a save that worked ended the warning";
}

TEST(ResumeSlot, ItIsKeptApartFromTheCheckpoint) {
    test::StartedBattle battle(33);
    Host& host = battle.host;
    host.UI().ShowSettings();
    host.UI().SaveCheckPoint();
    const auto checkpoint = host.Prefs().Values();
    PlayATurn(host);
    EXPECT_EQ(host.Prefs().Values(), checkpoint) << "a new turn changed the player's checkpoint";
    // The slot holds the new turn; the checkpoint still the first.
    EXPECT_EQ(host.Resume()->GetInt("GS_CRT"), 2);
    EXPECT_EQ(host.Prefs().GetInt("GS_CRT"), 1);
}

TEST(ResumeSlot, KeepingTheBattleDrawsNoRandomNumber) {
    test::StartedBattle battle(34);
    Host& host = battle.host;
    // The script holds no numbers, so a draw during the save would surface as an exception.
    host.SetRandom(std::make_unique<ScriptedRandom>(std::vector<double>{}));
    EXPECT_NO_THROW(EXPECT_TRUE(host.IO().SaveResume()));
}

TEST(ResumeSlot, ABattleThatEndsEmptiesTheSlotAndContinueCloses) {
    test::StartedBattle battle(35);
    Host& host = battle.host;
    ASSERT_TRUE(host.IO().HaveResume());
    // Makes this the last turn, so ending it ends the battle.
    GM::GameStats.MaxTurn = GM::GameStats.CurTurn;
    host.IO().askEndTurn = false;
    ASSERT_TRUE(Click(host, "Btn_EndTurn"));
    for (int frame = 0; frame < 60 * 600 && GM::GameStats.Status != "OVER"; ++frame) host.Frame(1.0f / 60);
    ASSERT_EQ(GM::GameStats.Status, "OVER");
    EXPECT_FALSE(host.IO().HaveResume());
    host.Advance(1.5f);
    ASSERT_TRUE(Click(host, "Btn_AAR_Close"));
    EXPECT_FALSE(Open(host, "Btn_Continue"));
}

TEST(ResumeSlot, ADamagedSlotIsNotOfferedAndTheGameStartsAsUsual) {
    TempDir dir;
    {
        std::ofstream bad(Host::ResumePath(dir / "prefs"));
        // The first entry is well formed; the second should hold a number and holds text. One bad
        // entry is enough for the slot not to be offered.
        bad << "tanglefire-prefs 1\nTF_NAM\ts\tY\nGS_MT\ti\tnot a number\n";
    }
    Host host(HostOptions{36, dir / "prefs"});
    host.Start();
    EXPECT_FALSE(Open(host, "Btn_Continue"));
    // Called directly, past the locked button: it must still start nothing.
    host.UI().ContinueBattle();
    EXPECT_EQ(GM::GameStats.Status, "OPTIONS");
    ASSERT_TRUE(Click(host, "Btn_Start"));
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    EXPECT_TRUE(host.IO().HaveResume());
}

// The process is killed outright mid-turn, with no chance to save anything on its way out.
TEST(ResumeSlot, ABattleOutlivesAKilledProcess) {
    TempDir dir;
    // After the fork the two processes share no ordinary memory, so the child sends its unit cells
    // through this pipe.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        Host host(HostOptions{37, dir / "prefs"});
        host.Start();
        host.UI().StartBattle();
        host.Advance(0.2f);
        PlayATurn(host);
        // Taken at the start of turn 2, the moment the slot should bring back.
        const std::vector<int> cells = [] {
            std::vector<int> c;
            for (const UnitType& u : GM::Units) c.push_back(u.Cell);
            return c;
        }();
        GM::GameStats.CurCmndPts[1] = 1;  // mid-turn: this is lost, the turn's start is not
        const int count = int(cells.size());
        [[maybe_unused]] ssize_t w = ::write(pipeFds[1], &count, sizeof count);
        w = ::write(pipeFds[1], cells.data(), sizeof(int) * cells.size());
        ::raise(SIGKILL);
        ::_exit(3);
    }
    ::close(pipeFds[1]);
    int count = 0;
    std::vector<int> cells;
    // The parent has closed its own write end, so a child that dies early gives end of file here,
    // not an endless wait. The count is checked before it sizes the vector.
    if (::read(pipeFds[0], &count, sizeof count) == sizeof count && count > 0 && count < 1000) {
        cells.resize(count);
        ASSERT_EQ(::read(pipeFds[0], cells.data(), sizeof(int) * count), ssize_t(sizeof(int) * count));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Rules out a child that ended in some other way, such as by the _exit(3) after the raise.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the battle did not run to the kill";
    ASSERT_FALSE(cells.empty());

    Host host(HostOptions{38, dir / "prefs"});
    host.Start();
    ASSERT_TRUE(Click(host, "Btn_Continue"));
    EXPECT_EQ(GM::GameStats.CurTurn, 2);
    // Full points, not the 1 set just before the kill, show that the turn's start came back.
    EXPECT_EQ(GM::GameStats.CurCmndPts[1], GM::GameStats.MaxCmndPts[1]);
    std::vector<int> now;
    for (const UnitType& u : GM::Units) now.push_back(u.Cell);
    EXPECT_EQ(now, cells);
}

TEST(ResumeSlot, InOneBrowserStorageTheSlotAndThePreferencesKeepToTheirOwnKeys) {
    fixtures::FakeStorage storage;
    PrefixedStorage slotStorage(storage, "resume.");
    {
        // Both stores sit on one storage, and only the prefix keeps their keys apart. The block
        // ends them, so the checks below read what was saved.
        TextPrefStore prefs(storage), slot(slotStorage);
        prefs.SetString("TF_NAM", "Y");
        slot.SetInt("GS_CRT", 4);
        ASSERT_TRUE(prefs.Save() && slot.Save());
    }
    TextPrefStore prefs(storage), slot(slotStorage);
    EXPECT_EQ(prefs.GetString("TF_NAM"), "Y");
    EXPECT_FALSE(prefs.HasKey("GS_CRT"));
    EXPECT_EQ(slot.GetInt("GS_CRT"), 4);
    EXPECT_FALSE(slot.HasKey("TF_NAM"));
    // A damaged slot is set aside under its own key; the preferences read on as before.
    storage.values["resume.store"] = "garbage";
    TextPrefStore damaged(slotStorage), still(storage);
    EXPECT_FALSE(damaged.LoadWarning().empty());
    // The prefix stands before the set-aside key as well, so the slot's damaged text does not land
    // among the preferences' keys.
    EXPECT_EQ(storage.values["resume.store.corrupt.1"], "garbage");
    EXPECT_EQ(storage.values.count("store.corrupt.1"), 0u);
    EXPECT_EQ(still.GetString("TF_NAM"), "Y");
}

}  // namespace
}  // namespace tf
