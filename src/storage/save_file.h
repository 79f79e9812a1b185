#pragma once
// A save as a file: the checkpoint's keys and a few of the save's own (its name, when it was made,
// the format), written in the preference file's text form. The same bytes are kept in a slot and
// exported, so a file that travels loads through the same checked reader as the checkpoint.

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/prefs.h"
#include "storage/checkpoint_check.h"

namespace tf::saves {

inline constexpr const char* kKindKey = "SAVE_Kind";
inline constexpr const char* kKind = "save";
inline constexpr const char* kFormatKey = "SAVE_Format";
inline constexpr int kFormat = 1;
inline constexpr const char* kNameKey = "SAVE_Name";
inline constexpr const char* kWhenKey = "SAVE_When";  // seconds since 1970 UTC, as text
// The game and rules versions that wrote it, for the player and later readers; a save of the same
// format loads whichever version wrote it.
inline constexpr const char* kGameKey = "SAVE_Game";
inline constexpr size_t kMaxNameChars = 40;

// The running battle as a save's bytes; empty when the battle would not read back.
std::string Compose(const std::string& name, int64_t when);

enum class Opened { Ok, NotOurs, OtherVersion, Damaged };
// One line for the player on why a file was refused; empty for Ok.
std::string RefusalText(Opened why);

// What the Saves screen shows of a save, read from its records.
struct Summary {
    std::string name;
    int64_t when = 0;
    int mission = 0, turn = 0, maxTurn = 0, score = 0;
    // One code per hex, row by row: the terrain (0 clear ... 4 tall grass, 5 dense jungle), or
    // kPlatoonMark / kEnemyMark where a unit of that side stands and the platoon knows of it.
    std::vector<uint8_t> hexes;
};
inline constexpr uint8_t kPlatoonMark = 6, kEnemyMark = 7;

struct Opening {
    Opened result = Opened::Damaged;
    MemoryPrefStore store;  // the checkpoint's keys with the save's own, on Ok
    Summary summary;
};
// Reads and checks the bytes whole; nothing else is touched.
Opening Open(const std::string& bytes);

// The bytes again with the name replaced.
std::string Renamed(const Opening& opened, const std::string& name);

// A name the player typed, made fit for a save: control characters dropped, the length capped.
std::string CleanName(const std::string& typed);

}  // namespace tf::saves
