/*
 * Turns the running battle into a save's bytes, and such bytes back into a checked store. Compose
 * writes the checkpoint into a memory store, proves that it reads back, then adds the save's own
 * keys and serialises the lot. Open goes the other way, from header through parse, kind and format
 * to the checkpoint, and gives a summary only when each step passes.
 */
#include "storage/save_file.h"

#include <cstdlib>

#include "core/version.h"
#include "platform/file_prefs.h"

namespace tf::saves {

namespace {

// Every store the game writes opens with this word; what follows it is the store's format.
const std::string kStoreWord = "tanglefire-prefs ";
const std::string kStoreHeader = kStoreWord + "1\n";

bool ParseWhen(const std::string& s, int64_t& when) {
    // Digits only, so no sign or space; a 19-digit number past the int64 range is clamped by
    // strtoll.
    if (s.empty() || s.size() > 19 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    when = std::strtoll(s.c_str(), nullptr, 10);
    return true;
}

void Fill(MemoryPrefStore& store, const std::map<std::string, PrefStore::Value>& values) {
    for (const auto& [key, v] : values) {
        if (const int* i = std::get_if<int>(&v))
            store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&v))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(v));
    }
}

// Takes only a checkpoint that ReadCheckPoint accepted: u.Cell indexes hexes unchecked.
Summary Summarise(const MemoryPrefStore& store, const checkpoint::CheckPoint& cp) {
    Summary s;
    s.name = store.GetString(kNameKey);
    ParseWhen(store.GetString(kWhenKey), s.when);
    s.mission = cp.stats.MissionType;
    s.turn = cp.stats.CurTurn;
    s.maxTurn = cp.stats.MaxTurn;
    s.score = cp.stats.VictoryPts[1] - cp.stats.VictoryPts[2];
    s.hexes.reserve(cp.map.size());
    for (const MapType& hex : cp.map) s.hexes.push_back(uint8_t(hex.Jungle >= 1 ? 5 : hex.Type));
    // Marks go over the terrain laid down first; an enemy neither sighted nor known leaves its hex
    // showing terrain.
    for (const UnitType& u : cp.units) {
        if (u.Status <= 0 || u.Cell < 0) continue;
        if (u.Side == 1) s.hexes[u.Cell] = kPlatoonMark;
        else if (u.Sighted || u.IsKnown) s.hexes[u.Cell] = kEnemyMark;
    }
    return s;
}

}  // namespace

std::string Compose(const std::string& name, int64_t when) {
    MemoryPrefStore store;
    checkpoint::WriteCheckPoint(store);
    checkpoint::CheckPoint readBack;
    // The trial comes before the save's own keys; the empty text returned on failure is what
    // Shelf::Write turns into a refusal.
    if (!checkpoint::ReadCheckPoint(store, readBack)) return "";
    store.SetString(kKindKey, kKind);
    store.SetInt(kFormatKey, kFormat);
    store.SetString(kNameKey, CleanName(name));
    store.SetString(kWhenKey, std::to_string(when));
    store.SetString(kGameKey, VersionLine());
    return FilePrefStore::Serialize(store);
}

std::string RefusalText(Opened why) {
    switch (why) {
        case Opened::Ok: return "";
        case Opened::NotOurs: return "This is not a Tanglefire: VietNam save.";
        case Opened::OtherVersion: return "This save was made by another version of Tanglefire: VietNam and cannot be loaded.";
        case Opened::Damaged: return "This save is damaged and cannot be loaded.";
    }
    return "";
}

Opening Open(const std::string& bytes) {
    Opening o;
    if (bytes.compare(0, kStoreWord.size(), kStoreWord) != 0) {
        o.result = Opened::NotOurs;
        return o;
    }
    // The line end is part of the match, so a format of 12 is not taken for 1; the second compare
    // is one byte longer for a carriage return.
    if (bytes.compare(0, kStoreHeader.size(), kStoreHeader) != 0 &&
        bytes.compare(0, kStoreHeader.size() + 1, kStoreWord + "1\r\n") != 0) {
        o.result = Opened::OtherVersion;
        return o;
    }
    std::map<std::string, PrefStore::Value> values;
    // Opening starts as Damaged, so this and the later bare returns report damage.
    if (!FilePrefStore::Parse(bytes, values)) return o;
    Fill(o.store, values);
    // A store of the game that is no save: the preference file, a resume slot.
    if (o.store.GetString(kKindKey) != kKind) {
        o.result = Opened::NotOurs;
        return o;
    }
    if (!o.store.IsInt(kFormatKey)) return o;
    if (o.store.GetInt(kFormatKey) != kFormat) {
        o.result = Opened::OtherVersion;
        return o;
    }
    int64_t when = 0;
    checkpoint::CheckPoint cp;
    if (!o.store.IsString(kNameKey) || !ParseWhen(o.store.GetString(kWhenKey), when) ||
        !checkpoint::ReadCheckPoint(o.store, cp))
        return o;
    o.summary = Summarise(o.store, cp);
    o.result = Opened::Ok;
    return o;
}

// Only the name key changes, so the time made and the battle stay as they were.
std::string Renamed(const Opening& opened, const std::string& name) {
    MemoryPrefStore store = opened.store;
    store.SetString(kNameKey, CleanName(name));
    return FilePrefStore::Serialize(store);
}

std::string CleanName(const std::string& typed) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < typed.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c < 0x20 || c == 0x7f) continue;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a two-byte
        // accented letter counts once, and the loop stops at the start of character 41.
        const bool starts = (c & 0xC0) != 0x80;
        if (starts && ++chars > kMaxNameChars) break;
        out += char(c);
    }
    // The cut falls before a character's first byte, so no character is left half.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace tf::saves
