/*
 * Turns the command line into LaunchOptions and supplies the usage and help texts.
 * ParseLaunchOptions walks the arguments once, storing values as it goes and stopping at the first
 * error, then checks the flags that depend on each other. The options count only if the result is
 * Ok, since a failed flag may leave a partly filled value behind. The flags are written out by
 * hand in the usage, the help and the parser, so a new one has to be added to all three.
 */
#include "platform/launch_options.h"

#include "platform/command_line.h"

namespace tf {

namespace {

// Reads through ParseSeed and then checks the range. `lo` must not be negative: cast to uint64_t
// it would become huge and refuse nearly everything. `out` is untouched on failure.
bool ParseInt(const std::string& s, int lo, int hi, int& out) {
    uint64_t v = 0;
    if (!ParseSeed(s, v) || v < uint64_t(lo) || v > uint64_t(hi)) return false;
    out = int(v);
    return true;
}

// Shared by the parser, the help and the error message, so the three agree.
constexpr int kMinSide = 64;

// Splits at the first 'x': "1280x720" gives 1280 and 720, each held to its own range. The width
// may already be stored when the height is refused, so both count only when this returns true.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    return x != std::string::npos && ParseInt(s.substr(0, x), kMinSide, kMaxWidth, w) &&
           ParseInt(s.substr(x + 1), kMinSide, kMaxHeight, h);
}

}  // namespace

std::string LaunchUsage() {
    return "usage: tanglefire [--version] [--seed N] [--prefs PATH] [--open FILE] [--size WxH] [--frame-stats] [--smoke FRAMES [--shot PNG] [--smoke-pan]] "
           "[--state-file PATH] [--start-battle [--mission M] [--jungle D] [--us-troops T] [--vc-troops T] "
           "[--us-fire F] [--vc-fire F] [--vc-morale L] [--quality Q]] (the set-up flags take tanglefire-sim's ranges)";
}

std::string LaunchHelp() {
    // The allowed values come from the same ChoiceFlag entry the parser uses, so help and parser
    // agree. A flag with no entry would show empty brackets.
    auto choice = [](const char* flag, const char* what) {
        const ChoiceFlag* f = FindChoiceFlag(flag);
        return std::string("  ") + flag + " N   " + what + " (" + (f ? ChoiceAllowed(*f) : "") + ")\n";
    };
    // LaunchUsage returns a std::string, and starting with it makes each + that follows join
    // strings rather than add to a pointer.
    return LaunchUsage() + "\n\n" +
           "  --help, -h       print this help and exit\n"
           "  --version        print the game's version and its rules version and exit\n"
           "  --seed N         replay a battle: the same seed and the same commands give the same battle (" +
           kSeedAllowed + ")\n" +
           "  --prefs PATH     keep the settings and the checkpoint in this file instead of the data folder\n"
           "  --open FILE      import this exported save into the first empty slot of the Saves screen\n"
           "  --size WxH       open the window at this size, from " + std::to_string(kMinSide) + "x" +
           std::to_string(kMinSide) + " to " + std::to_string(kMaxWidth) + "x" + std::to_string(kMaxHeight) + "\n" +
           "  --frame-stats    print frame times when the window closes\n"
           "  --smoke FRAMES   draw this many frames and quit (1 to " + std::to_string(kMaxSmokeFrames) + ")\n" +
           "  --shot PNG       with --smoke, save the last frame to this file\n"
           "  --smoke-pan      with --smoke and --start-battle, sweep the camera east and west across the\n"
           "                   map at a steady pace while the frames are drawn\n"
           "  --state-file PATH  write a summary of the game's state to this file as it runs\n"
           "  --start-battle   skip the start screen and begin a battle with the set-up below\n" +
           choice("--mission", "mission: 0 Search and Destroy ... 6 MAC-V-SOG Recondo") +
           choice("--jungle", "jungle: light, normal, dense") + choice("--us-troops", "US troops: squad, platoon") +
           choice("--vc-troops", "NVA-VC troops: squad, platoon") +
           choice("--us-fire", "US fire support: none to heavy") +
           choice("--vc-fire", "NVA-VC fire support: none to heavy") +
           choice("--vc-morale", "NVA-VC morale: low, average, high") +
           "  --quality Q      graphics quality " + kQualityAllowed + ", picked on the start screen and so\n"
           "                   remembered; a seed replays the same battle at every quality\n" +
           "Keys in the game: see How to play (the Help button), or the settings panel.";
}

// Each turn looks at one argument and peeks at the next as its possible value; a branch that takes
// the value steps over it with its own ++i.
LaunchParse ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParse r;
    LaunchOptions& o = r.opts;
    for (size_t i = 0; i < args.size() && r.Ok(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size() && !LooksLikeFlag(args[i + 1]);
        const std::string value = hasValue ? args[i + 1] : "";
        // A flag after a value-taking option is the option's missing value, never the value.
        auto need = [&](const std::string& what) {
            // For "--seed --version" the message names --version as the flag found in the value's
            // place; at the end of the line it says only what is needed.
            if (!hasValue)
                r.error = a + " needs " + what + (i + 1 < args.size() ? ", not the flag " + Quoted(args[i + 1]) : "");
            // False stops the && in the callers, so a missing value is not parsed as an empty one
            // and its message is not overwritten by the one for a wrong value.
            return hasValue;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help and --version, so a mistake later in the line is still
            // reported.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (need(kSeedAllowed) && !ParseSeed(value, s))
                r.error = std::string("--seed takes ") + kSeedAllowed + ", not " + Quoted(value);
            // Stored even when parsing failed; by then the error is set, which ends the loop.
            o.seed = s;
            // Without this the value would be read as an argument of its own on the next turn and
            // refused as unknown.
            ++i;
        } else if (a == "--prefs" || a == "--shot" || a == "--state-file" || a == "--open") {
            // An argument can be present yet empty, as in --prefs "", and that is refused too.
            if (need("a file path") && value.empty()) r.error = a + " needs a file path";
            (a == "--prefs" ? o.prefsPath : a == "--shot" ? o.shotPath : a == "--open" ? o.openFile : o.stateFile) = value;
            ++i;
        } else if (a == "--smoke") {
            // The range starts at 1, which lets the check after the loop read 0 frames as --smoke
            // not given.
            if (need("a frame count") && !ParseInt(value, 1, kMaxSmokeFrames, o.smokeFrames))
                r.error = "--smoke takes a frame count from 1 to " + std::to_string(kMaxSmokeFrames) + ", not " +
                          Quoted(value);
            ++i;
        } else if (a == "--size") {
            if (need("WIDTHxHEIGHT") && !ParseSize(value, o.width, o.height))
                r.error = "--size takes WIDTHxHEIGHT from " + std::to_string(kMinSide) + "x" + std::to_string(kMinSide) +
                          " to " + std::to_string(kMaxWidth) + "x" + std::to_string(kMaxHeight) + ", not " + Quoted(value);
            o.sizeGiven = true;
            ++i;
        } else if (a == "--smoke-pan") {
            o.smokePan = true;
        } else if (a == "--start-battle") {
            o.startBattle = true;
        } else if (a == "--quality") {
            int q = 0;
            if (need(kQualityAllowed) && !ParseQuality(value, q))
                r.error = std::string("--quality takes ") + kQualityAllowed + ", not " + Quoted(value);
            o.quality = q;
            // Quality counts as a set-up flag as well, so on its own, without --start-battle, it
            // is refused below.
            o.choiceGiven = true;
            ++i;
        } else if (const ChoiceFlag* f = FindChoiceFlag(a)) {
            if (need(ChoiceAllowed(*f)) && !SetChoice(o.choices, *f, value))
                r.error = a + " takes " + ChoiceAllowed(*f) + ", not " + Quoted(value);
            o.choiceGiven = true;
            ++i;
        } else {
            r.error = "unknown argument " + Quoted(a) + "; " + LaunchUsage();
        }
    }
    // Checked after the loop because flags may come in any order: "--mission 2 --start-battle" is
    // as good as the reverse. The Ok test keeps an earlier error from being replaced.
    if (r.Ok() && o.choiceGiven && !o.startBattle) r.error = "the set-up flags need --start-battle";
    // The sweep needs both a battle to look at and a set number of frames, so either one missing
    // is an error.
    if (r.Ok() && o.smokePan && (!o.smokeFrames || !o.startBattle))
        r.error = "--smoke-pan sweeps the camera over a battle's smoke frames: it needs --smoke FRAMES and --start-battle";
    return r;
}

}  // namespace tf
