// Battle records: a battle played through the player's inputs plays again from its record alone,
// turn checksum by turn checksum; a damaged record or another rules version is refused plainly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/version.h"
#include "interface/record_replay.h"
#include "sim/battle_runner.h"
#include "sim/input_player.h"
#include "storage/battle_record.h"
#include "storage/battle_checksum.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

// Plays a whole battle with InputPlay choosing the inputs, then returns the record by value,
// because the runner and its host end with this function.
BattleRecord Fight(int mission, uint64_t seed, int quality) {
    sim::SimArgs a;
    a.mission = mission;
    a.quality = quality;
    a.vcFire = 1;
    a.vcFireGiven = true;
    sim::BattleRunner runner(a, seed);
    runner.SetUp();
    runner.Fight(sim::InputPlay);
    return runner.GetHost().UI().recorder.Record();
}

ReplayResult Replay(const BattleRecord& r) {
    // Each replay gets a host of its own, so the record has to supply the battle's set-up, seed
    // and inputs.
    Host host{HostOptions{1, "", false}};
    return ReplayRecord(host, r);
}

TEST(BattleRecord, ABattlePlaysAgainFromItsRecordAtAnotherQuality) {
    for (int mission : {0, 3, 6}) {
        SCOPED_TRACE(mission);
        BattleRecord rec = Fight(mission, 900 + mission, 0);
        ASSERT_TRUE(rec.ended);
        ASSERT_GT(rec.inputs.size(), 5u);
        RecordRead back = ReadRecord(WriteRecord(rec));
        ASSERT_TRUE(back.Ok()) << back.error;
        // The battle was fought at quality 0. Changing only this field shows that quality has no
        // part in the turn checksums compared below.
        back.record.quality = 2;
        const ReplayResult r = Replay(back.record);
        EXPECT_TRUE(r.Ok()) << r.error;
        EXPECT_EQ(r.turns, rec.turns);
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(r.end, rec.end);
        EXPECT_EQ(r.inputsPlayed, int(rec.inputs.size()));
    }
}

// Keys act inside a frame, before the routines that come due in it; the record must put them there.
TEST(BattleRecord, InputsGivenInsideAFrameAsKeysArePlayAgainInTheirPlace) {
    for (int mission : {0, 5}) {
        SCOPED_TRACE(mission);
        sim::SimArgs a;
        a.mission = mission;
        sim::BattleRunner runner(a, 60 + mission);
        runner.SetUp();
        Host& host = runner.GetHost();
        int actedIn = -1;
        // The callback runs within host.Frame and holds host and actedIn by reference, so both
        // must outlive the frame loop.
        host.GetClock().OnFrame([&](float) {
            // At most one call of InputPlay is made for each value of pulseCount, however many
            // frames share it. Starting actedIn at -1 lets the first pulse through.
            if (GameManagerCS::GameStats.Status != kStatusActive || host.Game().pulseCount == actedIn) return;
            actedIn = host.Game().pulseCount;
            sim::InputPlay(host);
        });
        // The limit is 216,000 frames of 1/30 second, two hours of game time. A battle that never
        // ends therefore fails the check on rec.ended and does not hang the test.
        for (int f = 0; f < 60 * 3600 && GameManagerCS::GameStats.Status != kStatusOver; ++f) host.Frame(1.0f / 30);
        const BattleRecord rec = host.UI().recorder.Record();
        ASSERT_TRUE(rec.ended);
        const ReplayResult r = Replay(rec);
        EXPECT_TRUE(r.Ok()) << r.error;
        EXPECT_EQ(r.end, rec.end);
    }
}

// A fixed short record whose lines the damage cases below change one at a time.
std::string Sample() {
    return "tanglefire-record 1\ngame 1.0.0\nrules 2\nsetup 1 2 0 1 2 2 2\nseed 77\nquality 0\n"
           "turn 1 0 00000000000000ff\ninput 0 0 press 245 4\ninput 3 1500000 attack -1 4\n"
           "turn 2 9 0123456789abcdef\nend 4 2 0000000000000001\n";
}

// Changes the first match only. If the pattern is absent the text comes back whole, so a damage
// case whose pattern no longer fits Sample reads as a good record and fails its test.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(BattleRecord, TheReaderTakesAWholeRecordAndNamesWhatIsWrongWithAnyOther) {
    const RecordRead ok = ReadRecord(Sample());
    ASSERT_TRUE(ok.Ok()) << ok.error;
    EXPECT_EQ(ok.record.seed, 77u);
    EXPECT_EQ(ok.record.setup.vcFire, 2);
    EXPECT_EQ(ok.record.inputs.size(), 2u);
    EXPECT_EQ(ok.record.inputs[1].in, (PlayerInput{InputKind::Attack, -1, 4}));
    // All sixteen hex digits must survive the reading, including the leading zero and the high
    // half of the 64 bits.
    EXPECT_EQ(ok.record.turns[1].checksum, 0x0123456789abcdefull);
    // Writing what was read must give the same text byte for byte, so the sample has to stay in
    // the writer's exact form.
    EXPECT_EQ(WriteRecord(ok.record), Sample());

    const struct {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "empty"},
        {"not ours", "hello\n", "not a Tanglefire battle record"},
        {"a later format", Replace(Sample(), "record 1", "record 2"), "format 2"},
        {"cut off mid-line", Sample().substr(0, Sample().size() - 3), "line 11: the record is cut off"},
        {"cut before its set-up", "tanglefire-record 1\ngame 1.0.0\n", "ends before its set-up"},
        {"mission out of range", Replace(Sample(), "setup 1", "setup 9"), "line 4: the set-up's mission"},
        {"a seed that is no number", Replace(Sample(), "seed 77", "seed 7x"), "line 5"},
        {"quality 3", Replace(Sample(), "quality 0", "quality 3"), "line 6"},
        {"lines out of order", Replace(Sample(), "game 1.0.0\nrules 2", "rules 2\ngame 1.0.0"), "line 2"},
        {"an unknown input", Replace(Sample(), "attack", "teleport"), "line 9"},
        {"a hex off the map", Replace(Sample(), "press 245", "press 576"), "line 8"},
        {"pulses going back", Replace(Sample(), "input 3 1500000", "input 3 1500000 attack -1 4\ninput 2 0"),
         "line 10: the pulses go backwards"},
        {"turns going back", Replace(Sample(), "turn 2 9", "turn 1 9"), "turns go backwards"},
        {"a line after the end", Sample() + "input 9 0 endturn -1 4\n", "after the battle's end"},
        {"a control character", Replace(Sample(), "game 1.0.0", "game 1.0\x01"), "line 2"},
        {"a short checksum", Replace(Sample(), "00000000000000ff", "ff"), "line 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordRead r = ReadRecord(c.text);
        EXPECT_FALSE(r.Ok());
        // The error is searched for a fragment, so the wording around it may change without
        // breaking the test.
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

TEST(BattleRecord, AnotherRulesVersionOrAPartingChecksumStopsThePlayback) {
    const BattleRecord rec = Fight(1, 77, 1);
    BattleRecord older = rec;
    // Only the version differs from a record that is otherwise as it was written. The refusal must
    // come before anything is played, which the zero inputs and empty turns below confirm.
    older.rules = kRulesVersion - 1;
    const ReplayResult refused = Replay(older);
    EXPECT_NE(refused.error.find("rules version " + std::to_string(kRulesVersion - 1)), std::string::npos)
        << refused.error;
    EXPECT_EQ(refused.inputsPlayed, 0);
    EXPECT_TRUE(refused.turns.empty());

    // Another seed builds another battle: the first turn's checksum already disagrees.
    BattleRecord reseeded = rec;
    reseeded.seed += 1;
    const ReplayResult parted = Replay(reseeded);
    EXPECT_NE(parted.error.find("at turn 1"), std::string::npos) << parted.error;
    // The checksum of turn 1 is compared before the first input is given, so none has been played
    // when the battles part.
    EXPECT_EQ(parted.inputsPlayed, 0);

    // A later turn's checksum changed by hand: the replay stops at that turn and plays no further.
    ASSERT_GE(rec.turns.size(), 3u);
    BattleRecord edited = rec;
    // Flipping the lowest bit is enough to make the checksum differ, and leaves the inputs and the
    // earlier turns as they were.
    edited.turns[2].checksum ^= 1;
    const ReplayResult stopped = Replay(edited);
    EXPECT_NE(stopped.error.find("at turn " + std::to_string(rec.turns[2].turn)), std::string::npos) << stopped.error;
    // The count includes the turn that disagreed: two matching turns and then the third, at index
    // 2.
    EXPECT_EQ(stopped.turns.size(), 3u);
    EXPECT_LT(stopped.inputsPlayed, int(rec.inputs.size()));
}

// Where every unit stands and how it is, field by field, and the battle's checksum.
std::vector<int> Snapshot() {
    // Everything is put into a flat list of ints so that the child process below can send it
    // through a pipe as raw bytes, and one comparison covers the whole state.
    std::vector<int> s;
    const uint64_t sum = BattleChecksum();
    // The 64-bit checksum goes in as two values that fit a non-negative int: its lowest 31 bits
    // here and its highest 31 bits on the next line.
    s.push_back(int(sum & 0x7fffffff));
    s.push_back(int(sum >> 33));
    s.push_back(GameManagerCS::GameStats.CurCmndPts[1]);
    s.push_back(GameManagerCS::GameStats.HotUnit);
    for (const UnitType& u : GameManagerCS::Units)
        for (int v : {u.Side, u.Cell, u.Status, u.Ammo, u.Grenades, u.MVC}) s.push_back(v);
    return s;
}

// A player's few inputs of the first turn: a unit selected by its hex, a move there and back.
void PlayAFewInputs(Host& host) {
    // Gives exactly four recorded inputs, three presses and one NextUnit, which the test below
    // counts. The ASSERT macros need a function that returns void, and a failed one leaves this
    // function only, not the test that called it.
    host.UI().StartBattle();
    host.Advance(0.2f);
    const int u = GameManagerCS::GameStats.HotUnit;
    ASSERT_GE(u, 0);
    host.UI().Input({InputKind::Press, GameManagerCS::Units[u].Cell});
    // Takes the lowest-numbered hex that is marked as open to a move and holds no unit; -1 means
    // none was found.
    int to = -1;
    for (int c = 0; c < int(GameManagerCS::Map.size()) && to < 0; ++c)
        if (GameManagerCS::Map[c].canMoveTo && GameManagerCS::Map[c].Unit < 0) to = c;
    ASSERT_GE(to, 0);
    host.UI().Input({InputKind::Press, to});
    host.UI().Input({InputKind::Press, to});
    // Runs frames until the commands are open again before the last input is given, for at most
    // 600 frames, ten seconds of game time.
    for (int f = 0; f < 600 && !host.UI().IsCmndOpen(); ++f) host.Frame(1.0f / 60);
    host.UI().Input({InputKind::NextUnit});
}

// The child process plays, sends its state through the pipe and kills itself with SIGKILL, which
// runs no destructors or exit handlers. The record the parent finds must therefore have been
// stored while the battle was being played. The parent replays it and compares its own state with
// the one received.
TEST(BattleRecord, AKilledProcessKeepsItsRecordToTheLastInputAndItPlaysBackToThatVeryState) {
    fixtures::TempDir dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        Host host(HostOptions{41, dir / "prefs"});
        host.Start();
        PlayAFewInputs(host);
        const std::vector<int> at = Snapshot();
        const int n = int(at.size());
        // The count goes first so that the parent knows how much to read. The result is kept in w
        // without being checked here, as the parent checks what arrives.
        [[maybe_unused]] ssize_t w = ::write(fds[1], &n, sizeof n);
        w = ::write(fds[1], at.data(), sizeof(int) * at.size());
        ::raise(SIGKILL);
        ::_exit(3);
    }
    ::close(fds[1]);
    int n = 0;
    std::vector<int> killedAt;
    // Bytes already written stay readable after the writer is killed. The bounds keep a bad count
    // from sizing the vector, and on a failed read killedAt stays empty, which is caught below.
    if (::read(fds[0], &n, sizeof n) == sizeof n && n > 0 && n < 10000) {
        killedAt.resize(n);
        ASSERT_EQ(::read(fds[0], killedAt.data(), sizeof(int) * n), ssize_t(sizeof(int) * n));
    }
    ::close(fds[0]);
    int status = 0;
    // Waiting for the child's end means that it can no longer write to the store when the parent
    // opens it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_FALSE(killedAt.empty());

    FilePrefStore store(Host::RecordsPath(dir / "prefs"));
    const std::vector<int> slots = KeptRecordSlots(store);
    ASSERT_EQ(slots.size(), 1u);
    const RecordRead kept = ReadRecord(store.GetString(RecordKey(slots[0])));
    ASSERT_TRUE(kept.Ok()) << kept.error;
    EXPECT_FALSE(kept.record.ended);
    ASSERT_EQ(kept.record.inputs.size(), 4u);
    EXPECT_EQ(kept.record.inputs.back().in.kind, InputKind::NextUnit);

    Host again{HostOptions{1, "", false}};
    // The record has no end, so playback must stop at the last input; further frames could move
    // the battle past the state the child sent.
    const ReplayResult r = ReplayRecord(again, kept.record, ReplayOptions{.stopAtLastInput = true});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.inputsPlayed, 4);
    // Snapshot reads the static game state, which in this process was set by the replay and not by
    // the child's battle.
    EXPECT_EQ(Snapshot(), killedAt);
}

TEST(BattleRecord, TheStoreKeepsTheLatestTwentyRecords) {
    fixtures::TempDir dir;
    Host host{HostOptions{5, dir / "prefs"}};
    host.Start();
    // Three battles more than the store keeps. With a limit of 20 that makes 23 battles in slots 0
    // to 22, of which slots 3 to 22 remain.
    for (int k = 0; k < kRecordsKept + 3; ++k) {
        host.UI().StartBattle();
        host.UI().ShowGameStartScreen();
    }
    // As the file holds them, read afresh.
    const FilePrefStore kept(Host::RecordsPath(dir / "prefs"));
    EXPECT_EQ(kept.Values().size(), size_t(kRecordsKept + 1));  // the records and the next slot's number
    const std::vector<int> slots = KeptRecordSlots(*host.Pf().records);
    ASSERT_EQ(slots.size(), size_t(kRecordsKept));
    // Slots are listed newest first, and their numbers go on rising instead of being used again.
    EXPECT_EQ(slots.front(), kRecordsKept + 2);
    // Slot 2 is the newest of the three dropped, so it shows that the limit is applied exactly.
    EXPECT_FALSE(host.Pf().records->HasKey(RecordKey(2)));
    // Each battle has a seed of its own, and its record says which.
    const RecordRead newest = ReadRecord(host.Pf().records->GetString(RecordKey(slots[0])));
    const RecordRead before = ReadRecord(host.Pf().records->GetString(RecordKey(slots[1])));
    ASSERT_TRUE(newest.Ok() && before.Ok());
    EXPECT_NE(newest.record.seed, before.record.seed);
}

}  // namespace
}  // namespace tf
