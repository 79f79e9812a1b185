/*
 * Keeps saves in storage under two families of keys: numbered slots the player fills, and
 * autosaves numbered upwards. Bytes to store come from Compose or Renamed or, for an import, are
 * checked by Open first, and then go through Write. Methods that change storage take its hold
 * first and keep it until they return, so looking at the keys and acting on them fall under one
 * hold.
 */
#include "storage/save_shelf.h"

#include <algorithm>
#include <cstdio>

#include "core/game_manager.h"

namespace tf::saves {

namespace {

const std::string kSlotPrefix = "slot-";
const std::string kAutoPrefix = "auto-";
const std::string kExt = ".tfsave";
const char* const kNoRoom =
    "Not saved: there is no room (the disk or the browser's storage is full). Every earlier save is kept.";

// The number in `prefix` + digits + kExt, or -1.
long NumberIn(const std::string& key, const std::string& prefix) {
    // At least one character must stand between prefix and extension; auto-000012.tfsave gives 12.
    if (key.size() <= prefix.size() + kExt.size() || key.compare(0, prefix.size(), prefix) != 0 ||
        key.compare(key.size() - kExt.size(), kExt.size(), kExt) != 0)
        return -1;
    const std::string digits = key.substr(prefix.size(), key.size() - prefix.size() - kExt.size());
    // Nine digits fit a 32-bit long, so stol cannot overflow.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(digits);
}

// The padding is a minimum width: 7 gives auto-000007.tfsave, and a number over 999999 simply runs
// longer.
std::string AutoKey(long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%06ld", n);
    return kAutoPrefix + buf + kExt;
}

// A run of other characters becomes one hyphen, with none at either end: "Hill 42 (night)!" gives
// Hill-42-night.
std::string PlainPart(const std::string& name) {
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            out += c;
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "save" : out;
}

}  // namespace

std::string Shelf::SlotKey(int slot) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d", slot);
    return kSlotPrefix + buf + kExt;
}

std::vector<long> Shelf::AutosaveNumbers() {
    std::vector<long> out;
    for (const std::string& key : storage_.Keys())
        if (const long n = NumberIn(key, kAutoPrefix); n >= 0) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

Opening Shelf::Read(const std::string& key) {
    std::string bytes;
    // A key that cannot be read comes back as Damaged, the default result.
    if (!storage_.Read(key, bytes)) return Opening{};
    return Open(bytes);
}

std::vector<Entry> Shelf::List() {
    std::vector<Entry> out;
    const std::vector<long> autos = AutosaveNumbers();
    for (auto it = autos.rbegin(); it != autos.rend(); ++it) {
        Entry e;
        e.key = AutoKey(*it);
        out.push_back(e);
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        Entry e;
        e.key = SlotKey(slot);
        e.slot = slot;
        out.push_back(e);
    }
    for (Entry& e : out) {
        std::string bytes;
        if (!storage_.Read(e.key, bytes)) continue;
        e.empty = false;
        Opening o = Open(bytes);
        e.state = o.result;
        e.summary = std::move(o.summary);
    }
    return out;
}

Outcome Shelf::Write(const std::string& key, const std::string& bytes, const std::string& done) {
    // Empty bytes are Compose's refusal; stopping here leaves a save already under the key alone.
    if (bytes.empty()) return {false, "Not saved: the battle could not be written as it stands.", ""};
    if (!storage_.Write(key, bytes)) return {false, kNoRoom, ""};
    return {true, done, key};
}

Outcome Shelf::SaveInto(int slot, const std::string& name) {
    const std::shared_ptr<void> held = storage_.Hold();
    if (slot < 1 || slot > kSlots) return {false, "There is no such slot.", ""};
    const std::string clean = CleanName(name);
    return Write(SlotKey(slot), Compose(clean, clock_.Now()), "Saved as \"" + clean + "\".");
}

Outcome Shelf::Autosave() {
    const std::shared_ptr<void> held = storage_.Hold();
    const std::vector<long> autos = AutosaveNumbers();
    // One above the highest number found, not the count, so that after pruning a new autosave does
    // not land on a kept one.
    const long next = autos.empty() ? 1 : autos.back() + 1;
    const std::string name = "Autosave, turn " + std::to_string(GameManagerCS::GameStats.CurTurn);
    Outcome out = Write(AutoKey(next), Compose(name, clock_.Now()), "Autosaved.");
    if (!out.ok) return out;
    // Pruning waits until the new save is written, so a failed write costs no earlier autosave.
    // The list was taken before that write, hence the minus 1: were the limit 3 and 3 found, older
    // would be 1 and the lowest number would go.
    const int older = int(autos.size()) - (kAutosavesKept - 1);
    for (int k = 0; k < older; ++k) storage_.Remove(AutoKey(autos[k]));
    return out;
}

Outcome Shelf::Rename(const std::string& key, const std::string& name) {
    const std::shared_ptr<void> held = storage_.Hold();
    const Opening o = Read(key);
    if (o.result != Opened::Ok) return {false, RefusalText(o.result), ""};
    const std::string clean = CleanName(name);
    return Write(key, Renamed(o, clean), "Renamed to \"" + clean + "\".");
}

Outcome Shelf::Delete(const std::string& key) {
    const std::shared_ptr<void> held = storage_.Hold();
    std::string bytes;
    // The save need only be readable, not open as Ok, so a damaged one can be deleted too.
    if (!storage_.Read(key, bytes)) return {false, "There is no save there.", ""};
    storage_.Remove(key);
    return {true, "Deleted.", ""};
}

Outcome Shelf::Import(const std::string& bytes) {
    const std::shared_ptr<void> held = storage_.Hold();
    const Opening o = Open(bytes);
    if (o.result != Opened::Ok) return {false, RefusalText(o.result) + " Nothing was changed.", ""};
    const std::vector<std::string> keys = storage_.Keys();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string key = SlotKey(slot);
        // A slot counts as used if its key exists, even when its save is damaged.
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        return Write(key, bytes, "Imported \"" + o.summary.name + "\" into slot " + std::to_string(slot) + ".");
    }
    return {false, "Every slot is in use: delete a save to make room, then import again.", ""};
}

bool Shelf::Export(const std::string& key, std::string& fileName, std::string& bytes) {
    // The bytes are filled before the check, so on false they may hold a refused save; fileName is
    // then untouched.
    if (!storage_.Read(key, bytes)) return false;
    const Opening o = Open(bytes);
    if (o.result != Opened::Ok) return false;
    std::string stamp = LocalStamp(clock_, o.summary.when);
    stamp.erase(std::remove_if(stamp.begin(), stamp.end(), [](char c) { return c == '-' || c == ':'; }), stamp.end());
    // Must follow the removal of hyphens, or the ones put in for spaces would be lost.
    std::replace(stamp.begin(), stamp.end(), ' ', '-');
    fileName = "tanglefire-" + PlainPart(o.summary.name) + "-" + stamp + kExt;
    return true;
}

}  // namespace tf::saves
