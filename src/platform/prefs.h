#pragma once
// The key-value preference store: ints, floats and texts under text keys. Reading a key of another
// type, or a missing key, gives the default.

#include <map>
#include <string>
#include <variant>

namespace tf {

class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    virtual ~PrefStore() = default;

    // Virtual so that a test can watch the order of writes.
    virtual void SetInt(const std::string& key, int v) { values_[key] = v; }
    virtual void SetFloat(const std::string& key, float v) { values_[key] = v; }
    virtual void SetString(const std::string& key, const std::string& v) { values_[key] = v; }
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    bool IsInt(const std::string& key) const { return Holds<int>(key); }
    bool IsFloat(const std::string& key) const { return Holds<float>(key); }
    bool IsString(const std::string& key) const { return Holds<std::string>(key); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    // The commit point: makes everything set so far durable. False when that failed; the
    // previously committed contents are then still whole.
    virtual bool Save() = 0;

    const std::map<std::string, Value>& Values() const { return values_; }
    // One line for the player about what went wrong while loading; empty when all was well.
    const std::string& LoadWarning() const { return warning_; }

protected:
    std::map<std::string, Value> values_;
    std::string warning_;

private:
    template <class T>
    bool Holds(const std::string& key) const {
        auto it = values_.find(key);
        return it != values_.end() && std::holds_alternative<T>(it->second);
    }
};

class MemoryPrefStore : public PrefStore {
public:
    bool Save() override { return !failSaves; }
    bool failSaves = false;  // lets tests see a full disk
};

}  // namespace tf
