/*
 * Drives a host frame by frame through a recorded battle and stops at the first disagreement. Run
 * sets the battle up, checks the opening turn, hooks the game's turn and end callbacks, then plays
 * the inputs and, if asked, the rest of the battle. The callbacks fire while frames run and report
 * through out_, so the loops look at its error and ended flag again after each frame. Times are
 * measured on the host's game clock and pulses from the battle's start.
 */
#include "interface/record_replay.h"

#include <algorithm>
#include <functional>

#include "core/battle_choices.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/battle_checksum.h"

namespace tf {

namespace {

class Replay {
public:
    Replay(Host& host, const BattleRecord& r, const ReplayOptions& o) : host_(host), r_(r), o_(o) {}

    ReplayResult Run() {
        // Refused before SetUp, so the host is not even started.
        if (std::string why = RulesRefusal(r_); !why.empty()) return Fail(why);
        SetUp();
        // The opening turn is checked by hand, since the turn callback is set only afterwards.
        if (!Check(CurrentTurn())) return out_;
        GameManagerCS& gm = host_.Game();
        gm.onTurnBegan = [this] {
            // Once an error is set, later turns are not compared, so the first cause is the one
            // reported.
            if (out_.Ok()) Check(CurrentTurn());
        };
        gm.onBattleOver = [this](int code) {
            out_.ended = true;
            out_.end = {code, GameManagerCS::GameStats.CurTurn, BattleChecksum()};
        };
        for (size_t k = 0; k < r_.inputs.size() && out_.Ok() && !out_.ended; ++k) PlayInput(r_.inputs[k]);
        if (out_.Ok() && !o_.stopAtLastInput) RunToEnd();
        // Both callbacks hold this object, which is gone once ReplayRecord returns, while the host
        // lives on.
        gm.onTurnBegan = nullptr;
        gm.onBattleOver = nullptr;
        return out_;
    }

private:
    Host& host_;
    const BattleRecord& r_;
    const ReplayOptions& o_;
    ReplayResult out_;
    // The game's pulse count just after the battle started; subtracting it makes the replay's
    // pulses start at 0, as Pulse() reports them.
    int pulseBase_ = 0;
    double startTime_ = 0;

    ReplayResult Fail(const std::string& why) {
        out_.error = why;
        return out_;
    }

    void SetUp() {
        host_.Start();
        UIManagerCS& ui = host_.UI();
        ui.recorder.enabled = false;
        ui.keepsCareer = false;
        ChooseQuality(host_, r_.quality);
        // The record's quality, choices and seed all go in before StartBattle, while the pulse and
        // time bases are read after it.
        ApplyBattleChoices(host_, r_.setup);
        host_.Pf().seed = r_.seed;
        host_.Pf().battlesBegun = 0;
        ui.StartBattle();
        pulseBase_ = host_.Game().pulseCount;
        startTime_ = host_.GetClock().TimeExact();
    }

    int Pulse() const { return host_.Game().pulseCount - pulseBase_; }

    TurnMark CurrentTurn() const { return {GameManagerCS::GameStats.CurTurn, Pulse(), BattleChecksum()}; }

    bool Check(const TurnMark& now) {
        out_.turns.push_back(now);
        // Turns are matched by their place in the list, not by turn number, so each turn start
        // must be pushed exactly once.
        const size_t k = out_.turns.size() - 1;
        if (k >= r_.turns.size()) return true;  // a record cut short knows no further turns
        if (r_.turns[k] == now) return true;
        out_.error = "The replay parts from the record at turn " + std::to_string(r_.turns[k].turn) +
                     ": the battle is not as it was recorded there, so it stops.";
        return false;
    }

    // Frames until the input's pulse has come and its time in that pulse has passed, the last frame
    // cut to end at that very time.
    void PlayInput(const RecordedInput& in) {
        Clock& clock = host_.GetClock();
        // The patience starts afresh for each input and counts game time, not real time.
        const double giveUp = clock.TimeExact() + o_.patienceSeconds;
        for (;;) {
            if (!out_.Ok() || out_.ended) return;
            // The input's pulse is already over, so it can no longer be played at its moment.
            if (Pulse() > in.pulse) {
                out_.error = "The replay parts from the record at pulse " + std::to_string(in.pulse) +
                             ": the battle moved on before the player's input there, so it stops.";
                return;
            }
            if (clock.TimeExact() > giveUp) {
                out_.error = "The replay waited in vain for pulse " + std::to_string(in.pulse) + ", so it stops.";
                return;
            }
            if (Pulse() == in.pulse) {
                // Inputs in pulse 0 have no pulse start of their own in this battle and count from
                // its start. With a start at 12.0, micros of 250000 and the clock at 12.2, 0.05 s
                // is left, so a longer frame is cut to 0.05.
                const double began = in.pulse == 0 ? startTime_ : host_.Game().pulseBegan;
                const double left = began + double(in.micros) / 1e6 - clock.TimeExact();
                // Several inputs due at the same time are played with no frame between them.
                if (left <= 0) break;
                host_.Frame(float(std::min<double>(left, clock.FrameSeconds())) / clock.Speed());
            } else {
                host_.Frame(clock.FrameSeconds() / clock.Speed());
            }
        }
        // Checked before the input is applied, so an order never goes to a unit other than the
        // recorded one.
        if (GameManagerCS::GameStats.HotUnit != in.in.unit) {
            out_.error = "The replay parts from the record at pulse " + std::to_string(in.pulse) +
                         ": another unit is selected than the record says, so it stops.";
            return;
        }
        host_.UI().Apply(in.in);
        ++out_.inputsPlayed;
    }

    void RunToEnd() {
        Clock& clock = host_.GetClock();
        const double giveUp = clock.TimeExact() + o_.patienceSeconds;
        const auto& gs = GameManagerCS::GameStats;
        // A battle that waits for the player again has nothing more to play from the record.
        auto waits = [&] { return gs.Status == kStatusActive && !host_.Game().plrPulsePending; };
        while (out_.Ok() && !out_.ended && !waits() && clock.TimeExact() < giveUp)
            host_.Frame(clock.FrameSeconds() / clock.Speed());
        if (!out_.Ok()) return;
        if (!out_.ended) {
            // A record without an end is allowed to stop here: the error stays empty and `ended`
            // stays false.
            out_.error = r_.ended ? "The replay came to the record's end without the battle ending there." : "";
            return;
        }
        // The end is compared only if the record has one; code, turn and checksum were noted by
        // the callback.
        if (r_.ended && !(out_.end == r_.end))
            out_.error = "The replay's battle ended otherwise than the record says (turn " + std::to_string(out_.end.turn) +
                         " against " + std::to_string(r_.end.turn) + ").";
    }
};

}  // namespace

ReplayResult ReplayRecord(Host& host, const BattleRecord& r, const ReplayOptions& opts) {
    return Replay(host, r, opts).Run();
}

}  // namespace tf
