#pragma once
// A second store beside the first in one text backend: every key is read and written with a
// prefix of its own, so the two never see each other's values.

#include <string>
#include <utility>
#include <vector>

#include "platform/text_prefs.h"

namespace tf {

class PrefixedStorage : public TextStorage {
public:
    PrefixedStorage(TextStorage& inner, std::string prefix) : inner_(inner), prefix_(std::move(prefix)) {}
    bool Read(const std::string& key, std::string& out) override { return inner_.Read(prefix_ + key, out); }
    bool Write(const std::string& key, const std::string& text) override { return inner_.Write(prefix_ + key, text); }
    bool Copy(const std::string& from, const std::string& to) override { return inner_.Copy(prefix_ + from, prefix_ + to); }
    void Remove(const std::string& key) override { inner_.Remove(prefix_ + key); }
    std::vector<std::string> Keys() override {
        std::vector<std::string> mine;
        for (const std::string& k : inner_.Keys())
            if (k.compare(0, prefix_.size(), prefix_) == 0) mine.push_back(k.substr(prefix_.size()));
        return mine;
    }
    std::string Where(const std::string& key) const override { return inner_.Where(prefix_ + key); }
    std::shared_ptr<void> Hold() override { return inner_.Hold(); }

private:
    TextStorage& inner_;
    std::string prefix_;
};

}  // namespace tf
