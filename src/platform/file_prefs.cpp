/*
 * Reads the preference file once, at construction, and writes the whole store back on Save. Load
 * settles the real target before reading it, then parses the text, sets a bad file aside, or
 * detaches. A detached store works in memory only, while one whose bad file was set aside stays
 * attached and can save again.
 */
#include "platform/file_prefs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "platform/store_files.h"

namespace tf {

namespace {

const char* const kInMemory = "; it is left as it is and nothing will be saved this run";
const char* const kUnusable = "; nothing will be saved this run";

std::string Why() { return std::string(" (") + std::strerror(errno) + ")"; }

}  // namespace

// target_ copies path_ because the parameter has been moved from by then; this relies on path_
// being declared first.
FilePrefStore::FilePrefStore(std::string path) : path_(std::move(path)), target_(path_) { Load(); }

void FilePrefStore::Load() {
    if (!store_files::FollowLinks(target_) || !store_files::NamesFit(target_))
        return Detach("the preference path " + path_ + " cannot be used" + Why() + kUnusable);
    struct stat st;
    // A missing file is an ordinary first run, so ENOENT passes; other errors detach the store.
    if (::lstat(target_.c_str(), &st) != 0 && errno != ENOENT)
        return Detach("the preference path " + path_ + " cannot be used" + Why() + kUnusable);
    store_files::RemoveStaleTemps(target_);
    std::string text;
    switch (store_files::ReadRegular(target_, kMaxFileBytes, text)) {
        case store_files::Read::Missing: return;
        case store_files::Read::NotAFile:
            return Detach("the preference path " + path_ + " is not a regular file" + kInMemory);
        case store_files::Read::Failed:
            return Detach("the preference file " + path_ + " could not be read" + Why() + kInMemory);
        case store_files::Read::TooLarge: return SetAside("is larger than 8 MB");
        case store_files::Read::Ok:
            if (!Parse(text, values_)) SetAside("was damaged");
            return;
    }
}

void FilePrefStore::Detach(const std::string& why) {
    attached_ = false;
    values_.clear();
    warning_ = why;
}

void FilePrefStore::SetAside(const std::string& what) {
    std::string aside;
    // Once the bad file has been moved, the next Save may write a new one at the target. If the
    // move fails, detaching keeps Save from overwriting it.
    if (store_files::MoveAside(target_, kAsideKept, aside))
        warning_ = "the preference file " + path_ + " " + what + "; kept it as " + aside +
                   " and started with empty preferences";
    else
        Detach("the preference file " + path_ + " " + what + " and could not be set aside" + Why() + kInMemory);
}

bool FilePrefStore::Save() { return attached_ && store_files::ReplaceFile(target_, Serialize(*this)); }

std::string FilePrefStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative or empty XDG_DATA_HOME is ignored. Without HOME as well, the path starts at the
    // current directory.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/tanglefire/prefs";
}

}  // namespace tf
