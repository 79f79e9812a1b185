/*
 * Typed reads come from a working view of the values, while a set of touched keys and a cleared
 * flag record what is uncommitted. Merged lays those changes over the stored contents, and
 * Committed takes the result as the new view and forgets them.
 */
#include "platform/prefs.h"

namespace tf {

int PrefStore::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}

float PrefStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

void PrefStore::Put(const std::string& key, Value v) {
    values_[key] = std::move(v);
    changed_.insert(key);
}

void PrefStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    changed_.insert(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
    changed_.clear();
    cleared_ = true;
}

// With a=1, b=2, c=3 stored, and here a set to 5 and b deleted, the result is a=5, c=3.
std::map<std::string, PrefStore::Value> PrefStore::Merged(std::map<std::string, Value> stored) const {
    // Clearing comes first: keys still in changed_ were touched after DeleteAll.
    if (cleared_) stored.clear();
    for (const std::string& key : changed_) {
        auto it = values_.find(key);
        if (it == values_.end())
            stored.erase(key);
        else
            stored[key] = it->second;
    }
    return stored;
}

void PrefStore::Committed(std::map<std::string, Value> merged) {
    values_ = std::move(merged);
    changed_.clear();
    cleared_ = false;
}

bool MemoryPrefStore::Save() {
    // Returning before Committed keeps the changes pending.
    if (failSaves) return false;
    Committed(values_);
    return true;
}

bool MemoryPrefStore::Discard() {
    Committed({});
    return true;
}

}  // namespace tf
