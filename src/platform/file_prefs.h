#pragma once
// The desktop preference store: one text file, replaced atomically on every Save, so a crash or a
// full disk mid-save leaves the previous contents whole. Each Save reads the file again under the
// store's lock and writes only its own changes over it, so copies of the game sharing the file
// keep each other's keys. Nothing at the path that the store cannot read is ever replaced: such a
// store runs in memory and every Save fails.

#include <cstddef>
#include <string>

#include "platform/prefs.h"

namespace tf {

class FilePrefStore : public PrefStore {
public:
    // Reads the file if it exists. A link is followed: its final target is read and replaced. A
    // damaged or over-large file is moved aside to `<path>.corrupt.N` (a new N each time, the last
    // few kept) and the store starts empty. A file that cannot be read, a folder, FIFO or device
    // at the path, or a path that cannot hold a file, is left alone: the store starts empty,
    // detached. LoadWarning says which of these happened.
    explicit FilePrefStore(std::string path);
    bool Save() override;
    bool Discard() override;
    void Reread() override;

    const std::string& Path() const { return path_; }
    // The path with its links followed: the file read and replaced.
    const std::string& Target() const { return target_; }
    // False when the store runs in memory only and every Save fails.
    bool Attached() const { return attached_; }

    static constexpr size_t kMaxFileBytes = size_t(8) << 20;
    static constexpr int kAsideKept = 3;

    // The data folder: $XDG_DATA_HOME/tanglefire, else ~/.local/share/tanglefire.
    static std::string DefaultPath();

    static std::string Serialize(const PrefStore& store) { return Serialize(store.Values()); }
    static std::string Serialize(const std::map<std::string, Value>& values);
    // False when `text` is not a whole, well-formed store; `out` is then unchanged. Lines may end
    // in CR LF.
    static bool Parse(const std::string& text, std::map<std::string, Value>& out);

private:
    std::string path_;
    std::string target_;  // the path with its links followed: what Save replaces
    bool attached_ = true;

    void Load();
    void Detach(const std::string& why);
    void SetAside(const std::string& what);
    // What the file holds now. A file damaged since it was loaded is set aside and this store's
    // own view stands in for it. False when the file cannot be read.
    bool ReadStored(std::map<std::string, Value>& out);
};

}  // namespace tf
