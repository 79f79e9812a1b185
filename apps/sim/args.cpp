/*
 * Turns the simulator's argument strings into a SimArgs, or into one line of error text. ParseArgs
 * splits each flag from its value and passes the value to a setter, whose returned string becomes
 * r.error: empty means accepted, anything else ends the loop. Flags that set a battle choice are
 * also remembered by field, because a named difficulty is applied after the loop and fills in just
 * the fields without a flag of their own. The place of --difficulty among the arguments therefore
 * makes no difference.
 */
#include "sim/args.h"

#include <algorithm>
#include <charconv>

#include "core/difficulty.h"
#include "platform/command_line.h"

namespace tf::sim {

namespace {

// The whole text must be the number: no sign, no blanks, no trailing letters.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
    // from_chars would take a leading minus for a signed type, so "-5" has to be stopped here; the
    // empty test comes first because s[0] is read next.
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Overflow sets ec, and text left over leaves end short of the last character: "12x" is
    // refused although 12 was read. Since out may already be written by then, callers parse into a
    // local.
    return ec == std::errc() && end == s.data() + s.size();
}

std::string BadValue(const std::string& flag, const std::string& value, const std::string& allowed) {
    return "tanglefire-sim: " + flag + " must be " + allowed + ", not " + Quoted(value);
}

std::string SetBattles(SimArgs& a, const std::string& value) {
    int v = 0;
    // Both 0 and 1000001 parse as whole numbers, so the range needs its own test; a.battles keeps
    // its old value on refusal.
    if (!ParseWhole(value, v) || v < 1 || v > kMaxBattles)
        return BadValue("--battles", value, "1 to " + std::to_string(kMaxBattles));
    a.battles = v;
    return "";
}

std::string SetQuality(SimArgs& a, const std::string& value) {
    int v = 0;
    if (!ParseQuality(value, v)) return BadValue("--quality", value, kQualityAllowed);
    a.quality = v;
    return "";
}

std::string SetSeed(SimArgs& a, const std::string& value) {
    uint64_t v = 0;
    if (!ParseSeed(value, v)) return BadValue("--seed", value, kSeedAllowed);
    a.seed = v;
    return "";
}

constexpr const char* kDifficultyAllowed = "Recruit, Regular, Veteran or Custom";

std::string SetDifficulty(SimArgs& a, const std::string& value) {
    // Just the index is kept here, since a --mission further along the line can still change what
    // the difficulty sets.
    const int d = FindDifficulty(value);
    if (d < 0) return BadValue("--difficulty", value, kDifficultyAllowed);
    a.difficulty = d;
    return "";
}

// The difficulty's choices for the mission finally chosen, under those given by their own flags.
void ApplyDifficultyUnder(SimArgs& a, const std::vector<int BattleChoices::*>& given) {
    // Copies the BattleChoices part of the arguments, chosen mission included, so ApplyDifficulty
    // can overwrite it freely while the player's own values stay intact in a.
    BattleChoices d = a;
    ApplyDifficulty(d, a.difficulty);
    // With "--difficulty Veteran --us-fire 3", usFire is found in given and stays 3, while the
    // other four fields take what d holds.
    for (int BattleChoices::*f : {&BattleChoices::usTroops, &BattleChoices::vcTroops, &BattleChoices::usFire,
                                  &BattleChoices::vcFire, &BattleChoices::vcMorale})
        if (std::find(given.begin(), given.end(), f) == given.end()) a.*f = d.*f;
    // Merged with "or" instead of copied, so the difficulty can raise this mark but not clear one
    // that is already set.
    a.vcFireGiven = a.vcFireGiven || d.vcFireGiven;
}

}  // namespace

std::string Usage() {
    // The battle limit is built from kMaxBattles and so follows the check in SetBattles; the other
    // ranges and defaults are plain text and must be kept in step by hand.
    return "usage: tanglefire-sim [--mission M] [--jungle D] [--us-troops T] [--vc-troops T] [--us-fire F]\n"
           "                      [--vc-fire F] [--vc-morale L] [--difficulty NAME] [--quality Q] [--seed S]\n"
           "                      [--battles N] [--setup-only] [--json] [--record DIR] [--replay FILE] [--version]\n"
           "  --mission M     mission type 0 to 6 (default 0)\n"
           "  --jungle D      jungle density 0 light, 1 normal, 2 dense (default 1)\n"
           "  --us-troops T   US troop level 0 squad, 1 platoon (default 0)\n"
           "  --vc-troops T   NVA-VC troop level 0 squad, 1 platoon (default 0)\n"
           "  --us-fire F     US fire support 0 to 3 (default 2)\n"
           "  --vc-fire F     NVA-VC fire support 0 to 3 (default 0; mission 3 moves it to 2)\n"
           "  --vc-morale L   NVA-VC morale 0 to 2 (default 1)\n"
           "  --difficulty NAME  Recruit, Regular, Veteran or Custom: sets --us-troops, --vc-troops, --us-fire,\n"
           "                  --vc-fire and --vc-morale as the start screen's Difficulty does, but for those given\n"
           "                  by their own flags\n"
           "  --quality Q     graphics quality 0 low, 1 medium, 2 high (default 1): it sets how many trees\n"
           "                  are planted; a seed plays the same battle at every quality\n"
           "  --seed S        seed of the first battle; battle k uses S + k (default: from the system)\n"
           "  --battles N     number of battles, 1 to " + std::to_string(kMaxBattles) + " (default 1)\n"
           "  --setup-only    print each battle's set-up instead of fighting it\n"
           "  --json          one JSON object per battle per line on stdout; the summary goes to stderr\n"
           "  --record DIR    write each battle's record to DIR/m<mission>-<seed>.tfrec; side 1 is then\n"
           "                  played through the player's own inputs (presses, commands, Assist, End Turn),\n"
           "                  so its battles differ from those of a run without it\n"
           "  --replay FILE   play a battle record again, printing each turn's checksum; exit 1 when the\n"
           "                  replay parts from the record or the record is refused\n"
           "  --version       print the game's version and its rules version and exit\n";
}

ParseResult ParseArgs(const std::vector<std::string>& argv) {
    ParseResult r;
    std::vector<int BattleChoices::*> given;
    // These are looked for before anything is checked, so they win over a bad argument: "--bogus
    // --help" asks for help and gives no error. When both are present, the first one wins.
    for (const std::string& s : argv)
        if (s == "--help" || s == "-h" || s == "--version") {
            (s == "--version" ? r.args.version : r.args.help) = true;
            return r;
        }
    // The first error ends the loop through r.Ok(), so each branch below can set r.error and
    // continue, and a later argument cannot overwrite the message.
    for (size_t i = 0; i < argv.size() && r.Ok(); ++i) {
        std::string flag = argv[i], value;
        bool inlineValue = false;
        // rfind from position 0 can match at the start alone, so it tests for a leading "--". The
        // cut is at the first '=', which lets a path hold more of them: "--record=a=b" gives the
        // value "a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        if (flag == "--setup-only" || flag == "--json") {
            // "--json=1" is an error, not a silent yes.
            if (inlineValue) r.error = "tanglefire-sim: " + flag + " takes no value";
            else (flag == "--json" ? r.args.json : r.args.setupOnly) = true;
            continue;
        }
        const ChoiceFlag* choice = FindChoiceFlag(flag);
        const bool path = flag == "--record" || flag == "--replay";
        if (!choice && !path && flag != "--seed" && flag != "--battles" && flag != "--quality" && flag != "--difficulty") {
            // Quotes argv[i] and not flag, so the user sees the argument as typed, with its
            // "=value" part.
            r.error = "tanglefire-sim: unknown argument '" + argv[i] + "' (allowed: " + ChoiceFlagNames() +
                      ", --difficulty, --quality, --seed, --battles, --setup-only, --json, --record, --replay, --help, "
                      "--version)";
            continue;
        }
        if (!inlineValue) {
            // A flag after a value-taking option is its missing value, never the value.
            if (i + 1 >= argv.size() || LooksLikeFlag(argv[i + 1])) {
                r.error = "tanglefire-sim: " + flag + " needs a value: " +
                          (choice ? ChoiceAllowed(*choice)
                           : path                ? std::string("a path")
                           : flag == "--battles" ? "1 to " + std::to_string(kMaxBattles)
                           : flag == "--quality" ? std::string(kQualityAllowed)
                           : flag == "--difficulty" ? std::string(kDifficultyAllowed)
                                                 : std::string(kSeedAllowed));
                continue;
            }
            // Stepping i here consumes the value; otherwise the next round would read it as a
            // flag.
            value = argv[++i];
        }
        if (path) {
            // The comma expression stores the path in the chosen field and yields "" as the error.
            // An empty value can still arrive here, as from "--record=".
            r.error = value.empty() ? "tanglefire-sim: " + flag + " needs a path"
                                    : ((flag == "--record" ? r.args.recordDir : r.args.replayFile) = value, "");
        } else if (choice) {
            r.error = SetChoice(r.args, *choice, value) ? "" : BadValue(flag, value, ChoiceAllowed(*choice));
            // Noted even when SetChoice refused the value, which does no harm: an error skips the
            // difficulty step after the loop.
            given.push_back(choice->field);
        } else {
            // The unknown-argument test above leaves --seed as the one flag that can reach the
            // last branch.
            r.error = flag == "--battles"      ? SetBattles(r.args, value)
                      : flag == "--quality"    ? SetQuality(r.args, value)
                      : flag == "--difficulty" ? SetDifficulty(r.args, value)
                                               : SetSeed(r.args, value);
        }
    }
    if (r.Ok() && r.args.difficulty >= 0) ApplyDifficultyUnder(r.args, given);
    return r;
}

}  // namespace tf::sim
