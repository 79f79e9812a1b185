#pragma once
// The browser's localStorage under the game's own key prefix. Values pass whole, NUL characters
// and lone surrogates included, as UTF-8 on the game's side (a lone surrogate as its three bytes).

#include "platform/text_prefs.h"

namespace tf::web {

class LocalStorage : public TextStorage {
public:
    static constexpr const char* kPrefix = "tanglefire:";
    // Absent, blocked (private mode, a sandboxed frame) or unreadable storage reads as empty.
    bool Read(const std::string& key, std::string& out) override;
    // False when the browser refuses: quota exceeded, storage blocked or absent.
    bool Write(const std::string& key, const std::string& text) override;
    bool Copy(const std::string& from, const std::string& to) override;
    void Remove(const std::string& key) override;
    // The game's keys, without the prefix.
    std::vector<std::string> Keys() override;
    std::string Where(const std::string& key) const override { return kPrefix + key; }
};

}  // namespace tf::web
