#pragma once
// What the game's and the simulator's command lines agree on: what a seed may be, which words are
// flags rather than values, and how much of a bad argument an error line repeats.

#include <cstdint>
#include <string>

namespace tf {

inline constexpr const char* kSeedAllowed = "a whole number from 0 to 18446744073709551615";
// Digits only, no sign or blanks, at most 2^64 - 1; leading zeros allowed.
bool ParseSeed(const std::string& text, uint64_t& seed);

// "--json", "-h", "-": never taken as an option's value. "-1" is a (bad) number, not a flag.
bool LooksLikeFlag(const std::string& word);

inline constexpr size_t kQuotedMax = 80;
// The argument in single quotes, cut to kQuotedMax characters with "..." when longer, with
// control characters shown as '?' so that the error stays one line.
std::string Quoted(const std::string& arg);

}  // namespace tf
