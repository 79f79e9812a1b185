#pragma once
// The key-value preference store: ints, floats and texts under text keys. Reading a key of another
// type, or a missing key, gives the default.

#include <map>
#include <set>
#include <string>
#include <variant>

namespace tf {

class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    virtual ~PrefStore() = default;

    // Virtual so that a test can watch the order of writes.
    virtual void SetInt(const std::string& key, int v) { Put(key, v); }
    virtual void SetFloat(const std::string& key, float v) { Put(key, v); }
    virtual void SetString(const std::string& key, const std::string& v) { Put(key, v); }
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    bool IsInt(const std::string& key) const { return Holds<int>(key); }
    bool IsFloat(const std::string& key) const { return Holds<float>(key); }
    bool IsString(const std::string& key) const { return Holds<std::string>(key); }
    void DeleteKey(const std::string& key);
    // Every key, those another copy of the game stored meanwhile included.
    void DeleteAll();

    // The commit point: makes every change since the last commit durable, over what is stored now,
    // so the keys another copy of the game stored meanwhile stay. False when that failed; the
    // previously committed contents are then still whole and the changes wait for the next commit.
    virtual bool Save() = 0;
    // Empties the store, its stored copy included, by a removal that needs no room. False when the
    // stored copy is still there.
    virtual bool Discard() = 0;
    // Looks again at what is stored, so that another copy's commits since show here, under this
    // store's own uncommitted changes. A stored copy that cannot be read leaves the view as it was.
    virtual void Reread() {}

    const std::map<std::string, Value>& Values() const { return values_; }
    // One line for the player about what went wrong while loading; empty when all was well.
    const std::string& LoadWarning() const { return warning_; }

protected:
    std::map<std::string, Value> values_;
    std::string warning_;

    bool Changed() const { return cleared_ || !changed_.empty(); }
    // What is stored now with this store's uncommitted changes on top.
    std::map<std::string, Value> Merged(std::map<std::string, Value> stored) const;
    // The stored contents became `merged`: nothing is left to commit.
    void Committed(std::map<std::string, Value> merged);
    // What another copy stored, seen here with the uncommitted changes still on top.
    void Seen(std::map<std::string, Value> stored) { values_ = Merged(std::move(stored)); }

private:
    std::set<std::string> changed_;  // set or deleted since the last commit
    bool cleared_ = false;           // everything deleted since the last commit

    void Put(const std::string& key, Value v);
    template <class T>
    bool Holds(const std::string& key) const {
        auto it = values_.find(key);
        return it != values_.end() && std::holds_alternative<T>(it->second);
    }
};

class MemoryPrefStore : public PrefStore {
public:
    bool Save() override;
    bool Discard() override;
    bool failSaves = false;  // lets tests see a full disk
};

}  // namespace tf
