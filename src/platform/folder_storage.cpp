/*
 * Maps each key to one file directly under folder_; Read, Write, Remove and Keys check names with
 * PlainName, and Copy relies on Read and Write for that.
 */
#include "platform/folder_storage.h"

#include <dirent.h>
#include <unistd.h>

#include "platform/store_files.h"

namespace tf {

bool FolderStorage::PlainName(const std::string& key) {
    if (key.empty() || key.size() > 128 || key[0] == '.') return false;
    for (char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        if (!plain) return false;
    }
    // Keeps temporary files out of Keys: "a.tmp.1" is refused, while "a.tmp" passes.
    return key.find(".tmp.") == std::string::npos;
}

bool FolderStorage::Read(const std::string& key, std::string& out) {
    return PlainName(key) && store_files::ReadRegular(Where(key), kMaxFileBytes, out) == store_files::Read::Ok;
}

bool FolderStorage::Write(const std::string& key, const std::string& text) {
    return PlainName(key) && store_files::ReplaceFile(Where(key), text);
}

bool FolderStorage::Copy(const std::string& from, const std::string& to) {
    std::string text;
    // A failed read stops here, so the destination keeps its old contents.
    return Read(from, text) && Write(to, text);
}

void FolderStorage::Remove(const std::string& key) {
    if (PlainName(key)) ::unlink(Where(key).c_str());
}

// The SaveLock object lives until the last copy of the returned pointer is gone.
std::shared_ptr<void> FolderStorage::Hold() { return std::make_shared<store_files::SaveLock>(folder_ + "/shelf"); }

std::vector<std::string> FolderStorage::Keys() {
    std::vector<std::string> out;
    DIR* d = ::opendir(folder_.c_str());
    // A folder that cannot be opened, such as one not made yet, lists no keys.
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (PlainName(name)) out.push_back(name);
    }
    ::closedir(d);
    return out;
}

}  // namespace tf
