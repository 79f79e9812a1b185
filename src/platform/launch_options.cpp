#include "platform/launch_options.h"

#include <cerrno>
#include <cstdlib>

namespace tf {

namespace {

bool ParseU64(const std::string& s, uint64_t& out) {
    if (s.empty() || s.size() > 20 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno == ERANGE || *end) return false;
    out = v;
    return true;
}

bool ParseInt(const std::string& s, int lo, int hi, int& out) {
    uint64_t v = 0;
    if (!ParseU64(s, v) || v < uint64_t(lo) || v > uint64_t(hi)) return false;
    out = int(v);
    return true;
}

bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    return x != std::string::npos && ParseInt(s.substr(0, x), 64, 16384, w) && ParseInt(s.substr(x + 1), 64, 16384, h);
}

}  // namespace

std::string LaunchUsage() {
    return "usage: tanglefire [--seed N] [--prefs PATH] [--size WxH] [--frame-stats] [--smoke FRAMES [--shot PNG]] "
           "[--state-file PATH] [--start-battle [--mission M] [--jungle D] [--us-troops T] [--vc-troops T] "
           "[--us-fire F] [--vc-fire F] [--vc-morale L]] (the set-up flags take tanglefire-sim's ranges)";
}

LaunchParse ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParse r;
    LaunchOptions& o = r.opts;
    for (size_t i = 0; i < args.size() && r.Ok(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : "";
        auto need = [&](const char* what) {
            if (!hasValue) r.error = a + " needs " + what;
            return hasValue;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (need("a whole number from 0 to 18446744073709551615") && !ParseU64(value, s))
                r.error = "--seed takes a whole number from 0 to 18446744073709551615, not '" + value + "'";
            o.seed = s;
            ++i;
        } else if (a == "--prefs" || a == "--shot" || a == "--state-file") {
            if (need("a file path") && value.empty()) r.error = a + " needs a file path";
            (a == "--prefs" ? o.prefsPath : a == "--shot" ? o.shotPath : o.stateFile) = value;
            ++i;
        } else if (a == "--smoke") {
            if (need("a frame count") && !ParseInt(value, 1, kMaxSmokeFrames, o.smokeFrames))
                r.error = "--smoke takes a frame count from 1 to " + std::to_string(kMaxSmokeFrames) + ", not '" +
                          value + "'";
            ++i;
        } else if (a == "--size") {
            if (need("WIDTHxHEIGHT") && !ParseSize(value, o.width, o.height))
                r.error = "--size takes WIDTHxHEIGHT, each from 64 to 16384, not '" + value + "'";
            o.sizeGiven = true;
            ++i;
        } else if (a == "--start-battle") {
            o.startBattle = true;
        } else if (const ChoiceFlag* f = FindChoiceFlag(a)) {
            if (need(ChoiceAllowed(*f).c_str()) && !SetChoice(o.choices, *f, value))
                r.error = a + " takes " + ChoiceAllowed(*f) + ", not '" + value + "'";
            o.choiceGiven = true;
            ++i;
        } else {
            r.error = "unknown argument '" + a + "'; " + LaunchUsage();
        }
    }
    if (r.Ok() && o.choiceGiven && !o.startBattle) r.error = "the set-up flags need --start-battle";
    return r;
}

}  // namespace tf
