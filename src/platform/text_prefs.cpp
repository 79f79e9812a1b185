/*
 * Keeps the preferences as one serialized text under a single storage key. The constructor loads
 * it, and Save reads it again, merges this run's changes into it and writes the result back. Text
 * that does not parse is first copied to a numbered key; if no copy can be made, attached_ turns
 * false and Save, Discard and Reread leave the storage alone.
 */
#include "platform/text_prefs.h"

#include <algorithm>

#include "platform/file_prefs.h"

namespace tf {

namespace {

const std::string kAsidePrefix = std::string(TextPrefStore::kAsideKey) + ".";

// The numbers of the copies set aside so far, oldest first.
std::vector<long> AsideNumbers(TextStorage& storage) {
    std::vector<long> out;
    for (const std::string& key : storage.Keys()) {
        if (key.compare(0, kAsidePrefix.size(), kAsidePrefix) != 0) continue;
        const std::string n = key.substr(kAsidePrefix.size());
        // Nine digits at most keep std::stol in range even where long has 32 bits.
        if (!n.empty() && n.size() <= 9 && n.find_first_not_of("0123456789") == std::string::npos)
            out.push_back(std::stol(n));
    }
    // Sorted as numbers, since as text "10" would come before "9".
    std::sort(out.begin(), out.end());
    return out;
}

std::string AsideKey(long n) { return kAsidePrefix + std::to_string(n); }

}  // namespace

TextPrefStore::TextPrefStore(TextStorage& storage) : storage_(storage) {
    std::string text;
    if (!storage_.Read(kKey, text)) return;
    if (!FilePrefStore::Parse(text, values_)) SetAside();
}

// Older copies make way for the newest one when the storage is short of room.
void TextPrefStore::SetAside() {
    std::vector<long> taken = AsideNumbers(storage_);
    const long next = taken.empty() ? 1 : taken.back() + 1;
    while (!storage_.Copy(kKey, AsideKey(next))) {
        if (taken.empty()) {
            attached_ = false;
            warning_ = "the stored settings and checkpoint could not be read and there is no room to set them "
                       "aside; they are left as they are and nothing will be saved this run";
            return;
        }
        storage_.Remove(AsideKey(taken.front()));
        taken.erase(taken.begin());
    }
    // With next at 5 and a kAsideKept of 3, copies 1 and 2 go while 3, 4 and 5 stay.
    for (long n : taken)
        if (n <= next - kAsideKept) storage_.Remove(AsideKey(n));
    // The copy is whole: the damaged value goes, so no commit takes it for another to set aside.
    storage_.Remove(kKey);
    warning_ = "the stored settings and checkpoint could not be read; kept them as " + storage_.Where(AsideKey(next)) +
               " and started afresh";
}

std::map<std::string, PrefStore::Value> TextPrefStore::Stored() {
    std::string text;
    std::map<std::string, Value> stored;
    if (!storage_.Read(kKey, text)) return stored;
    if (FilePrefStore::Parse(text, stored)) return stored;
    // The damaged text offers nothing to merge with, so the values this store already holds serve
    // as the base.
    SetAside();
    return values_;
}

bool TextPrefStore::Save() {
    if (!attached_) return false;
    if (!Changed()) return true;
    std::map<std::string, Value> merged = Merged(Stored());
    // attached_ is tested again because Stored() may have cleared it through SetAside; writing
    // then would destroy the damaged text, which has no copy.
    if (!attached_ || !storage_.Write(kKey, FilePrefStore::Serialize(merged))) return false;
    Committed(std::move(merged));
    return true;
}

bool TextPrefStore::Discard() {
    if (!attached_) return false;
    storage_.Remove(kKey);
    Committed({});
    return true;
}

void TextPrefStore::Reread() {
    std::string text;
    std::map<std::string, Value> stored;
    // Unreadable text is skipped here and left for Stored() to set aside; a missing value passes
    // on as an empty map.
    if (!attached_ || (storage_.Read(kKey, text) && !FilePrefStore::Parse(text, stored))) return;
    Seen(std::move(stored));
}

}  // namespace tf
