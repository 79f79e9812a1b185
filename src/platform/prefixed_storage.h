#pragma once
// A second store beside the first in one text backend: every key is read and written with a
// prefix of its own, so the two never see each other's values.

#include <string>
#include <utility>

#include "platform/text_prefs.h"

namespace tf {

class PrefixedStorage : public TextStorage {
public:
    PrefixedStorage(TextStorage& inner, std::string prefix) : inner_(inner), prefix_(std::move(prefix)) {}
    bool Read(const std::string& key, std::string& out) override { return inner_.Read(prefix_ + key, out); }
    bool Write(const std::string& key, const std::string& text) override { return inner_.Write(prefix_ + key, text); }

private:
    TextStorage& inner_;
    std::string prefix_;
};

}  // namespace tf
