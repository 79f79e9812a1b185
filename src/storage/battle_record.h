#pragma once
// A battle record: the set-up, the seed, and every player input that can change the battle with the
// pulse it came in, plus the battle's checksum at the start of each turn. A small text of our own:
//
//   tanglefire-record 1
//   game 1.0.0
//   rules 2
//   setup MISSION JUNGLE US-TROOPS VC-TROOPS US-FIRE VC-FIRE VC-MORALE
//   seed N
//   quality Q
//   turn TURN PULSE CHECKSUM        at the start of every turn
//   input PULSE MICROS KIND HEX UNIT   MICROS of game time after the pulse began
//   end CODE TURN CHECKSUM          once the battle is over
//
// A record cut short (a killed process) ends at its last whole line and still reads.

#include <cstdint>
#include <string>
#include <vector>

#include "core/battle_choices.h"
#include "interface/player_input.h"

namespace tf {

struct RecordedInput {
    int pulse = 0;
    int64_t micros = 0;
    PlayerInput in{InputKind::Press};
    bool operator==(const RecordedInput&) const = default;
};

struct TurnMark {
    int turn = 0;
    int pulse = 0;
    uint64_t checksum = 0;
    bool operator==(const TurnMark&) const = default;
};

struct RecordEnd {
    int code = 0;
    int turn = 0;
    uint64_t checksum = 0;
    bool operator==(const RecordEnd&) const = default;
};

struct BattleRecord {
    std::string game;
    int rules = 0;
    BattleChoices setup;
    uint64_t seed = 0;
    int quality = 1;
    std::vector<TurnMark> turns;
    std::vector<RecordedInput> inputs;  // in the order they came
    bool ended = false;
    RecordEnd end;
};

inline constexpr int kRecordFormat = 1;
// Far beyond any battle: a longer text is not a record of ours.
inline constexpr size_t kMaxRecordBytes = size_t(4) << 20;

std::string WriteRecord(const BattleRecord& r);

struct RecordRead {
    BattleRecord record;
    std::string error;  // one line for the player, naming the line at fault; empty when it read
    bool Ok() const { return error.empty(); }
};
// Never throws: anything that is not a whole record of this format gets a message.
RecordRead ReadRecord(const std::string& text);

// Empty when this game plays the record's rules; otherwise why it will not play it.
std::string RulesRefusal(const BattleRecord& r);

}  // namespace tf
