/*
 * Splits the bare file name off a path, reads the bytes through ReadRegular up to the folder
 * store's size limit, and turns each failure into a line for the player.
 */
#include "platform/outside_file.h"

#include <cerrno>
#include <cstring>

#include "platform/folder_storage.h"
#include "platform/store_files.h"

namespace tf {

bool ReadOutsideFile(const std::string& path, std::string& name, std::string& bytes, std::string& why) {
    // "saves/a.txt" gives "a.txt"; a path without a slash is the name itself.
    const size_t slash = path.find_last_of('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    switch (store_files::ReadRegular(path, FolderStorage::kMaxFileBytes, bytes)) {
        case store_files::Read::Ok: return true;
        case store_files::Read::Missing: why = path + ": there is no such file."; break;
        case store_files::Read::NotAFile: why = path + ": this is not a file."; break;
        case store_files::Read::TooLarge: why = path + ": this file is far too large for a Tanglefire: VietNam save."; break;
        case store_files::Read::Failed: why = path + ": could not be read (" + std::strerror(errno) + ")."; break;
    }
    // Only failures get here; success leaves `why` untouched.
    return false;
}

}  // namespace tf
