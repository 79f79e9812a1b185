#pragma once
// The file-system steps of a store kept as one file: reading it without trusting what stands at
// its path, moving a damaged one aside without overwriting an earlier one, and replacing it
// through a temporary file nobody else can have planted.

#include <cstddef>
#include <string>

namespace tf::store_files {

std::string DirOf(const std::string& path);  // "" when the path names no folder

// Follows the links at `path` to the final entry, which need not exist. False with errno ELOOP
// when the links go round.
bool FollowLinks(std::string& path);

enum class Read { Ok, Missing, NotAFile, TooLarge, Failed };
// A regular file at most `maxBytes` long, read whole. A FIFO, device or folder is never opened;
// errno tells why on Failed.
Read ReadRegular(const std::string& path, size_t maxBytes, std::string& out);

// Moves the file to `<path>.corrupt.N`, N above every such name in its folder, and removes all
// but the `kept` newest. False, with the file where it was, when it could not move.
bool MoveAside(const std::string& path, int kept, std::string& aside);

// Writes `data` into a fresh file beside `path`, created exclusively with `mode`, then renames it
// over `path`; `durable` makes it survive a power cut too. Whatever stands at `path` that is not a
// plain file (a link, a device, a folder) is refused with errno EEXIST. False, with `path` as it
// was and no temporary file left, on any failure.
bool ReplaceFile(const std::string& path, const std::string& data, unsigned mode = 0600, bool durable = true);

// The two paths name one file, through links or not, whether or not it exists yet.
bool SameFile(std::string a, std::string b);

// Temporary files an interrupted ReplaceFile left beside `path`: only names ReplaceFile alone
// makes, on plain owner-only files of this user, older than any save still running could be. The
// caller holds the path's SaveLock.
void RemoveStaleTemps(const std::string& path);

// The advisory lock every copy of the game takes on `path` while it reads the stored file, merges
// and replaces it; the kernel lets go when the process dies. Where the file system has no locks,
// the holder goes on unlocked.
class SaveLock {
public:
    explicit SaveLock(const std::string& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    // False, errno telling why, when the lock file could not be made.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Held, shared, by every copy of the game running on the store at `path` for as long as it runs.
class Presence {
public:
    explicit Presence(const std::string& path);
    ~Presence();
    Presence(const Presence&) = delete;
    Presence& operator=(const Presence&) = delete;
    // Another copy was running on the store when this one came.
    bool Others() const { return others_; }

private:
    int fd_ = -1;
    bool others_ = false;
};

// False with errno ENAMETOOLONG when the temporary, lock or set-aside names could not exist beside `path`.
bool NamesFit(const std::string& path);

}  // namespace tf::store_files
