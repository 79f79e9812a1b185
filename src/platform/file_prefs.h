#pragma once
// The desktop preference store: one text file, replaced atomically on every Save, so a crash or a
// full disk mid-save leaves the previous contents whole.

#include <string>

#include "platform/prefs.h"

namespace tf {

class FilePrefStore : public PrefStore {
public:
    // Reads the file if it exists. A file that cannot be parsed is moved aside to
    // `<path>.corrupt` (never overwritten by the next save) and the store starts empty.
    explicit FilePrefStore(std::string path);
    bool Save() override;

    const std::string& Path() const { return path_; }
    // A one-line description of what went wrong while loading; empty when all was well.
    const std::string& LoadWarning() const { return warning_; }

    // The data folder: $XDG_DATA_HOME/tanglefire, else ~/.local/share/tanglefire.
    static std::string DefaultPath();

    static std::string Serialize(const PrefStore& store);
    // False when `text` is not a whole, well-formed store; `out` is then unchanged.
    static bool Parse(const std::string& text, std::map<std::string, Value>& out);

private:
    std::string path_;
    std::string warning_;
};

}  // namespace tf
