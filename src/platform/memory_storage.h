/*
 * A text store over a map: values live only in the object, so they vanish with it, and writes
 * can't fail for lack of a file or folder.
 */
#pragma once
// Whole values in memory, for the headless host: kept for as long as the host runs.

#include <map>
#include <string>
#include <vector>

#include "platform/text_prefs.h"

namespace tf {

class MemoryStorage : public TextStorage {
public:
    bool Read(const std::string& key, std::string& out) override {
        auto it = values_.find(key);
        if (it == values_.end()) return false;
        out = it->second;
        return true;
    }
    bool Write(const std::string& key, const std::string& text) override {
        values_[key] = text;
        return true;
    }
    // A missing source returns false before Write, so whatever `to` held stays.
    bool Copy(const std::string& from, const std::string& to) override {
        auto it = values_.find(from);
        return it != values_.end() && Write(to, std::string(it->second));
    }
    void Remove(const std::string& key) override { values_.erase(key); }
    // Keys come out sorted, since the map keeps its order, and are copies that outlast later
    // changes.
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (const auto& [k, v] : values_) keys.push_back(k);
        return keys;
    }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace tf
