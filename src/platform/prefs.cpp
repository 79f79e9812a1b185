/*
 * Typed reads from the preference map, with no conversion between types: an int 3 read through
 * GetFloat gives the default, not 3.0. Lookups use find, so asking for a missing key never adds it
 * to Values().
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

}  // namespace tf
