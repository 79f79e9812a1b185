#include "interface/battle_recorder.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/version.h"
#include "interface/ui_manager.h"
#include "storage/battle_checksum.h"

namespace tf {

std::string RecordKey(int slot) { return "TF_Rec" + std::to_string(slot); }

std::vector<int> KeptRecordSlots(const PrefStore& store) {
    std::vector<int> slots;
    const int next = store.GetInt(kRecordNextKey, 0);
    for (int s = next - 1; s >= 0 && s >= next - kRecordsKept; --s)
        if (store.IsString(RecordKey(s))) slots.push_back(s);
    return slots;
}

void BattleRecorder::Begin(uint64_t seed) {
    on_ = enabled;
    if (!on_) return;
    const GameStatsClass& gs = GameManagerCS::GameStats;
    record_ = BattleRecord{};
    record_.game = GameVersion();
    record_.rules = kRulesVersion;
    record_.setup = BattleChoices{gs.MissionType, gs.JungleDensity, gs.TroopLev[1], gs.TroopLev[2],
                                  gs.FireSupport[1], gs.FireSupport[2], true, gs.Morale[2]};
    record_.seed = seed;
    record_.quality = gs.Quality;
    slot_ = -1;
}

void BattleRecorder::Started() {
    if (!on_) return;
    pulseBase_ = ui_.Game().pulseCount;
    startTime_ = ui_.Pf().Time().TimeExact();
    record_.turns.push_back({GameManagerCS::GameStats.CurTurn, 0, BattleChecksum()});
    Keep();
}

void BattleRecorder::Resume(const BattleRecord& r, int slot, int pulseBase) {
    record_ = r;
    slot_ = slot;
    pulseBase_ = pulseBase;
    on_ = enabled;
}

int BattleRecorder::Pulse() const { return ui_.Game().pulseCount - pulseBase_; }

void BattleRecorder::Input(const PlayerInput& in) {
    if (!on_) return;
    const double began = Pulse() == 0 ? startTime_ : ui_.Game().pulseBegan;
    // An input in a frame's callbacks (a key) acts before the frame's due routines: it is played
    // again at the end of the frame before, where those have not yet come due.
    const Clock& clock = ui_.Pf().Time();
    const double now = clock.TimeExact() - (clock.InFrameCallbacks() ? clock.DeltaTime() : 0.0);
    const double seconds = std::max(0.0, now - began);
    record_.inputs.push_back({Pulse(), static_cast<int64_t>(std::floor(seconds * 1e6)), in});
    Keep();
}

void BattleRecorder::TurnBegan() {
    if (!on_) return;
    record_.turns.push_back({GameManagerCS::GameStats.CurTurn, Pulse(), BattleChecksum()});
    Keep();
}

void BattleRecorder::Ended(int code) {
    if (!on_) return;
    record_.ended = true;
    record_.end = {code, GameManagerCS::GameStats.CurTurn, BattleChecksum()};
    Keep();
    on_ = false;
}

// One commit per line: the store replaces its contents whole, so what it keeps is always a record
// up to some line.
void BattleRecorder::Keep() {
    PrefStore* store = ui_.Pf().records;
    if (!store) return;
    if (slot_ < 0) {
        slot_ = std::max(0, store->GetInt(kRecordNextKey, 0));
        store->SetInt(kRecordNextKey, slot_ + 1);
        store->DeleteKey(RecordKey(slot_ - kRecordsKept));
    }
    store->SetString(RecordKey(slot_), WriteRecord(record_));
    store->Save();
}

}  // namespace tf
