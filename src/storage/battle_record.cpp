/*
 * Turns a battle record into text and back. WriteRecord lays out the header, five set-up lines,
 * the turn marks and inputs merged by pulse, and the end line if there is one. ReadRecord splits
 * the text into lines and hands each to Reader, which picks the check by line number: Header for
 * the first, Fixed for the next five, Body for the rest. The first failure sets Reader's error and
 * stops the reading. RulesRefusal is a separate question, asked of a record that has been read.
 */
#include "storage/battle_record.h"

#include <charconv>
#include <sstream>

#include "core/version.h"
#include "storage/battle_checksum.h"

namespace tf {

namespace {

constexpr const char* kMagic = "tanglefire-record";
constexpr int kMaxTurn = 1000;
constexpr int kMaxPulse = 10000000;
constexpr int64_t kMaxMicros = int64_t(24) * 3600 * 1000000;  // a day of game time in one pulse
// Hexes run from 0 to 575 and units from 0 to 199 in an input line; -1 is also accepted there, for
// none.
constexpr int kCells = 576, kMaxUnits = 200;

// Splits on runs of blanks, so a line of spaces gives no words and callers must test for that
// before using w[0].
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream s(line);
    for (std::string w; s >> w;) out.push_back(w);
    return out;
}

// A whole decimal number in [lo, hi]: digits only, a minus sign allowed where lo is negative.
template <class T>
bool Number(const std::string& w, T lo, T hi, T& out) {
    // Twenty characters hold the largest 64-bit seed. The sign test also refuses "-0" where lo is
    // 0.
    if (w.empty() || w.size() > 20 || (w[0] == '-' && lo >= 0)) return false;
    T v{};
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // Overflow shows in ec and trailing characters in end, so "12x" fails although 12 was parsed.
    // Only a value that passes reaches out.
    if (ec != std::errc() || end != w.data() + w.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool Checksum(const std::string& w, uint64_t& out) {
    // from_chars would take fewer digits, so the length is tested here; sixteen hex digits fill 64
    // bits exactly and cannot overflow.
    if (w.size() != 16) return false;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out, 16);
    return ec == std::errc() && end == w.data() + w.size();
}

// Holds the reading's progress. It fills the caller's record directly, so after a failure the
// fields read so far stay in it. Each check returns false once error is set, and ReadRecord goes
// by error alone.
struct Reader {
    BattleRecord& r;
    std::string error;
    int line = 0;

    bool Fail(const std::string& why) {
        error = "The battle record is damaged at line " + std::to_string(line) + ": " + why + ".";
        return false;
    }

    bool Header(const std::vector<std::string>& w) {
        int format = 0;
        if (w.size() != 2 || w[0] != kMagic) {
            error = "This is not a Tanglefire battle record.";
            return false;
        }
        if (!Number(w[1], 1, 1000000, format)) return Fail("no format number");
        if (format != kRecordFormat) {
            error = "This battle record is of format " + w[1] + "; this game reads format " +
                    std::to_string(kRecordFormat) + ".";
            return false;
        }
        return true;
    }

    bool Setup(const std::vector<std::string>& w) {
        if (w.size() != 8) return Fail("the set-up needs seven numbers");
        // Fields and flags run in parallel, in the order WriteRecord prints the set-up. A new
        // choice must be added at the same place in all three.
        int* fields[] = {&r.setup.mission, &r.setup.jungle,  &r.setup.usTroops, &r.setup.vcTroops,
                         &r.setup.usFire,  &r.setup.vcFire,  &r.setup.vcMorale};
        const char* flags[] = {"--mission", "--jungle", "--us-troops", "--vc-troops", "--us-fire", "--vc-fire", "--vc-morale"};
        for (int k = 0; k < 7; ++k) {
            const ChoiceFlag* f = FindChoiceFlag(flags[k]);
            // Limits come from the choice flags' own table, so a record can hold only what that
            // table allows. In the message, flags[k] + 2 skips the dashes: "--us-troops" becomes
            // "us-troops".
            if (!f || !Number(w[k + 1], f->lo, f->hi, *fields[k]))
                return Fail(std::string("the set-up's ") + (flags[k] + 2) + " is not " + (f ? ChoiceAllowed(*f) : "known"));
        }
        // The record always carries a vcFire value, so it is marked as given.
        r.setup.vcFireGiven = true;
        return true;
    }

    // The lines after the header, in their fixed order.
    bool Fixed(int index, const std::vector<std::string>& w) {
        // Position decides: index 0 is the record's second line and index 4 its sixth, and a known
        // key in the wrong place is refused.
        static const char* const kKeys[] = {"game", "rules", "setup", "seed", "quality"};
        if (w.empty() || w[0] != kKeys[index]) return Fail(std::string("expected the ") + kKeys[index] + " line");
        switch (index) {
            case 0:
                if (w.size() != 2 || w[1].size() > 40) return Fail("the game version is missing");
                r.game = w[1];
                return true;
            case 1:
                // Only the number's form is checked here; a record under other rules still reads,
                // and RulesRefusal decides whether it can be played.
                return (w.size() == 2 && Number(w[1], 1, 1000000, r.rules)) || Fail("the rules version is not a number");
            case 2:
                return Setup(w);
            case 3:
                return (w.size() == 2 && Number<uint64_t>(w[1], 0, UINT64_MAX, r.seed)) || Fail("the seed is not a number");
            default:
                return (w.size() == 2 && Number(w[1], 0, 2, r.quality)) || Fail("the quality is not 0, 1 or 2");
        }
    }

    // The highest pulse so far. Neither list ever goes back in pulse, so comparing their last
    // entries is enough; with both empty it is 0.
    int LastPulse() const {
        int p = r.turns.empty() ? 0 : r.turns.back().pulse;
        return r.inputs.empty() ? p : std::max(p, r.inputs.back().pulse);
    }

    bool Turn(const std::vector<std::string>& w) {
        TurnMark t;
        if (w.size() != 4 || !Number(w[1], 1, kMaxTurn, t.turn) || !Number(w[2], 0, kMaxPulse, t.pulse) ||
            !Checksum(w[3], t.checksum))
            return Fail("a turn line needs its turn, pulse and checksum");
        // Turn numbers must rise strictly, though gaps are accepted, while a pulse may repeat:
        // after an input at pulse 12, a turn mark at 12 passes and one at 11 fails.
        if (!r.turns.empty() && t.turn <= r.turns.back().turn) return Fail("the turns go backwards");
        if (t.pulse < LastPulse()) return Fail("the pulses go backwards");
        r.turns.push_back(t);
        return true;
    }

    bool Input(const std::vector<std::string>& w) {
        RecordedInput i;
        if (w.size() != 6 || !Number(w[1], 0, kMaxPulse, i.pulse) || !Number<int64_t>(w[2], 0, kMaxMicros, i.micros) ||
            !InputFromName(w[3], i.in.kind) || !Number(w[4], -1, kCells - 1, i.in.hex) ||
            !Number(w[5], -1, kMaxUnits - 1, i.in.unit))
            return Fail("an input line needs its pulse, time, kind, hex and unit");
        // The range check lets -1 through for kinds that need no hex; those that take one must
        // name it.
        if (InputTakesHex(i.in.kind) && i.in.hex < 0) return Fail("a press or aim names no hex");
        if (i.pulse < LastPulse()) return Fail("the pulses go backwards");
        // Micros count from the start of their own pulse, so they are compared only within one
        // pulse: pulse 7 at 900 may be followed by pulse 8 at 100, but not by pulse 7 at 800.
        if (!r.inputs.empty() && i.pulse == r.inputs.back().pulse && i.micros < r.inputs.back().micros)
            return Fail("the inputs of a pulse go backwards in time");
        r.inputs.push_back(i);
        return true;
    }

    bool End(const std::vector<std::string>& w) {
        if (w.size() != 4 || !Number(w[1], 0, 1000, r.end.code) || !Number(w[2], 1, kMaxTurn, r.end.turn) ||
            !Checksum(w[3], r.end.checksum))
            return Fail("the end line needs its end code, turn and checksum");
        r.ended = true;
        return true;
    }

    bool Body(const std::vector<std::string>& w) {
        // The end line closes the record; even a second end line is refused.
        if (r.ended) return Fail("a line after the battle's end");
        if (w.empty()) return Fail("an empty line");
        if (w[0] == "turn") return Turn(w);
        if (w[0] == "input") return Input(w);
        if (w[0] == "end") return End(w);
        return Fail("an unknown line '" + w[0].substr(0, 20) + "'");
    }
};

}  // namespace

std::string WriteRecord(const BattleRecord& r) {
    std::ostringstream o;
    const BattleChoices& s = r.setup;
    o << kMagic << ' ' << kRecordFormat << "\ngame " << r.game << "\nrules " << r.rules << "\nsetup " << s.mission
      << ' ' << s.jungle << ' ' << s.usTroops << ' ' << s.vcTroops << ' ' << s.usFire << ' ' << s.vcFire << ' '
      << s.vcMorale << "\nseed " << r.seed << "\nquality " << r.quality << '\n';
    // Turn marks and inputs interleave by pulse: a turn begins before the inputs of its pulse.
    size_t t = 0;
    // Writes the marks not yet written up to and including this pulse. As t only moves forward, no
    // mark comes out twice. With marks at 0 and 40 and inputs at 5 and 40, the order is turn 0,
    // input 5, turn 40, input 40.
    auto turnsUpTo = [&](int pulse) {
        for (; t < r.turns.size() && r.turns[t].pulse <= pulse; ++t)
            o << "turn " << r.turns[t].turn << ' ' << r.turns[t].pulse << ' ' << ChecksumText(r.turns[t].checksum) << '\n';
    };
    for (const RecordedInput& i : r.inputs) {
        turnsUpTo(i.pulse);
        o << "input " << i.pulse << ' ' << i.micros << ' ' << InputName(i.in.kind) << ' ' << i.in.hex << ' '
          << i.in.unit << '\n';
    }
    // Marks later than the last input are still waiting; kMaxPulse is the highest pulse a turn
    // line may carry, so this brings them out.
    turnsUpTo(kMaxPulse);
    if (r.ended) o << "end " << r.end.code << ' ' << r.end.turn << ' ' << ChecksumText(r.end.checksum) << '\n';
    return o.str();
}

RecordRead ReadRecord(const std::string& text) {
    RecordRead out;
    Reader rd{out.record, "", 0};
    if (text.size() > kMaxRecordBytes) {
        out.error = "The battle record is too long to be one of ours.";
        return out;
    }
    if (text.empty()) {
        out.error = "The battle record is empty.";
        return out;
    }
    size_t at = 0;
    while (at < text.size() && rd.error.empty()) {
        const size_t nl = text.find('\n', at);
        ++rd.line;
        // Each line must end in a newline, the last one too. A text that stops after a whole line
        // reads without an end line and leaves ended false.
        if (nl == std::string::npos) {
            rd.Fail("the record is cut off");
            break;
        }
        const std::string line = text.substr(at, nl - at);
        at = nl + 1;
        // Only printable ASCII passes, so tabs and carriage returns are refused and a space is the
        // one separator Words meets.
        for (unsigned char c : line)
            if (c < 0x20 || c > 0x7e) {
                rd.Fail("a character that no record holds");
                break;
            }
        if (!rd.error.empty()) break;
        const std::vector<std::string> w = Words(line);
        if (rd.line == 1) rd.Header(w);
        else if (rd.line <= 6) rd.Fixed(rd.line - 2, w);
        else rd.Body(w);
    }
    // Six lines are the header and the five fixed ones; a record with no turns or inputs after
    // them is accepted.
    if (rd.error.empty() && rd.line < 6) rd.Fail("the record ends before its set-up");
    out.error = rd.error;
    return out;
}

std::string RulesRefusal(const BattleRecord& r) {
    // The versions must be equal, so both older and newer rules are refused.
    if (r.rules == kRulesVersion) return "";
    return "This battle was recorded by Tanglefire " + r.game + " under rules version " + std::to_string(r.rules) +
           "; this game plays rules version " + std::to_string(kRulesVersion) + ", so it cannot be played again here.";
}

}  // namespace tf
