#pragma once
// Plays a battle record again on a host: the record's set-up and seed, then each input at its
// pulse and time, the battle's checksum compared at every turn's start and at the end.

#include <string>
#include <vector>

#include "core/host.h"
#include "storage/battle_record.h"

namespace tf {

struct ReplayResult {
    // Empty when every checksum and the end agreed; otherwise what stopped the replay, for the player.
    std::string error;
    std::vector<TurnMark> turns;  // as the replay found them
    bool ended = false;
    RecordEnd end;
    int inputsPlayed = 0;
    bool Ok() const { return error.empty(); }
};

struct ReplayOptions {
    // Stop after the last input (a record cut short: Continue), rather than play the battle to its end.
    bool stopAtLastInput = false;
    // Give up a battle whose next input or end has not come after this much game time.
    double patienceSeconds = 3600;
};

// On a host that has not started: sets the battle up as the record says and plays it. A record of
// another rules version is refused unplayed.
ReplayResult ReplayRecord(Host& host, const BattleRecord& r, const ReplayOptions& opts = {});

}  // namespace tf
