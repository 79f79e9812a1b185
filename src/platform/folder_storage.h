#pragma once
// Whole values kept as one file each in a folder (the desktop's saves and exports): each write
// replaces its file atomically, as the preference file is, so a full disk or a crash mid-write
// leaves the file that stood there whole.

#include <cstddef>
#include <string>

#include "platform/text_prefs.h"

namespace tf {

class FolderStorage : public TextStorage {
public:
    // The folder is made, owner-only, on the first write.
    explicit FolderStorage(std::string folder) : folder_(std::move(folder)) {}

    static constexpr size_t kMaxFileBytes = size_t(8) << 20;

    // Only plain names (letters, digits, '.', '-' and '_', not starting with a '.') are keys: any
    // other key reads as missing and is never written, so no key can reach outside the folder.
    static bool PlainName(const std::string& key);

    bool Read(const std::string& key, std::string& out) override;
    bool Write(const std::string& key, const std::string& text) override;
    bool Copy(const std::string& from, const std::string& to) override;
    void Remove(const std::string& key) override;
    // The plain names of the regular files in the folder, no temporary file among them.
    std::vector<std::string> Keys() override;
    std::string Where(const std::string& key) const override { return folder_ + "/" + key; }
    // The store's own lock on a file of the folder, once the folder is there.
    std::shared_ptr<void> Hold() override;
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace tf
