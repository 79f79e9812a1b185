#pragma once
// Keeps the battle being played as a record (storage/battle_record.h): the set-up when it starts,
// each player input as it enters, the checksum at each turn's start and the end. With a store, the
// record is committed after every line, so a killed process or a closed tab keeps it up to its last
// input; the store keeps the latest kRecordsKept records and removes older ones.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "storage/battle_record.h"

namespace tf {

class UIManagerCS;

inline constexpr int kRecordsKept = 20;

class BattleRecorder {
public:
    explicit BattleRecorder(UIManagerCS& ui) : ui_(ui) {}

    // The battle's set-up as the start screen leaves it, before the battle is built.
    void Begin(uint64_t seed);
    // After the battle is built: the first turn's checksum.
    void Started();
    void Stop() { on_ = false; }
    bool On() const { return on_; }
    // Off, nothing is recorded (playback, and headless battles that keep no record).
    bool enabled = true;

    void Input(const PlayerInput& in);
    void TurnBegan();
    void Ended(int code);

    const BattleRecord& Record() const { return record_; }
    // Carries on an earlier record (Continue): its lines stay, new ones follow.
    void Resume(const BattleRecord& r, int slot, int pulseBase);
    int Slot() const { return slot_; }

private:
    UIManagerCS& ui_;
    BattleRecord record_;
    bool on_ = false;
    int slot_ = -1;        // the record's key number in the store
    int pulseBase_ = 0;    // the pulse count when the battle began
    double startTime_ = 0; // the clock when the battle began: pulse 0's start

    int Pulse() const;
    void Keep();
};

// The store's keys: "TF_Rec" + slot, and "TF_RecNext", the next slot.
std::string RecordKey(int slot);
inline constexpr const char* kRecordNextKey = "TF_RecNext";
// The records a store holds, newest first, as slots.
std::vector<int> KeptRecordSlots(const PrefStore& store);

}  // namespace tf
