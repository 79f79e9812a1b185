/*
 * An in-memory TextStorage whose failures a test can order: it sets full or quota to make writes
 * fail, and reads writes to see how often one was tried.
 */
#pragma once
// A browser's storage as the text store sees it: values by key, and a quota that can run out.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/text_prefs.h"

namespace tf::fixtures {

struct FakeStorage : TextStorage {
    std::map<std::string, std::string> values;
    bool full = false;
    size_t quota = SIZE_MAX;  // bytes of every value together
    // Counts attempts, refused ones and those made through Copy included; copying a key that does
    // not exist is not counted.
    int writes = 0;
    bool Read(const std::string& key, std::string& out) override {
        auto it = values.find(key);
        if (it == values.end()) return false;
        out = it->second;
        return true;
    }
    bool Write(const std::string& key, const std::string& text) override {
        ++writes;
        // The old text's size comes off first because the new text replaces it. With 10 bytes
        // used, 4 of them under this key, and a quota of 12, a text of 6 bytes fits and one of 7
        // is refused, leaving the old value.
        if (full || Used() - (values.count(key) ? values[key].size() : 0) + text.size() > quota) return false;
        values[key] = text;
        return true;
    }
    bool Copy(const std::string& from, const std::string& to) override {
        auto it = values.find(from);
        return it != values.end() && Write(to, std::string(it->second));
    }
    void Remove(const std::string& key) override { values.erase(key); }
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (const auto& [k, v] : values) keys.push_back(k);
        return keys;
    }
    size_t Used() const {
        size_t n = 0;
        for (const auto& [k, v] : values) n += v.size();
        return n;
    }
};

}  // namespace tf::fixtures
