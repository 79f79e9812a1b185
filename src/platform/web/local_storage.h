#pragma once
// The browser's localStorage under the game's own key prefix.

#include "platform/text_prefs.h"

namespace tf::web {

class LocalStorage : public TextStorage {
public:
    static constexpr const char* kPrefix = "tanglefire:";
    // Absent, blocked (private mode, a sandboxed frame) or unreadable storage reads as empty.
    bool Read(const std::string& key, std::string& out) override;
    // False when the browser refuses: quota exceeded, storage blocked or absent.
    bool Write(const std::string& key, const std::string& text) override;
};

}  // namespace tf::web
