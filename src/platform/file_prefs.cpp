/*
 * Loads the file into values_ when the store is constructed, then has every save merge this
 * store's changes into whatever the file holds by then. Save and Discard touch the disk under a
 * SaveLock and call Committed only once that has worked, so a failure leaves the in-memory state
 * as it was. Once detached, a store stays so: nothing sets attached_ back to true, and Save,
 * Discard and Reread return at once.
 */
#include "platform/file_prefs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/store_files.h"

namespace tf {

namespace {

const char* const kInMemory = "; it is left as it is and nothing will be saved this run";
const char* const kUnusable = "; nothing will be saved this run";

// Reads errno, so it must be called before anything else can overwrite the failed call's code.
std::string Why() { return std::string(" (") + std::strerror(errno) + ")"; }

}  // namespace

FilePrefStore::FilePrefStore(std::string path) : path_(std::move(path)), target_(path_) { Load(); }

void FilePrefStore::Load() {
    if (!store_files::FollowLinks(target_) || !store_files::NamesFit(target_))
        return Detach("the preference path " + path_ + " cannot be used" + Why() + kUnusable);
    struct stat st;
    // ENOENT passes, since a first run has no file yet; any other error detaches the store.
    if (::lstat(target_.c_str(), &st) != 0 && errno != ENOENT)
        return Detach("the preference path " + path_ + " cannot be used" + Why() + kUnusable);
    // Temporary files are cleared only under the lock, because another copy may be partway through
    // a save.
    if (store_files::SaveLock lock(target_); lock.Held()) store_files::RemoveStaleTemps(target_);
    std::string text;
    switch (store_files::ReadRegular(target_, kMaxFileBytes, text)) {
        case store_files::Read::Missing: return;
        case store_files::Read::NotAFile:
            return Detach("the preference path " + path_ + " is not a regular file" + kInMemory);
        case store_files::Read::Failed:
            return Detach("the preference file " + path_ + " could not be read" + Why() + kInMemory);
        case store_files::Read::TooLarge: return SetAside("is larger than 8 MB");
        case store_files::Read::Ok:
            // A failed Parse leaves values_ empty, as it was at construction.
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
    // After a successful move the store stays attached, and the next Save can write a new file at
    // the freed path.
    if (store_files::MoveAside(target_, kAsideKept, aside))
        warning_ = "the preference file " + path_ + " " + what + "; kept it as " + aside +
                   " and started with empty preferences";
    else
        Detach("the preference file " + path_ + " " + what + " and could not be set aside" + Why() + kInMemory);
}

bool FilePrefStore::ReadStored(std::map<std::string, Value>& out) {
    std::string text, aside;
    switch (store_files::ReadRegular(target_, kMaxFileBytes, text)) {
        case store_files::Read::Missing: out.clear(); return true;
        case store_files::Read::Ok:
            if (Parse(text, out)) return true;
            [[fallthrough]];
        case store_files::Read::TooLarge:
            if (!store_files::MoveAside(target_, kAsideKept, aside)) return false;
            // This store's own values become the base of the merge, so keys loaded before the
            // damage are written back.
            out = values_;
            return true;
        case store_files::Read::NotAFile:
        case store_files::Read::Failed: return false;
    }
    return false;
}

bool FilePrefStore::Save() {
    if (!attached_) return false;
    if (!Changed()) return true;
    store_files::SaveLock lock(target_);
    std::map<std::string, Value> stored;
    // The lock is held from this read to the replace: if another copy has saved key B and this one
    // changed A, the new file holds both.
    if (!lock.Held() || !ReadStored(stored)) return false;
    std::map<std::string, Value> merged = Merged(std::move(stored));
    if (!store_files::ReplaceFile(target_, Serialize(merged))) return false;
    Committed(std::move(merged));
    return true;
}

// Every replacement is a rename, so a read needs no lock to find a whole file.
void FilePrefStore::Reread() {
    std::string text;
    std::map<std::string, Value> stored;
    if (!attached_) return;
    const store_files::Read read = store_files::ReadRegular(target_, kMaxFileBytes, text);
    // A missing file counts as an empty store; any other failure leaves the current view alone.
    if (read == store_files::Read::Missing || (read == store_files::Read::Ok && Parse(text, stored)))
        Seen(std::move(stored));
}

bool FilePrefStore::Discard() {
    if (!attached_) return false;
    store_files::SaveLock lock(target_);
    // A file that is already gone counts as discarded.
    if (!lock.Held() || (::unlink(target_.c_str()) != 0 && errno != ENOENT)) return false;
    Committed({});
    return true;
}

std::string FilePrefStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored: with the value "data" and HOME "/h", the path is
    // /h/.local/share/tanglefire/prefs.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/tanglefire/prefs";
}

}  // namespace tf
