#pragma once
// A preference store kept whole as one text value by a backend that can only read and replace
// such a value (a browser's localStorage). Every commit replaces the value in a single write, so
// a write the backend refuses (storage full or blocked) leaves the previous commit whole.

#include <string>

#include "platform/prefs.h"

namespace tf {

class TextStorage {
public:
    virtual ~TextStorage() = default;
    // False when nothing is stored under `key` or the storage cannot be read.
    virtual bool Read(const std::string& key, std::string& out) = 0;
    // False when the value could not be stored; the old one then stays.
    virtual bool Write(const std::string& key, const std::string& text) = 0;
};

class TextPrefStore : public PrefStore {
public:
    static constexpr const char* kKey = "store";
    // A stored value that is not a whole store is moved aside, never overwritten by a save.
    static constexpr const char* kAsideKey = "store.corrupt";

    explicit TextPrefStore(TextStorage& storage);
    bool Save() override;

private:
    TextStorage& storage_;
};

}  // namespace tf
