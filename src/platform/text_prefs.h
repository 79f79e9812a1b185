#pragma once
// A preference store kept whole as one text value by a backend that can only read and replace
// such a value (a browser's localStorage). Every commit reads the value again, puts its own
// changes over it and replaces it in a single write, so pages sharing the storage keep each
// other's keys, and a write the backend refuses (storage full or blocked) leaves the previous
// commit whole.

#include <memory>
#include <string>
#include <vector>

#include "platform/prefs.h"

namespace tf {

class TextStorage {
public:
    virtual ~TextStorage() = default;
    // False when nothing is stored under `key` or the storage cannot be read.
    virtual bool Read(const std::string& key, std::string& out) = 0;
    // False when the value could not be stored; the old one then stays.
    virtual bool Write(const std::string& key, const std::string& text) = 0;
    // The value under `from` stored under `to` as well, exactly as it is, without passing through
    // the game. False, with nothing changed, when it does not fit.
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& key) = 0;
    // Every key stored.
    virtual std::vector<std::string> Keys() = 0;
    // The key as the player would find it in the storage.
    virtual std::string Where(const std::string& key) const { return key; }
    // While the value lives no other copy of the game changes the storage through a hold of its
    // own, so a read and the write it leads to are one step; null where there is no such lock.
    virtual std::shared_ptr<void> Hold() { return nullptr; }
};

class TextPrefStore : public PrefStore {
public:
    static constexpr const char* kKey = "store";
    // A stored value that is not a whole store is copied aside to `store.corrupt.N`, a new N each
    // time, never overwritten by a save; the last few are kept. Where there is no room for the
    // copy even without the older ones, the value stays where it is and the store runs in memory:
    // every Save fails until the player makes room.
    static constexpr const char* kAsideKey = "store.corrupt";
    static constexpr int kAsideKept = 3;

    explicit TextPrefStore(TextStorage& storage);
    bool Save() override;
    bool Discard() override;
    // A value that is not a whole store is left for the next commit to set aside.
    void Reread() override;
    // False when the store runs in memory only and every Save fails.
    bool Attached() const { return attached_; }

private:
    TextStorage& storage_;
    bool attached_ = true;

    void SetAside();
    // What the storage holds now; this store's own view where the value is not a whole store.
    std::map<std::string, Value> Stored();
};

}  // namespace tf
