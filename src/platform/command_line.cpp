/*
 * Checks and cleans up single command-line words: seeds, flags, and bad arguments to be repeated
 * in an error line.
 */
#include "platform/command_line.h"

#include <charconv>

namespace tf {

bool ParseSeed(const std::string& text, uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars reports overflow, so 18446744073709551616 is refused; seed is written only on
    // success.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    seed = v;
    return true;
}

bool LooksLikeFlag(const std::string& word) {
    return !word.empty() && word[0] == '-' && !(word.size() > 1 && word[1] >= '0' && word[1] <= '9');
}

std::string Quoted(const std::string& arg) {
    std::string shown = arg;
    if (arg.size() > kQuotedMax) {
        // Leaves room for the dots: a 100-byte word is cut at 77, or earlier if that would split a
        // letter.
        size_t cut = kQuotedMax - 3;
        while (cut > 0 && (static_cast<unsigned char>(arg[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 letters
        shown = arg.substr(0, cut) + "...";
    }
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return "'" + shown + "'";
}

}  // namespace tf
